#pragma once

#include <string>

#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures {

inline namespace EnumTypes {

enum class RangedWeaponAmmunitionType {
    Simulated,            ///< Damage without a projectile.
    Projectile,           ///< Appears in the target and sticks there.
    BallisticProjectile,  ///< Flies from the muzzle.
};

}  // namespace EnumTypes

inline namespace Objects {

/// What a shot delivers. `Copy` takes the info fields only.
class RangedWeaponAmmunitionDataObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<RangedWeaponAmmunitionDataObject>& type);

    RangedWeaponAmmunitionDataObject() = default;
    explicit RangedWeaponAmmunitionDataObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
    explicit RangedWeaponAmmunitionDataObject(const RangedWeaponAmmunitionDataObject* source)
        : VornOwnerObject(source) {}

    RangedWeaponAmmunitionType Type = RangedWeaponAmmunitionType::Simulated;

    // A simulated hit. A projectile brings an impact of its own.
    DamageTransferType ImpactType = DamageTransferType::Direct;
    std::string MethodName = "ApplyDamage";
    float MethodDamage = 10;
    float MethodDamageMaximum = 100;
    DamageForceType ForceType = DamageForceType::None;
    float ForceMin = 1000;
    float ForceMax = 1000;
    float ForceMaximum = 5000;
    float ExplosionRadius = 5;
    float ExplosionRadiusMaximum = 5;

    Ref<SceneObject> Projectile;  ///< A template.
    float ProjectileScale = 1;
    float ProjectileMuzzleVelocity = 1000;  ///< A force, which acts for one physics step.
    float ProjectileMuzzleVelocityMaximum = 1000;
    Ref<SceneObject> ProjectileSpawnPoint;
};

/// Ammunition that can be fired.
class RangedWeaponAmmunitionObject : public RangedWeaponAmmunitionDataObject {
public:
    using RangedWeaponAmmunitionDataObject::RangedWeaponAmmunitionDataObject;

    void Fire(Transform* target);

private:
    void SimulateHit(SceneObject* target) const;
    void StickProjectile(SceneObject* target) const;
    Vec3 StickingPoint(const SceneObject* target) const;
    void LaunchProjectile() const;
    SceneObject* MakeProjectile(const Vec3& position, const Quat& rotation) const;
};

}  // namespace Objects
}  // namespace Vorn::Creatures
