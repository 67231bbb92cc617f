/*
 * Decides after each frame which groups of touch controls are on and whether the pointer is
 * captured. Switches are collected first and applied together, then the capture is worked out from
 * the applied state, so that order matters.
 */
#include "platform/input/touch_layout.h"

#include "platform/input/input.h"
#include "platform/scene/describe.h"
#include "platform/ui/elements/dialog.h"

namespace platform {

void TouchLayout::Describe(Type<TouchLayout>& type) {
    type.Fields(FIELD(HidesWithoutTouch), FIELD(LocksCursor));
    type.Methods(METHOD(SetSwitch));
}

void TouchLayout::SetSwitch(std::string_view name, bool on) {
    if (!on) {
        m_WantedOff.emplace(name);
    } else if (const auto found = m_WantedOff.find(name); found != m_WantedOff.end()) {
        m_WantedOff.erase(found);
    }
}

void TouchLayout::OnAfterFrame() {
    ApplySwitches();
    UpdatePointerCapture();
}

void TouchLayout::UpdatePointerCapture() {
    Input& input = GetInput();
    if (input.WentDown(KeyCode::Escape)) m_IsPointerFreed = input.IsPointerCaptured();
    const bool is_playing = IsSwitchOn("Gameplay") && !Dialog::IsAnyOpen();
    // The button counts when it goes up, so capture returns once the click is over.
    if (!is_playing || input.WentUp(KeyCode::MouseLeft)) m_IsPointerFreed = false;
    input.SetPointerCaptured(LocksCursor && is_playing && !m_IsPointerFreed);
}

// The capture is kept in `Input` and would outlast the layout.
void TouchLayout::OnDisable() { GetInput().SetPointerCaptured(false); }

}  // namespace platform
