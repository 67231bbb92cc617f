/*
 * Routes pointer events and keystrokes to widgets. A press looks up the widget under the pointer
 * and records a grip for that pointer's number; later moves and the release go through that grip,
 * wherever the pointer is by then. Each grip with a live holder counts once in the holder's
 * m_Presses, so code that adds, hands over or drops a grip must keep that count in step.
 * Keystrokes are offered to the selected widget first and to button shortcuts after that.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/elements/dialog.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"

namespace platform {
namespace {

/// Canvas units that a press may wander and still be a click.
constexpr float kDragThreshold = 10;

std::vector<PlacedElement> FrontToBack() {
    std::vector<PlacedElement> elements = ShownElements();
    std::ranges::reverse(elements);
    return elements;
}

/// The topmost usable button with that shortcut that no dialog lies over.
Button* ButtonForKey(KeyCode key) {
    const std::vector<PlacedElement> elements = FrontToBack();
    for (const PlacedElement& each : elements) {
        // The topmost elements come first, so whatever follows a dialog lies behind it, while a
        // button painted over the dialog has already been tried.
        if (each.Item->As<Dialog>()) break;
        Button* button = each.Item->As<Button>();
        if (button && button->Key == key && button->IsUsable()) return button;
    }
    return nullptr;
}

ScrollView* ScrollViewAround(const Component* inner) {
    ScrollView* view = inner ? inner->Object().GetComponentInParents<ScrollView>() : nullptr;
    // An unusable view gives null; the search does not go on to a view further out.
    return view && view->IsUsable() ? view : nullptr;
}

}  // namespace

Widget* EventSystem::Selected() const { return m_Selected && m_Selected->IsUsable() ? m_Selected.Get() : nullptr; }

void EventSystem::Select(Widget* widget) {
    // The new selection is in place before OnDeselect runs, so a handler that selects something
    // else is not overwritten afterwards.
    Widget* before = std::exchange(m_Selected, widget);
    if (before && before != widget) before->OnDeselect();
}

Widget* EventSystem::FirstSelected() const {
    for (const Canvas* canvas : FindComponents<Canvas>()) {
        if (canvas->FirstSelected) return canvas->FirstSelected->GetComponent<Widget>();
    }
    return nullptr;
}

Element* EventSystem::ElementAt(Vec2 point) {
    for (const auto& [element, place] : FrontToBack()) {
        if (element->Catches(place, point)) return element;
    }
    return nullptr;
}

Widget* EventSystem::WidgetAt(Vec2 point) {
    const Element* element = ElementAt(point);
    // A press on a label below a button climbs to the button. Disabled widgets are passed over,
    // and a dialog ends the climb once its own object has been tried.
    for (const SceneObject* object = element ? &element->Object() : nullptr; object; object = object->Parent()) {
        Widget* widget = object->GetComponent<Widget>();
        if (widget && widget->IsEnabled()) return widget;
        if (object->GetComponent<Dialog>()) break;
    }
    return nullptr;
}

void EventSystem::Dispatch(const Input& input) {
    for (const PointerEvent& event : input.PointerEvents()) {
        if (event.Pointer == PointerEvent::kMouse && input.IsPointerCaptured()) continue;
        m_Colliders.Handle(event);
        switch (event.What) {
            case PointerEvent::Kind::Down: Press(event); break;
            case PointerEvent::Kind::Move: Move(event); break;
            case PointerEvent::Kind::Up: Release(event); break;
        }
    }
    if (input.IsPointerCaptured()) {
        // The mouse's events are skipped while it is captured, its release among them, so its grip
        // is dropped here, without a click.
        LetGo(PointerEvent::kMouse);
        Hover(nullptr);
        m_Colliders.Withdraw();
    } else {
        ScrollView* view = input.Wheel() != 0 ? ScrollViewAround(ElementAt(input.PointerPosition())) : nullptr;
        if (view) view->TurnWheel(input.Wheel());
        m_Colliders.Refresh();
    }
    HandleKeys(input);
}

void EventSystem::Press(const PointerEvent& event) {
    // A second press without a release between them would overwrite the grip and leave the old
    // holder's count one too high.
    LetGo(event.Pointer);
    Widget* widget = WidgetAt(event.Position);
    // A press on an unusable widget can still drag the scroll view around it.
    if (widget && !widget->IsUsable()) widget = ScrollViewAround(widget);
    Select(widget && widget->IsSelectable() ? widget : nullptr);
    if (!widget) return;
    m_Grips[event.Pointer] = {widget, event.Position, event.Position};
    ++widget->m_Presses;
    widget->OnPress(event.Position);
}

void EventSystem::Move(const PointerEvent& event) {
    const auto found = m_Grips.find(event.Pointer);
    if (found == m_Grips.end()) {
        if (event.Pointer == PointerEvent::kMouse) Hover(WidgetAt(event.Position));
        return;
    }
    Grip& grip = found->second;
    if (!grip.Holder || !grip.Holder->IsUsable()) return;
    if (!grip.Holder->KeepsDrag()) HandOverToScrollView(grip, event.Position);
    // Asked again because the grip may have a new holder by now.
    if (!grip.Holder->KeepsDrag()) return;
    // Last only advances here, so if the press was not dragged before a handover, the first drag
    // of the view covers the whole way since the press.
    grip.Holder->OnDrag(event.Position, event.Position - std::exchange(grip.Last, event.Position));
}

void EventSystem::Release(const PointerEvent& event) {
    Widget* widget = LetGo(event.Pointer);
    // The grip is already gone, so OnRelease comes before OnClick. Letting go over another widget
    // clicks nothing.
    if (widget && widget->IsUsable() && widget == WidgetAt(event.Position)) widget->OnClick(event.Position);
}

Widget* EventSystem::LetGo(int pointer) {
    const auto grip = m_Grips.extract(pointer);
    Widget* widget = grip ? grip.mapped().Holder.Get() : nullptr;
    if (!widget) return nullptr;
    --widget->m_Presses;
    widget->OnRelease();
    return widget;
}

void EventSystem::HandOverToScrollView(Grip& grip, Vec2 position) {
    Widget* view = ScrollViewAround(grip.Holder);
    // The threshold is in canvas units and positions are in pixels: at a scale of 2 the pointer
    // has to wander 20 pixels.
    if (!view || (position - grip.Start).Length() < kDragThreshold * PlacementOf(view->Object()).Scale) return;
    --grip.Holder->m_Presses;
    grip.Holder->OnRelease();
    grip.Holder = view;
    ++view->m_Presses;
}

void EventSystem::Hover(Widget* widget) {
    if (m_Hovered) m_Hovered->m_IsHovered = false;
    m_Hovered = widget;
    if (widget) widget->m_IsHovered = true;
}

void EventSystem::HandleKeys(const Input& input) {
    for (const Keystroke& stroke : input.Keystrokes()) {
        // A keystroke that the selected widget takes goes no further, so typing does not set off
        // shortcuts.
        if (Selected() && m_Selected->OnKeystroke(stroke)) continue;
        Button* button = stroke.Key != KeyCode::None && !stroke.IsRepeat ? ButtonForKey(stroke.Key) : nullptr;
        if (button) button->Click();
    }
}

}  // namespace platform
