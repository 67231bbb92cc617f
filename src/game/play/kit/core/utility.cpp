/*
 * Null-tolerant cloning, recursive walks through the object hierarchy, and vector and quaternion
 * forms of the scalar helpers declared in the header. The searches give back the first match, or
 * null when the walk runs out.
 */
#include "game/play/kit/core/utility.h"

SceneObject* rk_Utility::Instantiate(const SceneObject* original) { return Instantiate(original, {}, {}); }

SceneObject* rk_Utility::Instantiate(const SceneObject* original, const Vec3& position, const Quat& rotation) {
    return original ? &platform::Clone(*original, position, rotation) : nullptr;
}

void rk_Utility::SetLayerRecursively(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (SceneObject* child : object.Children()) SetLayerRecursively(*child, layer);
}

Vec3 rk_Utility::NaNSafe(const Vec3& value, const Vec3& previous) {
    return {NaNSafe(value.x, previous.x), NaNSafe(value.y, previous.y), NaNSafe(value.z, previous.z)};
}

Quat rk_Utility::NaNSafe(const Quat& value, const Quat& previous) {
    // Each component is judged alone, so a value with only a bad x keeps its own y, z and w. The
    // mixture is not normalized again.
    return {NaNSafe(value.x, previous.x), NaNSafe(value.y, previous.y), NaNSafe(value.z, previous.z),
            NaNSafe(value.w, previous.w)};
}

Vec3 rk_Utility::SnapToZero(const Vec3& value, float epsilon) {
    return {SnapToZero(value.x, epsilon), SnapToZero(value.y, epsilon), SnapToZero(value.z, epsilon)};
}

// A child is tested before its own descendants, and its whole branch before its next sibling, so a
// deep match under the first child wins over the second child itself.
SceneObject* rk_Utility::FindInChildren(const SceneObject& object, std::string_view name) {
    for (SceneObject* child : object.Children()) {
        if (child->Name() == name) return child;
        if (SceneObject* found = FindInChildren(*child, name)) return found;
    }
    return nullptr;
}

SceneObject* rk_Utility::FindInAncestors(const SceneObject& object, std::string_view name) {
    SceneObject* ancestor = object.Parent();
    while (ancestor && ancestor->Name() != name) ancestor = ancestor->Parent();
    return ancestor;
}

std::string rk_Utility::TextOf(const platform::Component& component) {
    return component.Object().Name() + " (" + component.GetType().Name() + ")";
}
