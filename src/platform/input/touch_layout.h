#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace platform {

/// Holds the switches that show and hide groups of the touch controls below it. It also captures the pointer for
/// mouse look while the switch "Gameplay" is on and no dialog is open; Escape frees it until the next click.
class TouchLayout final : public Component {
public:
    static void Describe(Type<TouchLayout>& type);

    bool HidesWithoutTouch = true;  ///< The controls are not shown to someone who plays with the mouse.
    bool LocksCursor = true;        ///< False leaves the pointer free throughout.

    /// As last applied. Every switch starts on.
    bool IsSwitchOn(std::string_view name) const { return !m_SwitchedOff.contains(name); }
    /// Takes effect when the switches are applied, which the layout does by itself before each frame is drawn.
    void SetSwitch(std::string_view name, bool on);
    void ApplySwitches() { m_SwitchedOff = m_WantedOff; }

private:
    void OnAfterFrame() override;
    void OnDisable() override;

    void UpdatePointerCapture();

    std::set<std::string, std::less<>> m_WantedOff;
    std::set<std::string, std::less<>> m_SwitchedOff;
    bool m_IsPointerFreed = false;
};

}  // namespace platform
