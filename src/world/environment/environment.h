#pragma once

#include <string>

#include "world/environment/astronomy.h"
#include "world/environment/display.h"
#include "world/environment/weather.h"
#include "world/environment/world_environment.h"

namespace Vorn::Environment {

/// Drives the clock and the weather, and publishes and shows what they come to.
/// It does not raise `OnUpdate` or `OnFixedUpdate`.
class VornEnvironment : public VornWorldEnvironment {
public:
    static void Describe(platform::Type<VornEnvironment>& type);

    /// Null in a scene without one.
    static VornEnvironment* Instance() { return FindInstance<VornEnvironment>(); }

    // The setters take the info fields only.
    virtual DisplayObject& Display() const { return m_Display.Get(AsOwner()); }
    virtual void SetDisplay(const DisplayObject* display) { Display().Copy(display); }
    virtual AstronomyObject& Astronomy() const { return m_Astronomy.Get(AsOwner()); }
    virtual void SetAstronomy(const AstronomyObject* astronomy) { Astronomy().Copy(astronomy); }
    virtual WeatherObject& Weather() const { return m_Weather.Get(AsOwner()); }
    virtual void SetWeather(const WeatherObject* weather) { Weather().Copy(weather); }

    std::string CurrentDateTimeString() const;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void PublishWeather();
    void PublishClock();
    void ShowTexts();

    Lazy<DisplayObject> m_Display;
    Lazy<AstronomyObject> m_Astronomy;
    Lazy<WeatherObject> m_Weather;
};

}  // namespace Vorn::Environment
