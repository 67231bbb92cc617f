/*
 * Finds the scene object, or its transform, that a component, a transform or the object itself
 * belongs to, and gives null for other things.
 */
#include "platform/scene/types/value.h"

#include "platform/scene/scene_object.h"

namespace platform {

SceneObject* Value::ObjectOf(Referable& thing) {
    if (const auto* component = dynamic_cast<Component*>(&thing)) return &component->Object();
    if (const auto* transform = dynamic_cast<Transform*>(&thing)) return &transform->Object();
    return dynamic_cast<SceneObject*>(&thing);
}

Transform* Value::TransformOf(Referable& thing) {
    const SceneObject* object = ObjectOf(thing);
    return object ? &object->GetTransform() : nullptr;
}

}  // namespace platform
