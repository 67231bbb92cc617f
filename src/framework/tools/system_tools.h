#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/enum_types.h"

namespace platform {
class Terrain;
class TerrainData;
}  // namespace platform

/// Operations on the scene and its hierarchies. Each does nothing, or gives its neutral value, for a null argument.
namespace Vorn::World::inline Utilities {
namespace SystemTools {

// Hierarchy and components. The walks are depth first, start with the transform itself and include inactive objects.

Transform* FindChildByName(std::string_view name, Transform* parent);
void GetChildren(std::vector<Transform*>& list, Transform* transform);

/// Appends the first `T` of each object.
template <class T>
void ProcessChild(const Transform& transform, std::vector<T*>& list) {
    if (T* component = transform.Object().GetComponent<T>()) list.push_back(component);
    for (const SceneObject* child : transform.Object().Children()) ProcessChild(child->GetTransform(), list);
}
template <class T>
std::vector<T*> GetAllChildren(const Transform* transform) {
    std::vector<T*> list;
    if (transform) ProcessChild(*transform, list);
    return list;
}
template <class T>
std::vector<T*> GetAllChildren(const SceneObject* object) {
    return GetAllChildren<T>(object ? &object->GetTransform() : nullptr);
}

/// The `T` of the hierarchy's root; null when the transform is that root itself.
template <class T>
T* GetRoot(const Transform* transform) {
    return transform && transform->Parent() ? transform->Object().Root().GetComponent<T>() : nullptr;
}

/// The active ones; never an empty list.
std::optional<std::vector<SceneObject*>> FindGameObjectsByLayer(int layer);
/// Copies the world pose, and then that of each child onto the target's child of the same name.
void CopyTransforms(const Transform* source, Transform* target);
platform::Component* CopyComponent(const platform::Component* source, SceneObject* destination);
template <class T>
T* CopyComponent(const platform::Component* source, SceneObject* destination) {
    return dynamic_cast<T*>(CopyComponent(source, destination));
}

// Switching and parenting.

/// On the object and its active descendants.
void EnableColliders(Transform* transform, bool enabled);
void EnableRenderer(Transform* transform, bool enabled);
/// Every descendant, not the object itself.
void EnableChildren(SceneObject* object, bool enabled);
/// Null makes the object a root. It keeps its world pose, unless it is to take that of the parent.
void Reparent(SceneObject& object, Transform* parent, bool take_parent_pose);
/// Takes the object's rigid body out of the simulation, or gives it back with gravity and without constraints.
void FreezeBody(SceneObject& object, bool frozen);
/// Activates the object, and takes its body and colliders out of the simulation or gives them back.
void SetCarried(SceneObject& object, bool carried);
/// Moves the object onto the parent, activates it and freezes its body. Colliders are left alone.
bool AttachToTransform(SceneObject* object, Transform* parent);
bool DetachFromTransform(SceneObject* object);
/// At the end of the frame; at once outside a running game.
bool Destroy(SceneObject* object);

// Layers. A name that names no layer is in no mask.

/// 0 for an empty list; else `cached`, if that is not 0 and the game is running; else the mask of the names.
platform::LayerMask GetLayerMask(std::span<const std::string> layers, platform::LayerMask cached);
/// `fallback` in place of 0.
platform::LayerMask GetLayerMask(std::span<const std::string> layers, platform::LayerMask cached,
                                 platform::LayerMask fallback);
platform::LayerMask NamesToMask(std::span<const std::string> names);
bool IsInLayerMask(const SceneObject* object, platform::LayerMask mask);
/// The layer is taken modulo 32.
bool IsInLayerMask(int layer, platform::LayerMask mask);
bool IsInLayerMask(std::string_view name, platform::LayerMask mask);

// Sizes and points.

/// For each axis the largest renderer of the object and its active descendants; without any,
/// `GetObjectSizeByTransforms`.
Vec3 GetObjectSize(const SceneObject* object);
/// The spans of the active descendants' positions along the object's axes. The horizontal ones include its origin.
Vec3 GetObjectSizeByTransforms(const SceneObject* object);
inline Vec3 GetObjectSizeByTransform(const SceneObject* object) { return GetObjectSizeByTransforms(object); }
/// For boxes, spheres and upright capsules, from inside too; any other collider gives `position`.
/// A point inside a box that is equally near to two faces stays where it is.
Vec3 ClosestPointOnSurface(const platform::Collider* collider, const Vec3& position);
Vec3 NearestVertexTo(const SceneObject* object, const Vec3& point);
Vec3 FindCenterPoint(std::span<const Vec3> points);
constexpr Color ColorA(const Color& color, float alpha) { return color.WithAlpha(alpha); }

// Ground textures.

/// The texture that a ray from `offset` above the position finds, or "". The caller keeps the two caches.
std::string GetGroundTextureName(const Vec3& position, platform::LayerMask mask, Ref<platform::Terrain>& terrain,
                                 std::shared_ptr<platform::TerrainData>& terrain_data, float offset);
/// The index of the heaviest layer, the first of equals.
int GetMainTerrainTexture(const Vec3& position, const platform::Terrain* terrain);

// Text, arrays and the random seed.

/// Without white space at either end.
std::string_view Trim(std::string_view text);
/// Not empty and not only white space.
bool IsValid(std::string_view text);
int LevenshteinDistance(std::string_view s, std::string_view t);
/// Removes each character of `pattern`; or, with `regex`, each of its matches, and then trims.
std::string RemoveIllegalCharacters(std::string_view text, std::string_view pattern, bool regex);
/// `index` receives the place of the new value.
template <class T>
std::vector<T> AddArrayValue(std::vector<T> array, T value, int& index) {
    index = static_cast<int>(array.size());
    array.push_back(std::move(value));
    return array;
}
/// Seeds the generator with the milliseconds of the local time.
void UpdateRandomSeed();

// Type lookups. The program is a single module: the registry of its component classes.

using Assembly = platform::TypeRegistry;

std::vector<const Assembly*> GetAssemblies();
const Assembly* GetAssemblyByTypeName(std::string_view name);
bool DoesTypeExist(std::string_view name);
void ListAssemblies(bool types);
void ListAssemblyTypes(const Assembly* assembly);
/// The one parameter of a described method, trying bool, text, float and int in this order.
BehaviourEventParameterType GetMethodParameterType(const platform::Component* control, std::string_view method);

}  // namespace SystemTools
}  // namespace Vorn::World::inline Utilities
