#pragma once

#include "platform/math/curve.h"
#include "platform/render/camera.h"
#include "world/environment/astronomy.h"

namespace Vorn::Environment::inline Objects {

/// Temperature and fog by time of day and time of year. `Copy` takes the info fields only.
/// Daily curves run over the hours 0..24, annual ones over the months 1..13.
class WeatherDataObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<WeatherDataObject>& type);

    WeatherDataObject() = default;
    explicit WeatherDataObject(VornWorldBehaviour* component) : VornOwnerObject(component) {}
    explicit WeatherDataObject(const WeatherDataObject* source) : VornOwnerObject(source) {}

    bool UseTemperature = false;
    TemperatureScaleType TemperatureScale = TemperatureScaleType::CELSIUS;
    float MinTemperature = -25;
    float MaxTemperature = 50;
    float TemperatureMaximum = 50;
    platform::Curve DaytimeTemperature{{{0, 10}, {5, 15.05f}, {12, 35}, {20, 25.01f}, {24, 10}}};
    platform::Curve AnnualAverageTemperature{{{1, -15}, {3, -10}, {5, 15}, {7, 30}, {9, 35}, {11, 20}, {13, -15}}};

    bool UseFog = false;
    float FogInitialDensity = 0.1f;
    platform::Curve FogDensity{{{0, 0}, {5, 0.05f}, {12, 0}, {20, 0.01f}, {24, 0}}};                    ///< Daily.
    platform::Curve FogProbability{{{1, 0}, {3, 1}, {5, 0.5f}, {7, 0}, {9, 0.25f}, {11, 1}, {13, 0}}};  ///< Annual.
    float FogDensityMin = 0.01f;
    float FogDensityMax = 0.5f;
    Color FogDayColor = HSBColor(0, 0, 1, 1).ToColor();
    Color FogNightColor = HSBColor(0.91f, 0.04f, 0.3f, 1).ToColor();
    Color FogSunriseColor = HSBColor(0.14f, 0.22f, 0.64f, 1).ToColor();

    float Temperature() const { return m_Temperature; }
    /// The owner's clock; null unless the owner is a `VornEnvironment`.
    AstronomyObject* Astronomy() const;
    Color FogColor() const;

protected:
    // Without a clock: midnight of day 0, but as bright as noon.
    float DaytimeInSeconds() const;
    int DayOfYear() const;
    float DaytimePeakNormalized() const;

    float m_Temperature = 0;

private:
    mutable Ref<AstronomyObject> m_Astronomy;
};

/// Lets the temperature and the scene's fog drift towards their curves.
class WeatherObject : public WeatherDataObject {
public:
    WeatherObject() = default;
    explicit WeatherObject(VornWorldBehaviour* component) { WeatherObject::Init(component); }
    explicit WeatherObject(const WeatherDataObject* source) : WeatherDataObject(source) {}

    /// Remembers the main camera's background as the sky without fog.
    void Init(VornWorldBehaviour* component) override;
    void Update();

private:
    void UpdateTemperature(float hour, float month);
    void UpdateFog(float hour, float month);

    Color m_DefaultCameraBackgroundColor;
    platform::ClearFlags m_DefaultCameraCameraClearFlags{};
};

}  // namespace Vorn::Environment::inline Objects
