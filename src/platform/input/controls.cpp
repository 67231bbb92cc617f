/*
 * Merges touch controls with keyboard and mouse into named axes and buttons. Touch state is kept
 * by name, and presses, releases and nudges are stamped with a frame number, so they lapse by
 * themselves when the next frame comes. Queries look at the touch state and then at the desktop
 * input.
 */
#include "platform/input/controls.h"

#include <algorithm>

#include "platform/input/bindings.h"
#include "platform/input/input.h"
#include "platform/input/touch_layout.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

constexpr float kLookPerMousePixel = 0.03f;

bool AnyBoundKey(std::string_view button, bool (Input::*test)(KeyCode) const) {
    const Input& input = GetInput();
    return std::ranges::any_of(Bindings(), [&](const Binding& binding) {
        // Relies on the mouse buttons standing at the end of KeyCode. They count only while the
        // pointer is captured.
        const bool belongs_to_interface = binding.Key >= KeyCode::MouseLeft && !input.IsPointerCaptured();
        return (input.*test)(binding.Key) && binding.Name == button && !belongs_to_interface;
    });
}

float DesktopAxis(std::string_view name) {
    const Input& input = GetInput();
    const Vec2 look = input.IsPointerCaptured() ? input.MouseMotion() * kLookPerMousePixel : Vec2::Zero();
    if (name == "Mouse X") return look.x;
    if (name == "Mouse Y") return look.y;
    return input.Axis(name);
}

}  // namespace

float Controls::Axis(std::string_view name) const {
    const Touched touched = Find(name);
    const float nudge = touched.NudgeFrame == FrameCount() ? touched.Nudge : 0;
    // A touched axis replaces the desktop one, while a nudge adds to it for one frame.
    return touched.Value != 0 ? touched.Value : DesktopAxis(name) + nudge;
}

bool Controls::IsHeld(std::string_view button) const {
    // WentDown is included so that a touch pressed and released within one frame still counts as
    // held in it.
    return Find(button).Holders > 0 || AnyBoundKey(button, &Input::IsHeld) || WentDown(button);
}

bool Controls::WentDown(std::string_view button) const {
    return Find(button).DownFrame == FrameCount() || AnyBoundKey(button, &Input::WentDown);
}

bool Controls::WentUp(std::string_view button) const {
    return Find(button).UpFrame == FrameCount() || AnyBoundKey(button, &Input::WentUp);
}

TouchLayout* Controls::Layout() const {
    for (TouchLayout* layout : FindComponents<TouchLayout>()) {
        if (layout->IsEnabled()) return layout;
    }
    return nullptr;
}

void Controls::NudgeAxis(const std::string& name, float amount) {
    Touched& touched = m_Touched[name];
    // Nudges in one frame add up, 0.2 and 0.3 to 0.5; an older one is discarded.
    touched.Nudge = amount + (touched.NudgeFrame == FrameCount() ? touched.Nudge : 0);
    touched.NudgeFrame = FrameCount();
}

void Controls::Press(const std::string& button) {
    Touched& touched = m_Touched[button];
    // Several touches may hold one button: only the first marks it down, and only the last release
    // marks it up.
    if (touched.Holders++ == 0) touched.DownFrame = FrameCount();
}

void Controls::Release(const std::string& button) {
    Touched& touched = m_Touched[button];
    // A release without a press is ignored, so the count can't go negative.
    if (touched.Holders > 0 && --touched.Holders == 0) touched.UpFrame = FrameCount();
}

Controls::Touched Controls::Find(std::string_view name) const {
    const auto found = m_Touched.find(name);
    // An unknown name reads as untouched and adds no entry.
    return found == m_Touched.end() ? Touched() : found->second;
}

}  // namespace platform
