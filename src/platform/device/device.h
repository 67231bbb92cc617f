#pragma once

#include <memory>
#include <string>

#include "platform/scene/engine.h"

namespace platform {

/// Shows the game to a person: the window, its input and the sound card; reached as `Engine::State<Device>()`.
/// Once it is open it draws every frame, at first at the screen size that the engine has. Failures give their reason
/// in `error`.
class Device : public System {
public:
    Device();
    ~Device() override;

    [[nodiscard]] bool Open(std::string& error);
    /// Draws the scene as it is now, with no display, input or sound, for `SaveScreenshot`.
    [[nodiscard]] bool DrawOffScreen(std::string& error);

    /// Shows the last frame, waits until the next is due, takes in the events and gives the seconds to step.
    float NextFrame();
    /// Saves the last frame as a PNG.
    [[nodiscard]] bool SaveScreenshot(const std::string& file, std::string& error) const;

    void Present() override;

private:
    struct Picture;
    struct Console;

    std::unique_ptr<Picture> m_Picture;
    std::unique_ptr<Console> m_Console;
};

}  // namespace platform
