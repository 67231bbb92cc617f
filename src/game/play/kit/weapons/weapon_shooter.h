#pragma once

#include "game/play/kit/weapons/shooter.h"

namespace platform {
class AnimationClip;
}

class CrossHair;
class rk_FPCamera;
class rk_FPWeapon;
class rk_Weapon;

/// The shooter of a player's weapon: it answers `Fire`, uses up ammunition, kicks, and takes its rate from the tables.
class rk_WeaponShooter : public rk_Shooter {
public:
    static void Describe(platform::Type<rk_WeaponShooter>& type);

    float ProjectileTapFiringRate = 0.1f;  ///< The time between shots when the attack is released in between.
    Vec3 MotionPositionRecoil{0, 0, -0.035f};
    Vec3 MotionRotationRecoil{-3, 0, 0};        ///< The roll goes to a random side.
    float MotionRotationRecoilDeadZone = 0.5f;  ///< The share of that roll that is always reached.
    float MotionDryFireRecoil = -0.1f;          ///< A factor on both recoils.
    float MotionRecoilDelay = 0;
    /// Degrees. In third person, the first shot of a weapon that points further from the aim shows no flash.
    float MuzzleFlashFirstShotMaxDeviation = 180;
    rk_AudioUtility::Sound SoundDryFire;
    bool unlimited_ammo = false;

    /// Clicks, and blocks firing until the attack stops.
    void DryFire();

protected:
    void OnCreate() override;
    void OnAfterFrame() override;

    void Fire() override;
    void ShowMuzzleFlash() override;
    virtual void ApplyRecoil();

    rk_Weapon* Weapon() const;
    /// Sets both firing rates from the tables, sped up by a factor. A weapon that they lack keeps its own.
    void ApplyFireRate(float speed_up);

private:
    bool OnAttempt_Fire();
    void OnMessage_DryFire() { DryFire(); }
    void OnStop_Attack();

    float m_LastFireTime = 0;
    float m_OriginalProjectileSpawnDelay = 0;
    bool m_WeaponWasInAttackStateLastFrame = false;
    rk_Cached<rk_Weapon> m_Weapon;
    rk_Cached<CrossHair> m_CrossHair;
};

/// Fires from the first-person camera, which shares the recoil, and animates the weapon's model.
class rk_FPWeaponShooter : public rk_WeaponShooter {
public:
    static void Describe(platform::Type<rk_FPWeaponShooter>& type);

    // A shot takes this share of the sway out of the weapon, and lets it fade in again over the pause.
    float MotionPositionReset = 0.5f;
    float MotionRotationReset = 0.5f;
    float MotionPositionPause = 1;
    float MotionRotationPause = 1;
    float MotionPositionRecoilCameraFactor = 0;
    float MotionRotationRecoilCameraFactor = 0;
    std::shared_ptr<platform::AnimationClip> AnimationFire;
    std::shared_ptr<platform::AnimationClip> AnimationOutOfAmmo;

    void SetFireRate() { ApplyFireRate(1); }

protected:
    void OnCreate() override;
    void OnEnable() override;

    void Fire() override;
    void ApplyRecoil() override;

private:
    void Animate(const platform::AnimationClip* clip);

    rk_Cached<rk_FPWeapon> m_FPWeapon;
    rk_Cached<rk_FPCamera> m_FPCamera;
};
