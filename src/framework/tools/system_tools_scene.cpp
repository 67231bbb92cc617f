// Hierarchies, switching, parenting and layers.

#include "framework/tools/system_tools.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderers/renderer.h"

namespace Vorn::World::inline Utilities {
namespace SystemTools {
namespace {

// Switches the enabled flag of the components themselves and leaves the active state of their
// objects alone. `T` is the type asked for, so one body serves colliders and renderers.
template <class T>
void EnableInHierarchy(const Transform* transform, bool enabled) {
    if (!transform) return;
    for (T* component : transform->Object().GetComponentsInChildren<T>()) component->SetEnabled(enabled);
}

}  // namespace

// Searches depth first and tests `parent` itself before its children. Where several objects share
// the name, the whole subtree of an earlier child is searched before the next sibling. An empty
// name finds nothing, even if some object is unnamed.
Transform* FindChildByName(std::string_view name, Transform* parent) {
    if (name.empty() || !parent) return nullptr;
    if (parent->Object().Name() == name) return parent;
    for (const SceneObject* child : parent->Object().Children()) {
        if (Transform* found = FindChildByName(name, &child->GetTransform())) return found;
    }
    return nullptr;
}

// Appends in depth-first order, the given transform first and each parent ahead of its children.
// The list is not cleared, so results of several calls can be gathered in one.
void GetChildren(std::vector<Transform*>& list, Transform* transform) {
    if (!transform) return;
    list.push_back(transform);
    for (const SceneObject* child : transform->Object().Children()) GetChildren(list, &child->GetTransform());
}

// Looks at active objects only. A returned list always holds at least one object, because no match
// gives `nullopt`.
std::optional<std::vector<SceneObject*>> FindGameObjectsByLayer(int layer) {
    std::vector<SceneObject*> objects = platform::ActiveObjects();
    std::erase_if(objects, [layer](const SceneObject* object) { return object->Layer() != layer; });
    if (objects.empty()) return std::nullopt;
    return objects;
}

// Poses `target` like `source`, pairing children by name level by level. A target child without a
// namesake keeps its subtree out of the recursion. If two target children share a name, both take
// the first source child of that name.
void CopyTransforms(const Transform* source, Transform* target) {
    if (!source || !target) return;
    target->SetPose(source->Position(), source->Rotation());
    const std::vector<SceneObject*>& models = source->Object().Children();
    for (const SceneObject* child : target->Object().Children()) {
        const auto model = std::ranges::find(models, child->Name(), &SceneObject::Name);
        if (model != models.end()) CopyTransforms(&(*model)->GetTransform(), &child->GetTransform());
    }
}

// Takes the class from the source object, so a base pointer is enough. It adds a component without
// looking for one already there.
platform::Component* CopyComponent(const platform::Component* source, SceneObject* destination) {
    if (!source || !destination) return nullptr;
    platform::Component& copy = destination->AddComponent(source->Class());
    platform::CopyFields(copy, *source);
    return &copy;
}

void EnableColliders(Transform* transform, bool enabled) { EnableInHierarchy<platform::Collider>(transform, enabled); }
void EnableRenderer(Transform* transform, bool enabled) { EnableInHierarchy<platform::Renderer>(transform, enabled); }

void EnableChildren(SceneObject* object, bool enabled) {
    if (!object) return;
    // Switching a child can change the hierarchy, so the loop runs over a copy of the child list.
    // `object` itself is not switched, only what lies below it.
    for (SceneObject* child : std::vector(object->Children())) {
        child->SetActive(enabled);
        EnableChildren(child, enabled);
    }
}

// A null parent makes the object a root, and `take_parent_pose` then has no effect.
void Reparent(SceneObject& object, Transform* parent, bool take_parent_pose) {
    if (parent && take_parent_pose) object.GetTransform().SetPose(parent->Position(), parent->Rotation());
    object.SetParent(parent ? &parent->Object() : nullptr);
}

// Thawing writes fixed values: gravity on, not kinematic, no constraints. Settings the body had
// before freezing are not remembered. An object without a body is left as it is.
void FreezeBody(SceneObject& object, bool frozen) {
    auto* body = object.GetComponent<platform::RigidBody>();
    if (!body) return;
    body->UseGravity = !frozen;
    body->IsKinematic = frozen;
    body->Constraints = frozen ? platform::kFreezeAll : platform::kFreezeNothing;
}

void SetCarried(SceneObject& object, bool carried) {
    FreezeBody(object, carried);
    EnableColliders(&object.GetTransform(), !carried);
    object.SetActive(true);
}

// Leaves the colliders as they are, unlike `SetCarried`. An object without a body still counts as
// attached; false means only that an argument was null.
bool AttachToTransform(SceneObject* object, Transform* parent) {
    if (!object || !parent) return false;
    Reparent(*object, parent, true);
    object->SetActive(true);
    FreezeBody(*object, true);
    return true;
}

bool DetachFromTransform(SceneObject* object) {
    if (!object) return false;
    object->SetParent(nullptr);
    object->SetActive(true);
    FreezeBody(*object, false);
    return true;
}

bool Destroy(SceneObject* object) {
    if (!object) return false;
    if (platform::IsPlaying()) {
        platform::Destroy(object);
    } else {
        platform::DestroyNow(object);
    }
    return true;
}

// A cached value of 0 counts as not computed yet. Outside a running game the names are looked up
// each time, so edits to them take effect. The result is not stored here; the caller has to keep
// it. An empty list gives 0 even when something is cached.
platform::LayerMask GetLayerMask(std::span<const std::string> layers, platform::LayerMask cached) {
    if (layers.empty()) return 0;
    return cached != 0 && platform::IsPlaying() ? cached : NamesToMask(layers);
}

platform::LayerMask GetLayerMask(std::span<const std::string> layers, platform::LayerMask cached,
                                 platform::LayerMask fallback) {
    const platform::LayerMask mask = GetLayerMask(layers, cached);
    // The fallback covers an empty list and also names that yield no bits.
    return mask != 0 ? mask : fallback;
}

platform::LayerMask NamesToMask(std::span<const std::string> names) {
    int mask = 0;
    for (const std::string& name : names) mask |= platform::LayerBit(platform::LayerFromName(name));
    return mask;
}

bool IsInLayerMask(const SceneObject* object, platform::LayerMask mask) {
    return object && mask.Contains(object->Layer());
}

// Brings the layer into range by masking, which equals a remainder only if the count is a power of
// two. With a count of 32, layer 33 would be tested as layer 1.
bool IsInLayerMask(int layer, platform::LayerMask mask) { return mask.Contains(layer & (platform::kLayerCount - 1)); }

bool IsInLayerMask(std::string_view name, platform::LayerMask mask) {
    return mask.Contains(platform::LayerFromName(name));
}

}  // namespace SystemTools
}  // namespace Vorn::World::inline Utilities
