/*
 * Answers the player's tries to fire: it checks the firing interval, takes ammunition, fires
 * through rk_Shooter and kicks the weapon. Without ammunition it clicks and blocks firing until
 * the attack stops. The interval is written anew after each frame from the weapon tables, so slow
 * motion can shorten it. The first-person shooter adds clips and passes part of the recoil to the
 * camera by overriding the same steps.
 */
#include "game/play/kit/weapons/weapon_shooter.h"

#include "game/play/cross_hair.h"
#include "game/play/items/add_weapons.h"
#include "game/play/kit/events/player_event_handler.h"
#include "game/play/kit/player/fp_camera.h"
#include "game/play/kit/weapons/weapon.h"
#include "game/play/weapon_stats.h"
#include "platform/animation/animation_clip.h"
#include "platform/scene/describe.h"

namespace {

constexpr float kCrosshairSpreadPerShot = 70;

float RandomRecoilRoll(float roll, float dead_zone) {
    if (roll == 0) return 0;
    const float share = platform::Rng().Range(-1.0f, 1.0f);
    // The random share picks the side and the strength, but never less than the dead zone. A roll
    // of 2 with a dead zone of 0.5 and a share of -0.4 gives 2 * -1 * 0.7 = -1.4.
    return roll * platform::Sign(share) * platform::Lerp(dead_zone, 1, std::abs(share));
}

}  // namespace

void rk_WeaponShooter::Describe(platform::Type<rk_WeaponShooter>& type) {
    type.Extends<rk_Shooter>();
    type.Fields(FIELD(ProjectileTapFiringRate), FIELD(MotionPositionRecoil), FIELD(MotionRotationRecoil),
                FIELD(MotionRotationRecoilDeadZone), FIELD(MotionDryFireRecoil), FIELD(MotionRecoilDelay),
                FIELD(MuzzleFlashFirstShotMaxDeviation), FIELD(SoundDryFire), FIELD(unlimited_ammo));
    type.Methods(METHOD(OnAttempt_Fire), METHOD(OnMessage_DryFire), METHOD(OnStop_Attack));
}

rk_Weapon* rk_WeaponShooter::Weapon() const { return m_Weapon.On(Object()); }

void rk_WeaponShooter::OnCreate() {
    rk_Shooter::OnCreate();
    // Fire puts this value back after each shot, so a changed delay holds for one shot only.
    m_OriginalProjectileSpawnDelay = ProjectileSpawnDelay;
}

void rk_WeaponShooter::OnAfterFrame() {
    // Taken at the end of the frame, so that a shot in the next one can see whether the weapon was
    // already raised.
    m_WeaponWasInAttackStateLastFrame = Weapon() && Weapon()->StateEnabled("Attack");
    ApplyFireRate(AddWeapons::IsSlowMotion() ? AddWeapons::kAdrenalineFireRateFactor : 1);
}

void rk_WeaponShooter::ApplyFireRate(float speed_up) {
    const WeaponStats* stats = WeaponStats::Find();
    if (!stats || WeaponStats::WeaponIndex(Object().Name()) < 0) return;
    // The table holds shots per second, the fields hold seconds per shot. A rate of 10 with a
    // speed-up of 2 gives 0.05.
    ProjectileFiringRate = ProjectileTapFiringRate = 1 / stats->FireRateInPlay(Object().Name()) / speed_up;
}

bool rk_WeaponShooter::OnAttempt_Fire() {
    if (!Player() || !CanFire()) return false;
    // The interval is checked before this, so a try that comes too early costs no ammunition.
    if (!unlimited_ammo && !Player()->DepleteAmmo.Try()) {
        DryFire();
        return false;
    }
    Fire();
    return true;
}

void rk_WeaponShooter::OnStop_Attack() {
    if (ProjectileFiringRate == 0) return EnableFiring();
    // Waits out the rest of the tap interval: at 0.1 seconds, with the last shot 0.03 ago, 0.07
    // remain.
    DisableFiring(ProjectileTapFiringRate - (platform::GameTime() - m_LastFireTime));
}

void rk_WeaponShooter::DryFire() {
    rk_AudioUtility::PlaySound(Audio(), SoundDryFire);
    // Without this block a held attack would click every frame.
    DisableFiring();
    m_LastFireTime = platform::GameTime();
    if (!Weapon()) return;
    // The default factor of -0.1 gives a small jerk against the usual direction: -0.035 becomes
    // 0.0035.
    Weapon()->AddForce2(MotionPositionRecoil * MotionDryFireRecoil, MotionRotationRecoil * MotionDryFireRecoil);
}

