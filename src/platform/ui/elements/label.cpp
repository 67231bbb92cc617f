/*
 * Turns a label into one text shape, with its lengths converted from canvas units to pixels by the
 * painter and its padding taken off the left and right only.
 */
#include "platform/ui/elements/label.h"

#include "platform/scene/describe.h"
#include "platform/ui/painter.h"

namespace platform {

void Label::Describe(Type<Label>& type) {
    type.Fields(FIELD(Text), FIELD(Tint), EXTENT_FIELD(Size), FIELD(Align), FIELD(Padding), FIELD(Wrap), FIELD(Bold),
                FIELD(Italic), FIELD(Shadow));
}

void Label::Paint(Painter& painter) const {
    const Rect area = Inset(painter.Area(), {painter.Pixels(Padding), 0});
    painter.Draw(TextShape{area, Text, painter.Pixels(Size), Tint, Align.Middle(), Wrap, Bold, Italic, Shadow});
}

}  // namespace platform
