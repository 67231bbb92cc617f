/*
 * Describes the published conditions and converts the temperature with its two limits between
 * Celsius and Fahrenheit.
 */
#include "world/environment/world_environment.h"

#include "framework/tools/converter.h"
#include "platform/scene/describe.h"

namespace Vorn::World {

void VornWorldEnvironment::Describe(platform::Type<VornWorldEnvironment>& type) {
    type.Extends<VornWorldSingleton>();
    type.Fields(FIELD(LightIntensity), FIELD(TemperatureScale), FIELD(Temperature), FIELD(MinTemperature),
                FIELD(MaxTemperature), FIELD(DateDay), FIELD(DateMonth), FIELD(DateYear), FIELD(TimeHour),
                FIELD(TimeMinutes), FIELD(TimeSeconds), FIELD(WeatherForecast), FIELD(WindSpeed), FIELD(WindDirection));
}

void VornWorldEnvironment::UpdateTemperatureScale(TemperatureScaleType scale) {
    // Without this check a second call for Fahrenheit would convert again and turn 68 into 154.4.
    if (scale == TemperatureScale) return;
    TemperatureScale = scale;
    // Any scale other than `CELSIUS` is handled as Fahrenheit.
    const auto convert =
        scale == TemperatureScaleType::CELSIUS ? Converter::FahrenheitToCelsius : Converter::CelsiusToFahrenheit;
    Temperature = convert(Temperature);
    MinTemperature = convert(MinTemperature);
    MaxTemperature = convert(MaxTemperature);
}

}  // namespace Vorn::World
