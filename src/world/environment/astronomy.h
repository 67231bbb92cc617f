#pragma once

#include <cstdint>

#include "framework/objects/settings_objects.h"
#include "framework/tools/hsb_color.h"
#include "platform/math/date_time.h"

namespace platform {
class Light;
}

namespace Vorn::Environment::inline Objects {

/// Night at midnight, sunrise a quarter of the way to noon, day at noon. `peak` runs from 0 at midnight to 1 at noon.
Color ColorOfDaytime(Color night, Color sunrise, Color day, float peak);

/// The world's calendar and clock, and the sun that goes with them. `Copy` takes the info fields only.
/// World times count seconds since 1 January of year 1.
class AstronomyDataObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<AstronomyDataObject>& type);

    AstronomyDataObject() = default;
    explicit AstronomyDataObject(VornWorldBehaviour* component) { AstronomyDataObject::Init(component); }
    explicit AstronomyDataObject(const AstronomyDataObject* source) : VornOwnerObject(source) {}

    Ref<platform::Light> SunLight;
    Color SunLightDayColor = HSBColor(0.15f, 0.25f, 1, 1).ToColor();
    Color SunLightNightColor = HSBColor(0.65f, 0.55f, 1, 1).ToColor();
    Color SunLightSunriseColor = HSBColor(0.1f, 1, 1, 1).ToColor();
    float Azimut = 0;  ///< Degrees by which the sun's daily turn is offset.
    float Radius = 100;
    float RadiusMax = 1000;
    float SunLightIntensityMin = 0.25f;  ///< At midnight.
    float SunLightIntensityMax = 1.5f;   ///< At noon.
    float ZenitMin = 45;                 ///< At the turn of the year.
    float ZenitMax = 75;                 ///< In mid-year.
    float ZenitMaximum = 75;
    bool UseRealTime = false;  ///< Overrides the day length.
    int StartYear = Today().Year();
    int StartMonth = Today().Month();
    int StartDay = Today().Day();
    float DayLengthInMinutesMaximum = 60;

    /// Sets the clock to the start date, at the current time of day.
    void Init(VornWorldBehaviour* component) override;

    std::int64_t WorldTimeInSeconds() const { return m_WorldTimeInSeconds; }
    std::int64_t StartDateTimeInSecondes() const { return m_StartDateTimeInSecondes; }
    std::int64_t DaytimeInSeconds() const { return m_DaytimeInSeconds; }
    platform::DateTime WorldDateTime() const;

    int StartHour() const { return Hour(); }
    float StartTimeInHours() const;
    void SetStartTimeInHours(float hours);
    float DayLengthInMinutes() const { return m_DayLengthInMinutes; }
    void SetDayLengthInMinutes(float minutes) { m_DayLengthInMinutes = minutes; }
    /// World seconds per second; 0 when the day has no length.
    float TimeScaleMultiplier() const;

    int Hour() const;
    int Minutes() const;
    int Seconds() const;
    int Day() const { return WorldDateTime().Day(); }
    int Month() const { return WorldDateTime().Month(); }
    int Year() const { return WorldDateTime().Year(); }
    int DayOfYear() const { return WorldDateTime().DayOfYear(); }
    /// Whole days since the start.
    int DayTotal() const;
    /// 0 at midnight, 1 at noon.
    float DaytimePeakNormalized() const;
    /// From 0 to 1 in the course of a day.
    float DaytimeInSecondsNormalized() const;

    // In 1..24.
    float SunriseHour() const;
    void SetSunriseHour(float hour);
    float SunsetHour() const;
    void SetSunsetHour(float hour);

    /// 1 without a sun light.
    float SunLightIntensity() const;
    float SunInitialIntensity() const { return SunLightIntensity(); }
    void SetSunInitialIntensity(float intensity);
    /// Where the sun seems to stand; zero without a sun light.
    Vec3 Orbit() const;
    /// Degrees above the horizon at today's noon.
    float Zenit() const;
    Quat Rotation() const;
    Color SunLightColor() const;

protected:
    void Advance(std::int64_t seconds);

private:
    static platform::DateTime Today();

    std::int64_t m_StartDateTimeInSecondes = 0;
    std::int64_t m_WorldTimeInSeconds = 0;
    std::int64_t m_DaytimeInSeconds = 0;  ///< Scene data gives the time of day at the start.
    float m_DayLengthInMinutes = 5;
    float m_TimeScaleMultiplier = 1;  ///< Only held; the day length sets the pace.
    float m_SunriseNormalized = 0.25f;
    float m_SunsetNormalized = 0.75f;
};

/// Runs the clock and moves the sun.
class AstronomyObject : public AstronomyDataObject {
public:
    using AstronomyDataObject::AstronomyDataObject;

    /// Advances the clock by one physics step, even while disabled.
    void FixedUpdate();
    /// Turns, dims and tints the sun light.
    void Update();

private:
    float m_RuntimeInMilliseconds = 0;
};

}  // namespace Vorn::Environment::inline Objects
