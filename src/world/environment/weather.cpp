/*
 * Moves temperature and fog a step per frame towards targets read from a daily and an annual
 * curve. `Update` turns the clock of the owning `VornEnvironment` into an hour and a month, which
 * serve both. The fog goes straight into the scene's atmosphere, and the main camera's background
 * is blended to match, starting from the colour that `Init` stored.
 */
#include "world/environment/weather.h"

#include <algorithm>

#include "platform/render/atmosphere.h"
#include "platform/scene/describe.h"
#include "world/environment/environment.h"

namespace Vorn::Environment::inline Objects {

namespace {

constexpr float kWeatherDriftPerFrame = 0.25f;
constexpr float kFogThatHidesTheSky = 0.025f;

}  // namespace

void WeatherDataObject::Describe(platform::Type<WeatherDataObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(UseTemperature), FIELD(TemperatureScale), FIELD(MinTemperature), FIELD(MaxTemperature),
                FIELD(TemperatureMaximum), FIELD(DaytimeTemperature), FIELD(AnnualAverageTemperature));
    type.Fields(FIELD(UseFog), FIELD(FogInitialDensity), FIELD(FogDensity), FIELD(FogProbability), FIELD(FogDensityMin),
                FIELD(FogDensityMax), FIELD(FogDayColor), FIELD(FogNightColor), FIELD(FogSunriseColor));
}

AstronomyObject* WeatherDataObject::Astronomy() const {
    // The search is repeated until it finds a clock, then the result is kept.
    if (!m_Astronomy && OwnerComponent()) {
        if (const auto* environment = OwnerComponent()->As<VornEnvironment>()) m_Astronomy = &environment->Astronomy();
    }
    return m_Astronomy;
}

Color WeatherDataObject::FogColor() const {
    return ColorOfDaytime(FogNightColor, FogSunriseColor, FogDayColor, DaytimePeakNormalized());
}

float WeatherDataObject::DaytimeInSeconds() const {
    return Astronomy() ? static_cast<float>(Astronomy()->DaytimeInSeconds()) : 0;
}

int WeatherDataObject::DayOfYear() const { return Astronomy() ? Astronomy()->DayOfYear() : 0; }

float WeatherDataObject::DaytimePeakNormalized() const {
    return Astronomy() ? Astronomy()->DaytimePeakNormalized() : 1;
}

void WeatherObject::Init(VornWorldBehaviour* component) {
    WeatherDataObject::Init(component);
    const platform::Camera* camera = platform::Camera::Main();
    if (!camera || !platform::IsPlaying()) return;
    m_DefaultCameraBackgroundColor = camera->BackgroundColor;
    m_DefaultCameraCameraClearFlags = camera->Clear;
}

void WeatherObject::Update() {
    if (!Enabled) return;
    const float hour = DaytimeInSeconds() / 3600;
    // Spreads the year over 1 to 13: day 73 gives 73 * 12 / 365 + 1 = 3.4.
    const float month = static_cast<float>(DayOfYear()) * 12 / 365 + 1;
    if (UseTemperature) UpdateTemperature(hour, month);
    if (UseFog) UpdateFog(hour, month);
}

void WeatherObject::UpdateTemperature(float hour, float month) {
    // With the default curves, noon at month 7 gives (35 + 30) / 2 = 32.5; starting from 0, the
    // first frame reaches 8.125.
    const float mean = (DaytimeTemperature.Evaluate(hour) + AnnualAverageTemperature.Evaluate(month)) / 2;
    m_Temperature = platform::Lerp(m_Temperature, mean, kWeatherDriftPerFrame);
}

void WeatherObject::UpdateFog(float hour, float month) {
    // The annual curve scales the daily one, and a negative product counts as no fog.
    const float density = std::max(FogDensity.Evaluate(hour) * FogProbability.Evaluate(month), 0.0f);
    platform::Atmosphere& air = platform::Atmosphere::Current();
    air.FogEnabled = true;
    air.FogDensity = platform::Lerp(air.FogDensity, density, kWeatherDriftPerFrame);
    air.FogColor = FogColor();

    platform::Camera* camera = platform::Camera::Main();
    if (!camera) return;
    camera->Clear = platform::ClearFlags::SolidColor;
    // Blends from the stored colour, not the current one, or the fog tint would pile up frame by
    // frame. A density of 0.0125 gives an even mix, 0.025 the full fog colour.
    camera->BackgroundColor = Lerp(m_DefaultCameraBackgroundColor, air.FogColor, air.FogDensity / kFogThatHidesTheSky);
}

}  // namespace Vorn::Environment::inline Objects
