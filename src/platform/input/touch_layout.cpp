#include "platform/input/touch_layout.h"

#include "platform/input/input.h"
#include "platform/scene/describe.h"
#include "platform/ui/dialog.h"

namespace platform {

void TouchLayout::Describe(Type<TouchLayout>& type) {
    type.Fields(FIELD(HidesWithoutTouch));
    type.Methods(METHOD(SetSwitch));
}

void TouchLayout::SetSwitch(std::string_view name, bool on) {
    if (on == IsSwitchOn(name)) return;
    if (on) {
        m_SwitchedOff.erase(m_SwitchedOff.find(name));
    } else {
        m_SwitchedOff.emplace(name);
    }
}

void TouchLayout::OnAfterFrame() {
    Input& input = GetInput();
    if (input.WentDown(KeyCode::Escape)) m_IsPointerFreed = input.IsPointerCaptured();
    const bool is_playing = IsSwitchOn("Gameplay") && !Dialog::IsAnyOpen();
    if (!is_playing || input.WentUp(KeyCode::MouseLeft)) m_IsPointerFreed = false;
    input.SetPointerCaptured(is_playing && !m_IsPointerFreed);
}

void TouchLayout::OnDisable() { GetInput().SetPointerCaptured(false); }

}  // namespace platform
