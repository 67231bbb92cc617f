/*
 * Draws a head with the chosen option and, while open, a row for each option below it. Opening
 * also changes the place in Affect, so that the list gets a high depth and is not cut by a
 * parent's clip. An open list catches pointers at every point, so a click beside it, if nothing
 * above takes it, still reaches OnClick and closes it.
 */
#include "platform/ui/widgets/dropdown.h"

#include "platform/machines/state_machine.h"
#include "platform/render/screen.h"
#include "platform/scene/describe.h"
#include "platform/ui/painter.h"

namespace platform {
namespace {

constexpr float kOpenListDepth = 1e6f;

Rect DropdownRow(const Rect& head, int index) {
    // Rows go down as y points up: below a head at y 100 with a height of 30, row 0 starts at 70
    // and row 1 at 40.
    return {head.X, head.Y - head.Height * static_cast<float>(index + 1), head.Width, head.Height};
}

}  // namespace

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Extends<Widget>();
    type.Fields(FIELD(Options), FIELD(Index), EXTENT_FIELD(Size));
    type.Properties(GETTER(Caption));
}

std::string Dropdown::Caption() const { return Index >= 0 && Index < std::ssize(Options) ? Options[Index] : ""; }

void Dropdown::Affect(CanvasPlace& place) const {
    if (!m_IsOpen) return Widget::Affect(place);
    place.Depth = kOpenListDepth;
    place.Clip = Rect::FromMinMax({}, ScreenSize());
}

void Dropdown::Paint(Painter& painter) const {
    const auto paint_row = [&](const Rect& area, const std::string& text, Color tint) {
        painter.Draw(PanelShape{area, kWell, 0, painter.Pixels(1), Color::Gray()});
        painter.Draw(TextShape{area, text, painter.Pixels(Size), tint});
    };
    paint_row(painter.Area(), Caption(), Color::White());
    for (int i = 0; m_IsOpen && i < std::ssize(Options); ++i) {
        paint_row(DropdownRow(painter.Area(), i), Options[i], i == Index ? kAccent : Color::White());
    }
}

void Dropdown::OnClick(Vec2 position) {
    m_IsOpen = !m_IsOpen;
    if (m_IsOpen) return;
    const Rect head = PlacementOf(Object()).Area;
    for (int i = 0; i < std::ssize(Options); ++i) {
        // Clicking the option already chosen only closes the list and sends nothing.
        if (i == Index || !DropdownRow(head, i).Contains(position)) continue;
        Index = i;
        return SendEvent(&Object(), kChangedEvent);
    }
}

}  // namespace platform
