/*
 * Runs a world clock and turns the sun by it. Init sets the world time from the start date and
 * daytime; after that FixedUpdate collects scaled milliseconds and hands whole seconds to Advance,
 * which moves both the world time and the daytime. Update derives the light's rotation, intensity
 * and colour from the daytime. The start date and daytime must therefore be set before Init.
 */
#include "world/environment/astronomy.h"

#include <algorithm>

#include "framework/tools/date_tools.h"
#include "framework/tools/math_tools.h"
#include "platform/render/light.h"
#include "platform/scene/describe.h"

namespace Vorn::Environment::inline Objects {

namespace {

constexpr int kClockMinute = 60;
constexpr int kClockHour = 60 * kClockMinute;
constexpr int kClockDay = 24 * kClockHour;
constexpr float kClockMilliseconds = 1000;  ///< In a second.
// A quarter of the way from midnight to noon, which is 03:00, and 21:00 on the way back.
constexpr float kSunrisePeak = 0.25f;
constexpr int kMidsummerDay = 182;

}  // namespace

// Both branches meet in the sunrise colour at a peak of 0.25. A peak of 0.1 lies 0.4 of the way
// from night to sunrise, and 0.625 halfway from sunrise to day.
Color ColorOfDaytime(Color night, Color sunrise, Color day, float peak) {
    if (peak < kSunrisePeak) return Lerp(night, sunrise, peak / kSunrisePeak);
    return Lerp(sunrise, day, (peak - kSunrisePeak) / (1 - kSunrisePeak));
}

void AstronomyDataObject::Describe(platform::Type<AstronomyDataObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(SunLight), FIELD(SunLightDayColor), FIELD(SunLightNightColor), FIELD(SunLightSunriseColor),
                FIELD(Azimut), FIELD(Radius), FIELD(RadiusMax), FIELD(SunLightIntensityMin),
                FIELD(SunLightIntensityMax), FIELD(ZenitMin), FIELD(ZenitMax), FIELD(ZenitMaximum),
                FIELD(m_SunriseNormalized), FIELD(m_SunsetNormalized));
    type.Fields(FIELD(UseRealTime), FIELD(StartYear), FIELD(StartMonth), FIELD(StartDay), FIELD(m_DaytimeInSeconds),
                FIELD(m_DayLengthInMinutes), FIELD(m_TimeScaleMultiplier), FIELD(DayLengthInMinutesMaximum));
}

void AstronomyDataObject::Init(VornWorldBehaviour* component) {
    VornOwnerObject::Init(component);
    m_StartDateTimeInSecondes =
        DateTools::DateTimeToSeconds(StartYear, StartMonth, StartDay, 0, 0, 0) + m_DaytimeInSeconds;
    // The start is kept apart from the running time because DayTotal measures from it.
    m_WorldTimeInSeconds = m_StartDateTimeInSecondes;
}

// A step that lands exactly on a midnight counts on from the old daytime, so the clock reads 24:00 until the next.
void AstronomyDataObject::Advance(std::int64_t seconds) {
    m_WorldTimeInSeconds += seconds;
    const std::int64_t into_day = m_WorldTimeInSeconds % kClockDay;
    const std::int64_t daytime = into_day > 0 ? into_day : m_DaytimeInSeconds + seconds;
    // The clamp matters when a long step ends on a midnight: 36 hours from noon would add up to
    // 172800 seconds and is held at 86400.
    m_DaytimeInSeconds = std::clamp<std::int64_t>(daytime, 0, kClockDay);
}

platform::DateTime AstronomyDataObject::Today() { return platform::Engine::Current().GetCalendar().Now(); }

platform::DateTime AstronomyDataObject::WorldDateTime() const {
    return DateTools::SecondsToDateTime(m_WorldTimeInSeconds);
}

float AstronomyDataObject::StartTimeInHours() const { return static_cast<float>(m_DaytimeInSeconds) / kClockHour; }

// After Init this moves only the daytime. The next Advance normally works it out afresh from the
// world time.
void AstronomyDataObject::SetStartTimeInHours(float hours) {
    m_DaytimeInSeconds = platform::RoundToInt(hours * kClockHour);
}

float AstronomyDataObject::TimeScaleMultiplier() const {
    constexpr float kMinutesPerDay = 24 * 60;
    // A day of 24 minutes gives 1440 / 24 = 60, one world minute for each second. A length of 0
    // stops the scaled clock instead of dividing by zero.
    return m_DayLengthInMinutes > 0 ? kMinutesPerDay / m_DayLengthInMinutes : 0;
}

// Gives 24, not 0, while the clock stands at the full 86400 seconds.
int AstronomyDataObject::Hour() const { return static_cast<int>(m_DaytimeInSeconds / kClockHour); }

