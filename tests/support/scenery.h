#pragma once

#include "platform/physics/collider.h"
#include "support/scene_test.h"

/// A static box on a new object.
inline platform::BoxCollider& MakeScenery(Vec3 center, Vec3 size, Vec3 euler_angles = {},
                                          std::string name = "Scenery") {
    SceneObject& object = platform::CreateObject(std::move(name));
    object.GetTransform().SetPose(center, Quat::Euler(euler_angles));
    auto& box = object.AddComponent<platform::BoxCollider>();
    box.SetSize(size);
    box.IsStatic = true;
    return box;
}

/// A static square with its top at height 0.
inline platform::BoxCollider& MakeFloor(float side = 100) {
    return MakeScenery({0, -0.5f, 0}, {side, 1, side}, {}, "Floor");
}

/// A component on a new object at that place.
template <class T>
T& MakeAt(Vec3 position, std::string name = "Object") {
    SceneObject& object = platform::CreateObject(std::move(name));
    object.GetTransform().SetPosition(position);
    return object.AddComponent<T>();
}
