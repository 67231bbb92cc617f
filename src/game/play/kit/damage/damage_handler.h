#pragma once

#include <vector>

#include "game/play/kit/core/audio_utility.h"
#include "game/play/kit/core/utility.h"
#include "game/play/kit/damage/damage_info.h"

class rk_Respawner;

/// Lowers its health on each hit and sends its object "Die", once, when none is left.
class rk_DamageHandler : public platform::Component {
public:
    static constexpr float kNotSet = -99999;

    static void Describe(platform::Type<rk_DamageHandler>& type);

    /// The nearest one on or above the collider's object. The answer is remembered until the next scene.
    static rk_DamageHandler* GetDamageHandlerOfCollider(const platform::Collider& collider);

    float MaxHealth = 1;
    std::vector<Ref<SceneObject>> DeathSpawnObjects;
    float MinDeathDelay = 0;  ///< Seconds.
    float MaxDeathDelay = 0;
    float CurrentHealth = 0;
    float LastDamageTime = 0;
    rk_AudioUtility::Sound DeathSound;
    float ImpactDamageThreshold = 10;
    float ImpactDamageMultiplier = 0;

    // Obsolete: an `rk_Respawner` and `DeathSpawnObjects` replace these.
    bool Respawns = false;
    float MinRespawnTime = kNotSet;
    float MaxRespawnTime = kNotSet;
    float RespawnCheckRadius = kNotSet;
    rk_AudioUtility::Sound RespawnSound;
    Ref<SceneObject> DeathEffect;

    rk_Respawner* Respawner() const;
    // Of the last damage that had one; the own transform before that.
    Transform& Source() const { return m_Source ? *m_Source : GetTransform(); }
    Transform& OriginalSource() const { return m_OriginalSource ? *m_OriginalSource : GetTransform(); }
    Transform& Sender() const { return Source(); }
    void SetSource(Transform* source) { m_Source = source; }
    void SetOriginalSource(Transform* source) { m_OriginalSource = source; }
    void SetSender(Transform* source) { SetSource(source); }

    /// A negative amount heals.
    virtual void Damage(float damage);
    virtual void Damage(const rk_DamageInfo& info);
    /// Takes the source and the original source.
    virtual void DieBySources(const std::vector<Ref<Transform>>& sources);
    virtual void DieBySource(Transform* source);
    virtual void Die();
    virtual void Reset();
    virtual void RemoveBulletHoles();
    virtual void Respawn() {}
    virtual void Reactivate() {}

    void OnCollisionEnter(const platform::Collision& collision) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void PlayDeathSound();
    std::vector<SceneObject*> SpawnDeathObjects();
    void TransmitKill();

    Ref<platform::AudioSource> m_Audio;
    bool m_InstaKill = false;  ///< Skips the death delay.

private:
    void CheckForObsoleteSettings();
    void ScheduleDeath();

    rk_Cached<rk_Respawner> m_Respawner;
    Ref<Transform> m_Source;
    Ref<Transform> m_OriginalSource;
};
