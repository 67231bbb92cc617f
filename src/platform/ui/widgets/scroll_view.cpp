/*
 * Scrolls by moving the content's rectangle, and keeps no scroll position of its own. Measure
 * reads the offset from where content and view lie on the screen; drags, wheel turns and
 * SetPosition pass a new offset to ScrollTo, which clamps it and shifts the content. ScrollTo also
 * runs after a frame with the measured offset, so content that was resized or pushed out of range
 * comes back.
 */
#include "platform/ui/widgets/scroll_view.h"

#include <algorithm>

#include "platform/scene/describe.h"
#include "platform/ui/painter.h"

namespace platform {
namespace {

constexpr float kScrollPerNotch = 60;
constexpr float kThumbThickness = 4;
constexpr Color kThumbTint{1, 1, 1, 0.35f};

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Extends<Widget>();
    type.Fields(FIELD(Content), FIELD(Horizontal));
    type.Properties(PROPERTY(Position));
}

float ScrollView::Position() const {
    const Travel travel = Measure();
    const float scrolled = InverseLerp(0, travel.Range, travel.Offset);
    // A vertical offset counts from the top, where the position is 1: offset 75 of 300 gives 0.75,
    // but 0.25 sideways.
    return Horizontal ? scrolled : 1 - scrolled;
}

void ScrollView::SetPosition(float position) { ScrollTo((Horizontal ? position : 1 - position) * Measure().Range); }

void ScrollView::TurnWheel(float notches) {
    ScrollTo(Measure().Offset - notches * kScrollPerNotch * PlacementOf(Object()).Scale);
}

void ScrollView::Affect(CanvasPlace& place) const { place.Clip = Overlap(place.Clip, place.Area); }

void ScrollView::Paint(Painter& painter) const {
    const Travel travel = Measure();
    if (travel.Range < 1) return;
    const float view = Horizontal ? painter.Area().Width : painter.Area().Height;
    // The thumb is to the view as the view is to the content: a view of 200 with a range of 300
    // gives 200 * 200 / 500 = 80.
    const float length = view * view / (view + travel.Range);
    const float thickness = painter.Pixels(kThumbThickness);
    const Rect thumb = Horizontal ? AlignedIn(painter.Area(), {length, thickness}, {Position(), 0})
                                  : AlignedIn(painter.Area(), {thickness, length}, {1, Position()});
    painter.Draw(PanelShape{thumb, kThumbTint, thickness});
}

void ScrollView::OnDrag(Vec2, Vec2 motion) { ScrollTo(Measure().Offset + (Horizontal ? -motion.x : motion.y)); }

Rectangle* ScrollView::FindContent() const {
    if (Content) return Content;
    for (const SceneObject* child : Object().Children()) {
        if (Rectangle* rectangle = child->GetComponent<Rectangle>()) return rectangle;
    }
    return nullptr;
}

ScrollView::Travel ScrollView::Measure() const {
    const Rectangle* content = FindContent();
    if (!content) return {};
    const Rect view = PlacementOf(Object()).Area;
    const Rect inner = content->ScreenArea();
    if (Horizontal) return {std::max(inner.Width - view.Width, 0.0f), view.X - inner.X};
    return {std::max(inner.Height - view.Height, 0.0f), inner.Max().y - view.Max().y};
}

void ScrollView::ScrollTo(float offset) {
    Rectangle* content = FindContent();
    const float scale = PlacementOf(Object()).Scale;
    if (!content || scale <= 0) return;
    const Travel travel = Measure();
    // Offsets are pixels, but Position is scaled: at scale 2, asking for 340 with range 300 and
    // offset 280 shifts by (300 - 280) / 2 = 10.
    const float shift = (Clamp(offset, 0, travel.Range) - travel.Offset) / scale;
    content->Position += Horizontal ? Vec2(-shift, 0) : Vec2(0, shift);
}

}  // namespace platform
