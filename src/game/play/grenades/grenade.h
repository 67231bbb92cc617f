#pragma once

#include <string>

#include "game/play/kit/core/timer.h"
#include "platform/platform.h"

/// What both grenades share: a fuse, and a throw for the rigid body beside it.
class ThrownCharge : public platform::Component {
public:
    static void Describe(platform::Type<ThrownCharge>& type);

    float LifeTime = 3;         ///< Seconds of fuse.
    float RigidbodyForce = 10;  ///< The impulse of the throw.
    float RigidbodySpin = 0;

protected:
    /// False without a rigid body.
    bool Throw(const Vec3& direction) const;

    rk_Timer::Handle m_Timer;
};

/// Flies where the player looks. At the end of its fuse the damage handler beside it dies, which spawns the blast.
class rk_Grenade : public ThrownCharge {
public:
    static void Describe(platform::Type<rk_Grenade>& type);

    /// The shooter sends this after the throw has begun.
    void SetSource(Transform* thrower);

private:
    void OnEnable() override;
    void Detonate();

    Ref<Transform> m_Source;
    Ref<Transform> m_OriginalSource;
};

/// Rides on the first enemy that it touches, and spawns its blast itself.
class StickyGrenade : public ThrownCharge {
public:
    static void Describe(platform::Type<StickyGrenade>& type);

    Ref<SceneObject> ExplosionPrefab;  ///< Gives way to the first death object of the damage handler beside it.
    std::string tagToStickTo = "Enemy";
    std::string layerToStickTo = "Enemy";

    void PrefabExplode();

    void OnCollisionEnter(const platform::Collision& collision) override;

private:
    void OnEnable() override { Throw(GetTransform().Forward()); }
    void OnStart() override;
};
