/*
 * Fires a shot and everything that goes with it. TryFire checks the time of the next allowed shot,
 * and Fire moves that time on before it sets off the sound, the projectiles, the shell and the
 * muzzle flash, each after its own delay. Position, rotation and seed come from replaceable
 * functions, so other code can decide where a shot goes. Only the muzzle flash is kept from shot
 * to shot.
 */
#include "game/play/kit/weapons/shooter.h"

#include "game/play/kit/weapons/muzzle_flash.h"
#include "game/play/names.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"

namespace {

constexpr float kShellLifetime = 3;

/// The same seed gives the same deviation, and the game's own generator is left alone.
void SpreadProjectile(Transform& projectile, int seed, float spread) {
    platform::Random random(static_cast<std::uint32_t>(seed));
    // The roll comes first and settles the direction in which the turn about y then tips the
    // projectile. A spread of 2 tips it by up to 2 degrees to either side; a spread of 0 leaves it
    // straight.
    projectile.Rotate({0, 0, static_cast<float>(random.Range(0, 360))});
    projectile.Rotate({0, random.Range(-spread, spread), 0});
}

}  // namespace

void rk_Shooter::Describe(platform::Type<rk_Shooter>& type) {
    type.Extends<rk_Component>();
    type.Fields(FIELD(ProjectilePrefab), FIELD(ProjectileSpawnPoint), FIELD(ProjectileScale),
                FIELD(ProjectileFiringRate), FIELD(ProjectileSpawnDelay), FIELD(ProjectileCount),
                FIELD(ProjectileSpread), FIELD(ProjectileSourceIsRoot), FIELD(HaveFireMessage), FIELD(FireMessage));
    type.Fields(FIELD(MuzzleFlashPrefab), FIELD(MuzzleFlashPosition), FIELD(MuzzleFlashScale),
                FIELD(MuzzleFlashFadeSpeed), FIELD(MuzzleFlashDelay));
    type.Fields(FIELD(ShellPrefab), FIELD(ShellScale), FIELD(ShellEjectDirection), FIELD(ShellEjectPosition),
                FIELD(ShellEjectVelocity), FIELD(ShellEjectSpin), FIELD(ShellEjectDelay));
    type.Fields(FIELD(SoundFire), FIELD(SoundFireDelay), FIELD(SoundFirePitch));
    type.Methods(METHOD(TryFire));
}

bool rk_Shooter::TryFire() {
    if (!CanFire()) return false;
    Fire();
    return true;
}

void rk_Shooter::Fire() {
    // With a rate of 0.3, a shot at 10 seconds makes TryFire fail until 10.3. The -1 for an object
    // named kGrenadeId puts the next allowed time in the past, so it may fire again at once.
    DisableFiring(Object().Name() == kGrenadeId ? -1 : ProjectileFiringRate);
    const auto play_sound = [this] { rk_AudioUtility::PlaySound(Audio(), SoundFire, SoundFirePitch); };
    rk_Timer::NowOrIn(SoundFireDelay, {*this, play_sound});
    rk_Timer::NowOrIn(ProjectileSpawnDelay, {*this, [this] { SpawnProjectiles(); }});
    rk_Timer::NowOrIn(ShellEjectDelay, {*this, [this] { EjectShell(); }});
    rk_Timer::NowOrIn(MuzzleFlashDelay, {*this, [this] { ShowMuzzleFlash(); }});
    if (HaveFireMessage) Object().Root().SendMessage(FireMessage);
}

void rk_Shooter::SpawnProjectiles() {
    if (!ProjectilePrefab) return;
    // This is set before GetFirePosition is called, because the default function returns it. It is
    // read when the spawn delay is over, so a weapon that moved in the meantime fires from its new
    // place.
    FirePosition = SpawnPoint().Position();
    const Vec3 position = GetFirePosition();
    const Quat rotation = GetFireRotation();
    const int seed = GetFireSeed();
    for (int i = 1; i <= ProjectileCount; ++i) {
        SceneObject& projectile = *rk_Utility::Instantiate(ProjectilePrefab, position, rotation);
        // rk_Bullet casts at the end of the frame, so the source set here is known to it by then.
        projectile.SendMessage("SetSource", ProjectileSourceIsRoot ? &Root() : &GetTransform());
        projectile.GetTransform().SetLocalScale(Vec3::One() * ProjectileScale);
        // A seed of 7 turns three projectiles by the seeds 7, 14 and 21. Whoever supplies the same
        // seed, count and spread gets the same pattern.
        SpreadProjectile(projectile.GetTransform(), seed * i, ProjectileSpread);
    }
}

void rk_Shooter::EjectShell() {
    const Transform& weapon = GetTransform();
    SceneObject* shell =
        rk_Utility::Instantiate(ShellPrefab, weapon.TransformPoint(ShellEjectPosition), weapon.Rotation());
    if (!shell) return;
    shell->GetTransform().SetLocalScale(Vec3::One() * ShellScale);
    rk_Utility::Destroy(shell, kShellLifetime);
    if (auto* body = shell->GetComponent<platform::RigidBody>()) {
        // Normalizing leaves the speed to ShellEjectVelocity alone. The default direction is about
        // 1.43 long and would otherwise turn a speed of 2 into 2.86.
        body->SetVelocity(weapon.TransformDirection(ShellEjectDirection.Normalized()) * ShellEjectVelocity);
        body->SetAngularVelocity(weapon.Up() * ShellEjectSpin);
    }
}

void rk_Shooter::ShowMuzzleFlash() {
    if (!MuzzleFlashPrefab) return;
    // The flash is cloned at the first shot that needs it, as a child of the shooter, and used
    // again from then on. It takes the shooter's layer so that the same cameras draw it.
    if (!m_MuzzleFlash) {
        SceneObject& flash = platform::Clone(*MuzzleFlashPrefab, &Object());
        rk_Utility::SetLayerRecursively(flash, Object().Layer());
        m_MuzzleFlash = &flash.GetOrAddComponent<rk_MuzzleFlash>();
    }
    // Placed anew at each shot, so changes to the position and scale fields also reach a flash
    // that already exists.
    m_MuzzleFlash->GetTransform().SetLocalPosition(MuzzleFlashPosition);
    m_MuzzleFlash->GetTransform().SetLocalScale(MuzzleFlashScale);
    m_MuzzleFlash->Shoot(MuzzleFlashFadeSpeed);
}
