#pragma once

#include "framework/objects/settings_objects.h"
#include "world/effects/effect_placement.h"

namespace platform {
class ParticleSystem;
}

namespace Vorn::World::inline Objects {

/// A visual effect that is shown the moment something happens.
class DirectEffectDataObject : public VornOwnerObject, public EffectPlacement {
public:
    static void Describe(platform::Type<DirectEffectDataObject>& type);

    DirectEffectDataObject() = default;
    explicit DirectEffectDataObject(VornWorldBehaviour* component) : VornOwnerObject(component) {}
    explicit DirectEffectDataObject(const DirectEffectDataObject* source);

    bool Attached = false;  ///< The instance becomes a child of the mount point.
    float Lifetime = 0;     ///< Seconds until a free instance is destroyed; 0 is never.
    float LifetimeMaximum = 60;

    /// The instance that is kept for the next time: an attached one, or a free one without a lifetime.
    SceneObject* AttachedEffect() const { return m_AttachedEffect; }
    platform::ParticleSystem* AttachedParticleSystem() const;

protected:
    Ref<SceneObject> m_AttachedEffect;
};

/// Replays the particles of the instance it has kept, or else makes a new instance.
class DirectEffectObject : public DirectEffectDataObject {
public:
    using DirectEffectDataObject::DirectEffectDataObject;

    void Start(VornWorldBehaviour* component);
    /// Gives the instance only if it is one to keep.
    SceneObject* InstantiateEffect();
    /// A direct effect has nothing to do between its starts.
    void Update() {}
};

}  // namespace Vorn::World::inline Objects
