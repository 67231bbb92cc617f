/*
 * Runs the clock, the sun and the weather of a scene and copies the outcome to the public fields
 * and the labels. The clock moves on in the physics step, while the frame step moves the sun, lets
 * the weather follow the clock and then publishes. Three helper objects, reached through their
 * accessors with this component as owner, hold the settings and the running state.
 */
#include "world/environment/environment.h"

#include "platform/math/format.h"
#include "platform/scene/describe.h"
#include "platform/ui/elements/label.h"

namespace Vorn::Environment {

void VornEnvironment::Describe(platform::Type<VornEnvironment>& type) {
    type.Extends<VornWorldEnvironment>();
    type.Fields(FIELD(m_Display), FIELD(m_Astronomy), FIELD(m_Weather));
}

std::string VornEnvironment::CurrentDateTimeString() const {
    return Astronomy().WorldDateTime().Format(Display().UITextDateTimeFormat);
}

void VornEnvironment::OnStart() {
    Display().Init(this);
    Astronomy().Init(this);
    Weather().Init(this);
}

void VornEnvironment::OnPhysicsStep() { Astronomy().FixedUpdate(); }

void VornEnvironment::OnFrame() {
    // The order counts: the weather has to be updated before it is published, and the texts read
    // the `Temperature` that `PublishWeather` has just written.
    Astronomy().Update();
    Weather().Update();
    PublishWeather();
    PublishClock();
    ShowTexts();
}

void VornEnvironment::PublishWeather() {
    const WeatherObject& weather = Weather();
    TemperatureScale = weather.TemperatureScale;
    MinTemperature = weather.MinTemperature;
    MaxTemperature = weather.MaxTemperature;
    Temperature = weather.Temperature();
}

void VornEnvironment::PublishClock() {
    const AstronomyObject& clock = Astronomy();
    TimeHour = clock.Hour();
    TimeMinutes = clock.Minutes();
    TimeSeconds = clock.Seconds();
    DateDay = clock.Day();
    DateMonth = clock.Month();
    DateYear = clock.Year();
    LightIntensity = clock.SunLightIntensity();
}

void VornEnvironment::ShowTexts() {
    const auto show_number = [](platform::Label* label, std::string_view format, int number) {
        if (label) label->Text = platform::FormatText(format, {platform::FormatInt(number)});
    };
    const DisplayObject& display = Display();
    if (display.UITextDateTime) display.UITextDateTime->Text = CurrentDateTimeString();
    show_number(display.UITextDay, display.UITextDayFormat, Astronomy().DayTotal());
    // Shown in whole degrees: 21.6 comes out as 22°C in the default format.
    show_number(display.UITemperatur, display.UITemperaturFormat, platform::RoundToInt(Temperature));
}

}  // namespace Vorn::Environment
