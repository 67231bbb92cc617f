#pragma once

#include "framework/components/world_singleton.h"

namespace Vorn::World {

/// Publishes the conditions of the scene to whoever lives in it.
class VornWorldEnvironment : public VornWorldSingleton {
public:
    static void Describe(platform::Type<VornWorldEnvironment>& type);

    float LightIntensity = 0;
    TemperatureScaleType TemperatureScale = TemperatureScaleType::CELSIUS;
    float Temperature = 0;
    float MinTemperature = 0;
    float MaxTemperature = 0;
    int DateDay = 0;
    int DateMonth = 0;
    int DateYear = 0;
    int TimeHour = 0;
    int TimeMinutes = 0;
    int TimeSeconds = 0;
    WeatherType WeatherForecast = WeatherType::UNDEFINED;
    float WindSpeed = 0;
    float WindDirection = 0;

    /// Null in a scene without one.
    static VornWorldEnvironment* Instance() { return FindInstance<VornWorldEnvironment>(); }

    /// Converts the three temperatures.
    void UpdateTemperatureScale(TemperatureScaleType scale);
};

}  // namespace Vorn::World
