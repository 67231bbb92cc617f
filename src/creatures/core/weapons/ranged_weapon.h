#pragma once

#include <memory>
#include <utility>

#include "creatures/core/weapons/flashlight.h"
#include "creatures/core/weapons/laser.h"
#include "creatures/core/weapons/ranged_weapon_object.h"
#include "creatures/core/weapons/weapon.h"

namespace Vorn::Creatures {

/// A gun with two barrels, a laser sight and a flashlight, worked through behaviour events.
class VornCreatureRangedWeapon : public VornCreatureWeapon {
public:
    static void Describe(platform::Type<VornCreatureRangedWeapon>& type);

    bool FireOnEnabled = false;

    EntityClassType EntityType() const override { return EntityClassType::RangedWeapon; }

    RangedWeaponObject& Weapon() const { return m_Weapon.Get(AsOwner()); }
    RangedWeaponObject& SecondaryWeapon() const { return m_SecondaryWeapon.Get(AsOwner()); }
    LaserObject& Laser() const { return m_Laser.Get(AsOwner()); }
    /// It follows commands only: the weapon never lets it look at the darkness.
    FlashlightObject& Flashlight() const { return m_Flashlight.Get(AsOwner()); }

    void SetWeapon(const RangedWeaponObject* weapon) { Weapon().Copy(weapon); }
    void SetSecondaryWeapon(const RangedWeaponObject* weapon) { SecondaryWeapon().Copy(weapon); }
    // Unlike other setters, these two hold the object that they are given.
    void SetLaser(std::shared_ptr<LaserObject> laser) { m_Laser.Reset(std::move(laser)); }
    void SetFlashlight(std::shared_ptr<FlashlightObject> flashlight) { m_Flashlight.Reset(std::move(flashlight)); }

    /// Cleared every frame; only a derived class can set it.
    bool IsShooting() const { return m_IsShooting; }
    // The holder: on this object or the nearest above it, and remembered once found.
    VornCreatureControl* CreatureControl() const;
    VornCreaturePlayer* Player() const;

    /// In a creature's hands, a random part of its target; in a player's, what the pointer is on; otherwise whatever
    /// lies straight ahead.
    virtual Transform* GetTargetTransform();

    virtual void RangedWeaponAutomatic(bool enabled) { Weapon().Automatic().Enabled = enabled; }
    virtual void RangedWeaponFire() { Weapon().Fire(GetTargetTransform()); }
    virtual void RangedWeaponFireBurst(int shots) { Weapon().FireBurst(GetTargetTransform(), shots); }
    virtual void RangedWeaponStop() { Weapon().Stop(); }
    virtual void RangedWeaponFireOneShot() { Weapon().FireOneShot(GetTargetTransform()); }

    virtual void RangedWeaponSecondaryAutomatic(bool enabled) { SecondaryWeapon().Automatic().Enabled = enabled; }
    virtual void RangedWeaponSecondaryFire() { SecondaryWeapon().Fire(GetTargetTransform()); }
    virtual void RangedWeaponSecondaryFireBurst(int shots) { SecondaryWeapon().FireBurst(GetTargetTransform(), shots); }
    virtual void RangedWeaponSecondaryStop() { SecondaryWeapon().Stop(); }
    virtual void RangedWeaponSecondaryFireOneShot() { SecondaryWeapon().FireOneShot(GetTargetTransform()); }

    virtual void RangedWeaponLaserOn() { Laser().IsActive = true; }
    virtual void RangedWeaponLaserOff() { Laser().IsActive = false; }
    virtual void RangedWeaponLaserToggle() { Laser().IsActive = !Laser().IsActive; }

    virtual void RangedWeaponFlashlightOn() { Flashlight().SetIsActive(true); }
    virtual void RangedWeaponFlashlightOff() { Flashlight().SetIsActive(false); }
    virtual void RangedWeaponFlashlightToggle() { Flashlight().SetIsActive(!Flashlight().IsActive()); }

    /// Damages the weapon itself.
    virtual void RangedWeaponDamage(float damage) { ApplyDamage(damage); }

protected:
    void OnRegisterBehaviourEvents() override;
    void OnStart() override;
    /// Leaves out the item's enable step on purpose.
    void OnEnable() override;
    void OnFrame() override;

    bool m_IsShooting = false;

private:
    Lazy<RangedWeaponObject> m_Weapon;
    Lazy<RangedWeaponObject> m_SecondaryWeapon;
    Lazy<LaserObject> m_Laser;
    Lazy<FlashlightObject> m_Flashlight;
    mutable Ref<VornCreatureControl> m_CreatureControl;
    mutable Ref<VornCreaturePlayer> m_Player;
};

}  // namespace Vorn::Creatures
