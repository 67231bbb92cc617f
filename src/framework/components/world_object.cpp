/*
 * Looks up the physical parts of a scene object on first use and keeps them for later calls. The
 * single body and collider are searched for until found, so one that is added late is still picked
 * up. The lists are filled once and not refreshed.
 */
#include "framework/components/world_object.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderers/renderer.h"

namespace Vorn::World {
namespace {

template <class T>
const std::vector<Ref<T>>& CachedComponentsBelow(const SceneObject& object, const Lazy<std::vector<Ref<T>>>& cache) {
    // An empty list counts as filled, so an object without such components is not searched again.
    if (cache.Peek()) return *cache;
    const std::vector<T*> found = object.GetComponentsInChildren<T>();
    return cache.Get(found.begin(), found.end());
}

// Goes depth first, parents before their children. The starting object is added whatever its own
// state, while an inactive child cuts off its whole branch.
void AppendActiveTransforms(const SceneObject& object, std::vector<Ref<Transform>>& transforms) {
    transforms.push_back(&object.GetTransform());
    for (const SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) AppendActiveTransforms(*child, transforms);
    }
}

}  // namespace

platform::RigidBody* VornWorldObject::ObjectRigidbody() const {
    if (!m_Rigidbody) m_Rigidbody = Object().GetComponent<platform::RigidBody>();
    return m_Rigidbody;
}

platform::Collider* VornWorldObject::ObjectCollider() const {
    if (!m_ObjectCollider) m_ObjectCollider = Object().GetComponent<platform::Collider>();
    return m_ObjectCollider;
}

const std::vector<Ref<platform::Renderer>>& VornWorldObject::ObjectRenderer() const {
    return CachedComponentsBelow(Object(), m_ObjectRenderer);
}

const std::vector<Ref<platform::Collider>>& VornWorldObject::ObjectColliders() const {
    return CachedComponentsBelow(Object(), m_ObjectColliders);
}

const std::vector<Ref<Transform>>& VornWorldObject::ObjectTransforms() const {
    if (!m_ObjectTransforms.Peek()) AppendActiveTransforms(Object(), *m_ObjectTransforms);
    return *m_ObjectTransforms;
}

}  // namespace Vorn::World
