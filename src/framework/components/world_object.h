#pragma once

#include <vector>

#include "framework/components/world_behaviour.h"

namespace platform {
class Renderer;
class RigidBody;
}  // namespace platform

namespace Vorn::World {

/// A component with cached access to the physical parts of its scene object.
class VornWorldObject : public VornWorldBehaviour {
public:
    // On the object itself; looked for again while missing.
    platform::RigidBody* ObjectRigidbody() const;
    platform::Collider* ObjectCollider() const;

    // On the object and its active descendants, as they were when first asked for. Entries may have been destroyed.
    const std::vector<Ref<platform::Renderer>>& ObjectRenderer() const;
    const std::vector<Ref<platform::Collider>>& ObjectColliders() const;
    const std::vector<Ref<Transform>>& ObjectTransforms() const;

protected:
    /// Raises no `OnUpdate`.
    void OnFrame() override {}

private:
    mutable Ref<platform::RigidBody> m_Rigidbody;
    mutable Ref<platform::Collider> m_ObjectCollider;
    Lazy<std::vector<Ref<platform::Renderer>>> m_ObjectRenderer;
    Lazy<std::vector<Ref<platform::Collider>>> m_ObjectColliders;
    Lazy<std::vector<Ref<Transform>>> m_ObjectTransforms;
};

}  // namespace Vorn::World
