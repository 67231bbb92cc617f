/*
 * Turns fingers on widgets into the axes and buttons of `Controls`. The widget callbacks compute a
 * tilt, a turn or a held state and report it there, while `Affect` hides controls that the layout
 * above has switched off. Sticks and buttons keep their last state so that release or disabling
 * can undo it.
 */
#include "platform/input/touch_controls.h"

#include <algorithm>

#include "platform/input/controls.h"
#include "platform/input/input.h"
#include "platform/input/touch_layout.h"
#include "platform/scene/describe.h"
#include "platform/ui/painter.h"

namespace platform {
namespace {

constexpr float kKnobShare = 0.4f;
constexpr Color kKnobTint{1, 1, 1, 0.5f};

}  // namespace

void TouchControl::Describe(Type<TouchControl>& type) {
    type.Extends<Widget>();
    type.Fields(FIELD(Groups));
}

void TouchControl::Affect(CanvasPlace& place) const {
    Widget::Affect(place);
    const TouchLayout* layout = Object().GetComponentInParents<TouchLayout>();
    if (!layout) return;
    // A control without groups counts as switched on.
    const bool is_on = std::ranges::all_of(Groups, [&](const std::string& group) { return layout->IsSwitchOn(group); });
    if (!is_on || (layout->HidesWithoutTouch && !GetInput().UsesTouch())) place.IsHidden = true;
}

void TouchStick::Describe(Type<TouchStick>& type) {
    type.Extends<TouchControl>();
    type.Fields(FIELD(AxisX), FIELD(AxisY), FIELD(DeadZone));
}

void TouchStick::Paint(Painter& painter) const {
    const Vec2 size = painter.Area().Size() * kKnobShare;
    // Moves the tilt from -1..1 to 0..1: no tilt gives the middle (0.5, 0.5), and (1, 0) gives (1,
    // 0.5).
    painter.Draw(PanelShape{AlignedIn(painter.Area(), size, (m_Tilt + Vec2::One()) / 2), kKnobTint, size.x});
}

void TouchStick::OnPress(Vec2 position) {
    const Rect area = PlacementOf(Object()).Area;
    // In an area 200 wide, a finger 50 right of the centre tilts by 0.5; one 150 away gives 1.5,
    // which is cut to length 1 below.
    const Vec2 tilt = (position - area.Center()) / (area.Width / 2);
    if (tilt.Length() < DeadZone) return Tilt({});
    Tilt(tilt.Length() > 1 ? tilt.Normalized() : tilt);
}

void TouchStick::Tilt(Vec2 tilt) {
    m_Tilt = tilt;
    GetControls().HoldAxis(AxisX, tilt.x);
    GetControls().HoldAxis(AxisY, tilt.y);
}

void TouchLookArea::Describe(Type<TouchLookArea>& type) {
    type.Extends<TouchControl>();
    type.Fields(FIELD(Sensitivity));
}

void TouchLookArea::OnDrag(Vec2, Vec2 motion) {
    const float scale = PlacementOf(Object()).Scale;
    // The division below needs a scale above 0. At scale 2, a motion of 100 is 50 canvas units.
    if (scale <= 0) return;
    GetControls().NudgeAxis("Mouse X", motion.x / scale * Sensitivity);
    GetControls().NudgeAxis("Mouse Y", motion.y / scale * Sensitivity);
}

void TouchButton::Describe(Type<TouchButton>& type) {
    type.Extends<TouchLookArea>();
    type.Fields(FIELD(Name));
}

void TouchButton::Hold(bool held) {
    // Only a change passes, so repeated calls cannot report a second press or release.
    if (std::exchange(m_IsHeld, held) == held) return;
    if (held) {
        GetControls().Press(Name);
    } else {
        GetControls().Release(Name);
    }
}

}  // namespace platform
