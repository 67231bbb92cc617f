/*
 * Shows an effect at a mount point on its owner and decides whether the instance is kept for later
 * starts. Start replays the kept instance when it has a particle system and otherwise stores
 * whatever InstantiateEffect returns, so a null there makes the next start build a new one.
 */
#include "world/effects/direct_effect.h"

#include "framework/world_manager.h"
#include "platform/render/renderers/particle_system.h"
#include "world/effects/describe_placement.h"

namespace Vorn::World::inline Objects {

void DirectEffectDataObject::Describe(platform::Type<DirectEffectDataObject>& type) {
    type.Extends<VornOwnerObject>();
    DescribePlacement(type);
    type.Fields(FIELD(Attached), FIELD(Lifetime), FIELD(LifetimeMaximum));
}

// The kept instance is not taken over, so a copy makes its own at its first start.
DirectEffectDataObject::DirectEffectDataObject(const DirectEffectDataObject* source) : VornOwnerObject(source) {
    if (!source) return;
    CopyPlacement(*source);
    Attached = source->Attached;
    Lifetime = source->Lifetime;
    LifetimeMaximum = source->LifetimeMaximum;
}

platform::ParticleSystem* DirectEffectDataObject::AttachedParticleSystem() const {
    return m_AttachedEffect ? m_AttachedEffect->GetComponent<platform::ParticleSystem>() : nullptr;
}

void DirectEffectObject::Start(VornWorldBehaviour* component) {
    if (!component || !Enabled) return;
    Init(component);
    if (platform::ParticleSystem* particles = AttachedParticleSystem()) {
        particles->Play();
    } else {
        m_AttachedEffect = InstantiateEffect();
    }
}

SceneObject* DirectEffectObject::InstantiateEffect() {
    SceneObject* owner = Owner();
    if (!owner || !Enabled) return nullptr;
    const Transform& mount_point = FindMountPoint(*owner);
    SceneObject* instance = WorldManager::Instantiate(ReferenceObject, DrawPosition(mount_point), Rotation);
    if (!instance) return nullptr;
    Align(*instance, mount_point);
    instance->SetActive(true);

    if (Attached) {
        // Under an inactive owner the instance stays without a parent, but it is still returned
        // and kept.
        if (owner->IsActive()) instance->SetParent(&mount_point.Object());
    } else if (Lifetime > 0) {
        WorldManager::Destroy(instance, Lifetime);
        // The instance will soon be gone, so it must not be held for a replay.
        return nullptr;
    }
    return instance;
}

}  // namespace Vorn::World::inline Objects
