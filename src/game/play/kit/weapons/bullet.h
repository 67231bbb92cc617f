#pragma once

#include <string>

#include "game/play/kit/core/layer.h"
#include "game/play/kit/damage/damage_info.h"
#include "platform/physics/queries.h"

namespace platform {
class AudioSource;
class Renderer;
}  // namespace platform

class rk_DamageHandler;

/// A bullet that does not fly: it casts one ray at the end of its first frame, and lives on only while its sound plays.
class rk_Bullet : public platform::Component {
public:
    enum class HitScanType { Raycast, Linecast };

    static void Describe(platform::Type<rk_Bullet>& type);

    float Range = 100;
    float Force = 100;
    float Damage = 1;
    rk_DamageInfo::DamageMode DamageMode = rk_DamageInfo::DamageMode::DamageHandler;
    std::string DamageMethodName = "Damage";
    HitScanType ScanType = HitScanType::Raycast;
    platform::LayerMask LayerMask = rk_Layer::IgnoreWalkThru;  ///< Of the last cast, which chooses it by the source.

    bool RequireDamageHandler() const { return DamageMode == rk_DamageInfo::DamageMode::DamageHandler; }
    void SetRequireDamageHandler(bool required);

    virtual void SetSource(Transform* source) { m_Source = source; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    virtual bool TryHit();
    virtual void DoHit();
    virtual void TrySpawnFX();
    virtual void TryPlaySound();
    virtual void TryAddForce();
    virtual void TryDamage();
    virtual void DoVeskDamage(rk_DamageHandler& target);
    virtual void TryDestroy();

    Ref<platform::AudioSource> m_Audio;
    Ref<Transform> m_Source;
    platform::RayHit m_Hit;

private:
    platform::Routine HitAtEndOfFrame();

    Ref<platform::Renderer> m_Renderer;
    platform::Ray m_Ray;
    bool m_Initialized = false;
};
