#pragma once

#include <string>

#include "world/audio/direct_audio_player.h"
#include "world/effects/direct_effect.h"

namespace Vorn::World::inline Objects {

/// Which hits count, and what becomes of the striking object.
class ImpactBehaviourObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<ImpactBehaviourObject>& type);

    ImpactBehaviourObject() = default;
    explicit ImpactBehaviourObject(VornWorldBehaviour* component) : VornOwnerObject(component) {}
    explicit ImpactBehaviourObject(const ImpactBehaviourObject* source) : VornOwnerObject(source) { Copy(source); }

    bool UseIgnoreHits = false;
    int HitCountMin = 0;
    int HitCountMax = 0;  ///< Excluded.
    int HitCountMaximum = 10;
    bool UseAttachOnHit = false;
    bool UseHideOnHit = false;
    bool UseDestroyOnHit = false;
    float DestroyingDelayMin = 2;  ///< Seconds.
    float DestroyingDelayMax = 2;
    float DestroyingDelayMaximum = 30;
    bool UseDestroyOnDurabilityLimit = true;

    using VornOwnerObject::Copy;
    /// Leaves the layers, `UseIgnoreHits` and `UseDestroyOnDurabilityLimit`.
    void Copy(const ImpactBehaviourObject* source);

    LayerObject& ImpactLayer() const;
    void SetImpactLayer(const LayerObject* layers);

    /// The length of the current cycle of hits, drawn if there is none.
    int IgnoreHitsCount();
    /// Seconds, drawn anew each time.
    float DestroyDelay() const;
    /// A list that is disabled or empty accepts every layer.
    bool RefusedByLayer(int layer) const;
    /// Counts a hit. Only the last of each cycle is accepted.
    bool RefusedByHitCounter();

private:
    Lazy<LayerObject> m_ImpactLayer;
    int m_HitCounter = 0;
    int m_HitCount = 0;
};

/// The damage, force, sound and effect of a hit.
class ImpactDataObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<ImpactDataObject>& type);

    ImpactDataObject() = default;
    explicit ImpactDataObject(VornWorldBehaviour* component) { ImpactDataObject::Init(component); }
    explicit ImpactDataObject(const ImpactDataObject* source) { Copy(source); }

    DamageTransferType ImpactType = DamageTransferType::Direct;
    std::string DamageMethodName = "ApplyDamage";
    float DamageMethodValue = 10;
    float DamageMethodValueMaximum = 100;
    DamageForceType ForceType = DamageForceType::None;
    float ForceMin = 1000;
    float ForceMax = 1000;
    float ForceMaximum = 5000;
    float ExplosionRadius = 5;
    float ExplosionRadiusMaximum = 5000;

    void Init(VornWorldBehaviour* component) override;
    void Reset() override;
    using VornOwnerObject::Copy;
    void Copy(const ImpactDataObject* source);

    DirectAudioPlayerObject& ImpactSound() const { return m_ImpactSound.Get(OwnerComponent()); }
    DirectEffectObject& ImpactEffect() const { return m_ImpactEffect.Get(OwnerComponent()); }
    ImpactBehaviourObject& ImpactBehaviour() const { return *m_ImpactBehaviour; }
    void SetImpactSound(const DirectAudioDataObject* sound) { ImpactSound().Copy(sound); }
    /// Takes the info fields only.
    void SetImpactEffect(const DirectEffectObject* effect) { ImpactEffect().Copy(effect); }
    void SetImpactBehaviour(const ImpactBehaviourObject* behaviour) { ImpactBehaviour().Copy(behaviour); }

private:
    Lazy<DirectAudioPlayerObject> m_ImpactSound;
    Lazy<DirectEffectObject> m_ImpactEffect;
    Lazy<ImpactBehaviourObject> m_ImpactBehaviour;
};

/// Deals a hit and leaves the striking object as it is.
class BasicImpactObject : public ImpactDataObject {
public:
    using ImpactDataObject::ImpactDataObject;

    /// Without a target it is an explosion around the point, or around the owner when the point is zero.
    virtual void Hit(SceneObject* target, Vec3 hit_point);

protected:
    bool Accepts(const SceneObject* target) const;
    void Strike(SceneObject* target, Vec3 hit_point);
};

/// Also counts hits, and lets the striking object freeze, stick, hide and destroy itself.
class ImpactObject : public BasicImpactObject {
public:
    using BasicImpactObject::BasicImpactObject;

    void Hit(SceneObject* target, Vec3 hit_point) override;

private:
    void React(SceneObject& owner, SceneObject* target) const;
};

}  // namespace Vorn::World::inline Objects