void rk_WeaponShooter::Fire() {
    // ApplyRecoil is virtual, so a first-person weapon kicks its camera from here as well.
    rk_Timer::NowOrIn(MotionRecoilDelay, {*this, [this] { ApplyRecoil(); }});
    if (CrossHair* cross_hair = m_CrossHair.On(Object().Root())) cross_hair->spread += kCrosshairSpreadPerShot;
    m_LastFireTime = platform::GameTime();
    rk_Shooter::Fire();
    ProjectileSpawnDelay = m_OriginalProjectileSpawnDelay;
}

void rk_WeaponShooter::ApplyRecoil() {
    if (!Weapon()) return;
    const float roll = RandomRecoilRoll(MotionRotationRecoil.z, MotionRotationRecoilDeadZone);
    Weapon()->AddForce2(MotionPositionRecoil, MotionRotationRecoil.WithZ(roll));
}

void rk_WeaponShooter::ShowMuzzleFlash() {
    const bool is_being_raised = Player() && !Player()->IsFirstPerson.Get() && !m_WeaponWasInAttackStateLastFrame;
    const float deviation = Angle(GetTransform().Forward(), SpawnPoint().Forward());
    // No angle exceeds the default limit of 180 degrees, so the flash is hidden only after a lower
    // limit is set.
    if (!is_being_raised || deviation <= MuzzleFlashFirstShotMaxDeviation) rk_Shooter::ShowMuzzleFlash();
}

void rk_FPWeaponShooter::Describe(platform::Type<rk_FPWeaponShooter>& type) {
    type.Extends<rk_WeaponShooter>();
    type.Fields(FIELD(MotionPositionReset), FIELD(MotionRotationReset), FIELD(MotionPositionPause),
                FIELD(MotionRotationPause), FIELD(MotionPositionRecoilCameraFactor),
                FIELD(MotionRotationRecoilCameraFactor), FIELD(AnimationFire), FIELD(AnimationOutOfAmmo));
    type.Methods(METHOD(SetFireRate));
}

void rk_FPWeaponShooter::OnCreate() {
    rk_WeaponShooter::OnCreate();
    const rk_FPCamera* camera = m_FPCamera.Around(Object());
    // A spawn point set in the scene wins over the camera.
    if (camera && !ProjectileSpawnPoint) ProjectileSpawnPoint = &camera->GetTransform();
}

void rk_FPWeaponShooter::OnEnable() {
    rk_WeaponShooter::OnEnable();
    // Sets the rate at once, so that the first shot need not wait for OnAfterFrame to do it.
    if (Object().Name() != kGrenadeId) SetFireRate();
}

void rk_FPWeaponShooter::Fire() {
    Animate(AnimationFire.get());
    rk_WeaponShooter::Fire();
    // The round was taken before Fire was called, so a count of 0 here means that this was the
    // last one.
    if (Player() && Player()->CurrentWeaponAmmoCount.Get() == 0) Animate(AnimationOutOfAmmo.get());
}

void rk_FPWeaponShooter::Animate(const platform::AnimationClip* clip) {
    const rk_FPWeapon* weapon = m_FPWeapon.On(Object());
    if (clip && weapon) weapon->PlayClip(*clip, 0, *this);
}

void rk_FPWeaponShooter::ApplyRecoil() {
    if (Weapon()) {
        // This calms only the soft springs; the kick that follows goes to the stiff pair.
        Weapon()->ResetSprings(MotionPositionReset, MotionRotationReset, MotionPositionPause, MotionRotationPause);
    }
    rk_WeaponShooter::ApplyRecoil();
    rk_FPCamera* camera = m_FPCamera.Around(Object());
    if (!camera) return;
    camera->AddForce2(MotionPositionRecoil * MotionPositionRecoilCameraFactor);
    // The camera draws its own random roll, so it may tilt to the other side than the weapon. With
    // the default factor of 0 it does not roll.
    camera->AddRollForce(
        RandomRecoilRoll(MotionRotationRecoil.z * MotionRotationRecoilCameraFactor, MotionRotationRecoilDeadZone));
}
