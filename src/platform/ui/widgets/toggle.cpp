/*
 * Draws a square as high as the widget, with a smaller one inside while it is on, and flips it on
 * a click.
 */
#include "platform/ui/widgets/toggle.h"

#include "platform/machines/state_machine.h"
#include "platform/scene/describe.h"
#include "platform/ui/painter.h"

namespace platform {

void Toggle::Describe(Type<Toggle>& type) {
    type.Extends<Widget>();
    type.Fields(FIELD(IsOn), FIELD(Tint));
}

void Toggle::Paint(Painter& painter) const {
    const float side = painter.Area().Height;
    const Rect box = AlignedIn(painter.Area(), {side, side}, {0, 0});
    painter.Draw(PanelShape{box, kWell, side / 6, painter.Pixels(2), Tint});
    if (IsOn) painter.Draw(PanelShape{Inset(box, {side / 4, side / 4}), Tint, side / 12});
}

void Toggle::OnClick(Vec2) {
    // Flipped before the event, so that its receivers find the new state. Setting IsOn directly
    // sends nothing.
    IsOn = !IsOn;
    SendEvent(&Object(), kChangedEvent);
}

}  // namespace platform
