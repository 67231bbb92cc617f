#pragma once

#include <optional>

#include "platform/input/input.h"
#include "platform/scene/ref.h"

namespace platform {

class SceneObject;

/// Raises the pointer hooks on the object whose collider the main camera sees under the pointer, unless the
/// interface covers it.
class ColliderPointer {
public:
    void Handle(const PointerEvent& event);
    /// Colliders and cameras move under a pointer that rests.
    void Refresh();
    void Withdraw();

private:
    std::optional<Vec2> m_Position;
    Ref<SceneObject> m_Hovered;
    Ref<SceneObject> m_Pressed;
};

}  // namespace platform
