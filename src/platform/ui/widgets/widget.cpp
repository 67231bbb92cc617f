/*
 * Gives interactive elements a tint for their state and a way to be selected. The selection lives
 * in the event system, so a widget asks there instead of keeping a flag that could disagree.
 */
#include "platform/ui/widgets/widget.h"

#include "platform/scene/describe.h"
#include "platform/ui/event_system.h"

namespace platform {
namespace {

constexpr Color kHoveredLook{1.2f, 1.2f, 1.2f};
constexpr Color kPressedLook{0.7f, 0.7f, 0.7f};
constexpr Color kUnusableLook{0.6f, 0.6f, 0.6f, 0.6f};

/// Of two widgets below another, one that is straight below counts as nearer than one off to the side.
constexpr float kSidewaysPenalty = 2;

}  // namespace

void Widget::Describe(Type<Widget>& type) {
    type.Fields(FIELD(Interactable));
    type.Methods(METHOD(Select));
}

bool Widget::IsSelected() const { return GetEventSystem().Selected() == this; }

void Widget::Select() { GetEventSystem().Select(this); }

Widget* Widget::FindBelow() const {
    const Vec2 from = PlacementOf(Object()).Area.Center();
    Widget* nearest = nullptr;
    float least = kInfinity;
    for (const auto& [element, place] : ShownElements()) {
        Widget* other = element->As<Widget>();
        const Vec2 way = place.Area.Center() - from;
        // The widget's own centre gives a way.y of 0, so this test leaves out the widget itself
        // too.
        if (!other || !other->IsUsable() || !other->IsSelectable() || way.y >= 0) continue;
        // One 50 straight below costs 50; one 10 below and 30 to the side costs 30 * 2 + 10 = 70
        // and loses.
        const float distance = std::abs(way.x) * kSidewaysPenalty - way.y;
        if (distance >= least) continue;
        least = distance;
        nearest = other;
    }
    return nearest;
}

void Widget::Affect(CanvasPlace& place) const {
    // The first state that holds wins, so a widget that is not interactable shows neither press
    // nor hover.
    if (!Interactable) {
        place.Tint = place.Tint * kUnusableLook;
    } else if (IsPressed()) {
        place.Tint = place.Tint * kPressedLook;
    } else if (m_IsHovered) {
        place.Tint = place.Tint * kHoveredLook;
    }
}

}  // namespace platform
