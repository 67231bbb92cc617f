#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/engine.h"

namespace platform {

class TouchLayout;

/// The player's named axes and buttons: the touch controls and the keyboard together, and the mouse while the
/// pointer is captured. Reached as `GetControls()`.
class Controls {
public:
    /// "Horizontal" and "Vertical" lie in -1..1; "Mouse X" and "Mouse Y" are this frame's turn, right and up.
    float Axis(std::string_view name) const;
    /// Also in the frame of a tap that was over before the frame began.
    bool IsHeld(std::string_view button) const;
    bool WentDown(std::string_view button) const;
    bool WentUp(std::string_view button) const;

    /// The enabled touch layout; null without one.
    TouchLayout* Layout() const;

    // What the touch controls report. It counts at once.
    void HoldAxis(const std::string& name, float value) { m_Touched[name].Value = value; }
    /// Adds to the axis for this frame only.
    void NudgeAxis(const std::string& name, float amount);
    void Press(const std::string& button);
    void Release(const std::string& button);

private:
    struct Touched {
        float Value = 0;
        float Nudge = 0;
        int Holders = 0;
        int NudgeFrame = -1;
        int DownFrame = -1;
        int UpFrame = -1;
    };

    Touched Find(std::string_view name) const;

    std::map<std::string, Touched, std::less<>> m_Touched;
};

inline Controls& GetControls() { return Engine::State<Controls>(); }

}  // namespace platform
