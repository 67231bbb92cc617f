#pragma once

#include <string>
#include <vector>

#include "game/play/kit/core/audio_utility.h"
#include "game/play/kit/damage/damage_info.h"

/// A blast. In its first unpaused frame it shakes, pushes and damages everything within its radius, less with
/// distance; it is gone when its sound has ended.
class rk_Explosion : public platform::Component {
public:
    static void Describe(platform::Type<rk_Explosion>& type);

    float Radius = 15;
    float Force = 1000;
    float UpForce = 10;  ///< Lifts rigid bodies that lie on something.
    float Damage = 10;   ///< At the centre.
    bool AllowCover = false;
    bool AllowMultiDamage = false;  ///< Otherwise each root object is damaged once, through its first collider.
    float CameraShake = 1;
    rk_DamageInfo::DamageMode DamageMode = rk_DamageInfo::DamageMode::DamageHandler;
    std::string DamageMessageName = "Damage";
    rk_AudioUtility::Sound Sound;
    float SoundMinPitch = 0.8f;
    float SoundMaxPitch = 1.2f;
    std::vector<Ref<SceneObject>> FXPrefabs;

    /// Names who is to blame.
    void SetSource(Transform* source) { m_OriginalSource = source; }

protected:
    struct Target {
        platform::Collider& Collider;
        SceneObject& Root;
        Vec3 Position;
        float DistanceModifier;  ///< 1 at the centre, 0 at the radius and beyond.
    };

    void OnCreate() override;

    virtual void TryDamage(const Target& target);
    virtual bool TargetInCover(const Target& target) const;
    virtual void AddRigidbodyForce(const Target& target) const;
    virtual void AddVeskForce(const Target& target) const;
    virtual void AddVeskCameraShake(const Target& target) const;

private:
    void OnFrame() override;

    void Explode();
    void Hit(platform::Collider& collider);

    bool m_HaveExploded = false;
    std::vector<const SceneObject*> m_RootTransformsHitByThisExplosion;  ///< Filled only during the blast.
    Ref<Transform> m_OriginalSource;
};