int AstronomyDataObject::Minutes() const { return static_cast<int>(m_DaytimeInSeconds % kClockHour / kClockMinute); }

int AstronomyDataObject::Seconds() const { return static_cast<int>(m_DaytimeInSeconds % kClockMinute); }

int AstronomyDataObject::DayTotal() const {
    // Counts full 24-hour spans since the start, not midnights: a world begun at 18:00 reaches day
    // 1 at 18:00 the next day.
    return static_cast<int>((m_WorldTimeInSeconds - m_StartDateTimeInSecondes) / kClockDay);
}

float AstronomyDataObject::DaytimePeakNormalized() const {
    constexpr int kNoon = kClockDay / 2;
    // Mirrored at noon, so 18:00 counts 21600 seconds just as 06:00 does, and both give 0.5.
    const std::int64_t from_midnight = m_DaytimeInSeconds < kNoon ? m_DaytimeInSeconds : kClockDay - m_DaytimeInSeconds;
    return MathTools::Normalize(static_cast<float>(from_midnight), 0, kNoon);
}

float AstronomyDataObject::DaytimeInSecondsNormalized() const {
    return MathTools::Normalize(static_cast<float>(m_DaytimeInSeconds), 0, kClockDay);
}

// The stored value runs over the hours 1 to 24, so 6 is kept as 5 / 23, about 0.22. It can't be
// compared directly with DaytimeInSecondsNormalized, where 06:00 is 0.25.
float AstronomyDataObject::SunriseHour() const { return MathTools::Denormalize(m_SunriseNormalized, 1, 24); }

void AstronomyDataObject::SetSunriseHour(float hour) { m_SunriseNormalized = MathTools::Normalize(hour, 1, 24); }

float AstronomyDataObject::SunsetHour() const { return MathTools::Denormalize(m_SunsetNormalized, 1, 24); }

void AstronomyDataObject::SetSunsetHour(float hour) { m_SunsetNormalized = MathTools::Normalize(hour, 1, 24); }

float AstronomyDataObject::SunLightIntensity() const { return SunLight ? SunLight->Intensity : 1; }

void AstronomyDataObject::SetSunInitialIntensity(float intensity) {
    // An enabled Update overwrites this with its own value.
    if (SunLight) SunLight->Intensity = intensity;
}

Vec3 AstronomyDataObject::Orbit() const {
    if (!SunLight) return Vec3::Zero();
    const Transform& sun = SunLight->GetTransform();
    return sun.Position() - sun.Forward() * Radius;
}

float AstronomyDataObject::Zenit() const {
    const int day = DayOfYear();
    // Counts down again after midsummer: day 300 becomes 65, about 0.35 of the way from ZenitMin
    // to ZenitMax.
    const int from_new_year = day <= kMidsummerDay ? day : 365 - day;
    return platform::Lerp(ZenitMin, ZenitMax,
                          MathTools::Normalize(static_cast<float>(from_new_year), 1, kMidsummerDay));
}

Quat AstronomyDataObject::Rotation() const {
    const Quat tilt = Quat::AngleAxis(Zenit() - 180, Vec3::Right());
    // One full turn a day; 06:00 takes 90 degrees off Azimut.
    return tilt * Quat::AngleAxis(Azimut - DaytimeInSecondsNormalized() * 360, Vec3::Up());
}

Color AstronomyDataObject::SunLightColor() const {
    return ColorOfDaytime(SunLightNightColor, SunLightSunriseColor, SunLightDayColor, DaytimePeakNormalized());
}

void AstronomyObject::FixedUpdate() {
    const float passed = platform::FixedStep() * (UseRealTime ? 1 : TimeScaleMultiplier()) * kClockMilliseconds;
    // The remainder must be read before the new time is added. With steps of 0.02 seconds at a
    // scale of 60, each adds 1200 milliseconds: the first four advance one second each, and the
    // fifth finds 800 left over and advances two.
    const float unspent = std::fmod(m_RuntimeInMilliseconds, kClockMilliseconds) + passed;
    m_RuntimeInMilliseconds += passed;
    if (unspent >= kClockMilliseconds) Advance(platform::TruncateToInt(unspent / kClockMilliseconds));
}

void AstronomyObject::Update() {
    // Only the light depends on this; FixedUpdate keeps the clock going regardless.
    if (!Enabled || !SunLight) return;
    SunLight->GetTransform().SetLocalRotation(Rotation());
    SunLight->Intensity = platform::Lerp(SunLightIntensityMin, SunLightIntensityMax, DaytimePeakNormalized());
    SunLight->Tint = SunLightColor();
}

}  // namespace Vorn::Environment::inline Objects
