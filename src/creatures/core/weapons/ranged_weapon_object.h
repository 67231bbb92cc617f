#pragma once

#include "creatures/core/weapons/ammunition.h"
#include "creatures/core/weapons/shot_effects.h"
#include "creatures/forward.h"
#include "framework/objects/timers.h"
#include "world/audio/direct_audio_player.h"
#include "world/effects/direct_effect.h"

namespace Vorn::Creatures::inline Objects {

/// The parts of one barrel, each of which works only while it is `Enabled`. `Copy` takes none of them.
class RangedWeaponDataObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<RangedWeaponDataObject>& type);

    RangedWeaponDataObject() = default;
    explicit RangedWeaponDataObject(VornWorldBehaviour* owner) { RangedWeaponDataObject::Init(owner); }
    explicit RangedWeaponDataObject(const RangedWeaponDataObject* source) { VornInfoDataObject::Copy(source); }

    void Init(VornWorldBehaviour* component) override;

    /// Switches automatic fire on, and paces it.
    VornDirectTimerObject& Automatic() const { return *m_Automatic; }
    DirectAudioPlayerObject& LaunchSound() const { return m_LaunchSound.Get(OwnerComponent()); }
    RangedWeaponAmmunitionObject& Ammunition() const { return m_Ammunition.Get(OwnerComponent()); }
    RangedWeaponMuzzleFlashObject& MuzzleFlash() const { return m_MuzzleFlash.Get(OwnerComponent()); }
    RangedWeaponRecoilObject& Recoil() const { return m_Recoil.Get(OwnerComponent()); }
    RangedWeaponShellObject& Shell() const { return m_Shell.Get(OwnerComponent()); }
    DirectEffectObject& Effect() const { return m_Effect.Get(OwnerComponent()); }

    // The sound is copied whole and the flash with its object; of the others only the switches and notes are taken.
    void SetAutomatic(const VornDirectTimerObject* timer) { Automatic().Copy(timer); }
    void SetLaunchSound(const DirectAudioDataObject* sound) { LaunchSound().Copy(sound); }
    void SetAmmunition(const RangedWeaponAmmunitionObject* ammunition) { Ammunition().Copy(ammunition); }
    void SetMuzzleFlash(const RangedWeaponMuzzleFlashObject* flash) { MuzzleFlash().Copy(flash); }
    void SetRecoil(const RangedWeaponRecoilObject* recoil) { Recoil().Copy(recoil); }
    void SetShell(const RangedWeaponShellObject* shell) { Shell().Copy(shell); }
    void SetEffect(const DirectEffectObject* effect) { Effect().Copy(effect); }

    /// That of the last firing.
    virtual Transform* TargetTransform() const { return m_TargetTransform; }
    /// The entity on the target's own object, if it has one.
    virtual VornCreatureEntity* TargetEntityComponent() const;
    /// The entity on the owner's object.
    virtual VornCreatureEntity* EntityComponent() const;

protected:
    void SetTargetTransform(Transform* target);

private:
    Lazy<VornDirectTimerObject> m_Automatic;
    Lazy<DirectAudioPlayerObject> m_LaunchSound;
    Lazy<RangedWeaponAmmunitionObject> m_Ammunition;
    Lazy<RangedWeaponMuzzleFlashObject> m_MuzzleFlash;
    Lazy<RangedWeaponRecoilObject> m_Recoil;
    Lazy<RangedWeaponShellObject> m_Shell;
    Lazy<DirectEffectObject> m_Effect;
    Ref<Transform> m_TargetTransform;
    mutable Ref<VornCreatureEntity> m_TargetEntity;
    mutable Ref<VornCreatureEntity> m_Entity;
};

/// A barrel that fires. From a firing until `Stop`, the target counts the weapon's holder among its pursuers.
class RangedWeaponObject : public RangedWeaponDataObject {
public:
    using RangedWeaponDataObject::RangedWeaponDataObject;

    /// One shot now, or the start of automatic fire. Without `reset`, fire that is under way keeps its rhythm.
    void Fire(Transform* target, bool reset = true);
    /// As `Fire`, but automatic fire ends after `limit` shots; 0 is no limit.
    void FireBurst(Transform* target, int limit);
    void FireOneShot(Transform* target);
    /// An automatic weapon whose timer has `UseEnd` gives its shot now, even if it was not firing.
    void Stop();
    void Update();

private:
    void Engage(Transform* target);
    /// The entity at the root of the weapon's hierarchy.
    VornCreatureEntity* Shooter() const;
};

}  // namespace Vorn::Creatures::inline Objects
