#pragma once

#include <functional>
#include <string>

#include "game/play/kit/core/audio_utility.h"
#include "game/play/kit/core/component.h"

class rk_MuzzleFlash;

/// Fires projectiles at a limited rate, with a sound, a muzzle flash and a shell. Times are seconds; positions and
/// directions are in the shooter's own space.
class rk_Shooter : public rk_Component {
public:
    static void Describe(platform::Type<rk_Shooter>& type);

    Ref<SceneObject> ProjectilePrefab;
    Ref<Transform> ProjectileSpawnPoint;  ///< The shooter itself, unless set.
    float ProjectileScale = 1;
    float ProjectileFiringRate = 0.3f;  ///< The time between shots.
    float ProjectileSpawnDelay = 0;
    int ProjectileCount = 1;
    float ProjectileSpread = 0;  ///< Degrees.
    bool ProjectileSourceIsRoot = true;
    bool HaveFireMessage = false;
    std::string FireMessage;  ///< Sent to the root object with each shot.

    Ref<SceneObject> MuzzleFlashPrefab;
    Vec3 MuzzleFlashPosition;
    Vec3 MuzzleFlashScale = Vec3::One();
    float MuzzleFlashFadeSpeed = 0.3f;
    float MuzzleFlashDelay = 0;

    Ref<SceneObject> ShellPrefab;
    float ShellScale = 1;
    Vec3 ShellEjectDirection{1, 1, 0.2f};
    Vec3 ShellEjectPosition;
    float ShellEjectVelocity = 2;
    float ShellEjectSpin = 15;  ///< Radians a second.
    float ShellEjectDelay = 0;

    rk_AudioUtility::Sound SoundFire;
    float SoundFireDelay = 0;
    Vec2 SoundFirePitch = Vec2::One();

    Vec3 FirePosition;  ///< In the world: where the spawn point was at the last shot.
    std::function<Vec3()> GetFirePosition = [this] { return FirePosition; };
    std::function<Quat()> GetFireRotation = [this] { return SpawnPoint().Rotation(); };
    std::function<int()> GetFireSeed = [] { return platform::Rng().Range(0, kSeedCount); };

    bool CanFire() const { return platform::GameTime() >= m_NextAllowedFireTime; }
    bool TryFire();
    void DisableFiring(float seconds = kUntilEnabled) { m_NextAllowedFireTime = platform::GameTime() + seconds; }
    void EnableFiring() { DisableFiring(0); }

protected:
    virtual void Fire();
    virtual void ShowMuzzleFlash();

    const Transform& SpawnPoint() const { return ProjectileSpawnPoint ? *ProjectileSpawnPoint : GetTransform(); }

private:
    static constexpr int kSeedCount = 100;
    static constexpr float kUntilEnabled = 10'000'000;

    void SpawnProjectiles();
    void EjectShell();

    float m_NextAllowedFireTime = 0;
    Ref<rk_MuzzleFlash> m_MuzzleFlash;
};
