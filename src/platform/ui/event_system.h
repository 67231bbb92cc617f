#pragma once

#include <map>

#include "platform/input/input.h"
#include "platform/scene/ref.h"
#include "platform/ui/collider_pointer.h"

namespace platform {

class Element;
class SceneObject;
class Widget;

/// Hands pointers and keys to the widgets, and knows which is selected; reached as `GetEventSystem()`.
class EventSystem {
public:
    Widget* Selected() const;
    /// Null selects nothing.
    void Select(Widget* widget);
    /// The widget that a canvas names as the first to select.
    Widget* FirstSelected() const;

    /// The topmost element that catches a pointer at that pixel.
    static Element* ElementAt(Vec2 point);
    /// The widget that a press at that pixel goes to: the one on the topmost element's object, or nearest above it.
    static Widget* WidgetAt(Vec2 point);

    void Dispatch(const Input& input);

private:
    /// One pointer between its press and its release.
    struct Grip {
        Ref<Widget> Holder;
        Vec2 Start;
        Vec2 Last;
    };

    void Press(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Release(const PointerEvent& event);
    Widget* LetGo(int pointer);
    void HandOverToScrollView(Grip& grip, Vec2 position);
    void Hover(Widget* widget);
    void HandleKeys(const Input& input);

    std::map<int, Grip> m_Grips;
    Ref<Widget> m_Selected;
    Ref<Widget> m_Hovered;
    ColliderPointer m_Colliders;
};

inline EventSystem& GetEventSystem() { return Engine::State<EventSystem>(); }

}  // namespace platform
