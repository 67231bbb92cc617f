/*
 * Delivers a single shot in the way that `Type` selects: as damage sent straight to the target, as
 * a projectile put where it strikes, or as one pushed off from the muzzle. `Fire` reduces the
 * target's transform to its object and hands over to one private method. The two ways that need a
 * projectile share `MakeProjectile`, which can return null, so both check its result first.
 */
#include "creatures/core/weapons/ammunition.h"

#include "creatures/core/weapons/aim_ray.h"
#include "creatures/core/weapons/weapon.h"
#include "framework/tools/system_tools.h"
#include "framework/world_manager.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void RangedWeaponAmmunitionDataObject::Describe(platform::Type<RangedWeaponAmmunitionDataObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(Type), FIELD(ImpactType), FIELD(MethodName), FIELD(MethodDamage), FIELD(MethodDamageMaximum));
    type.Fields(FIELD(ForceType), FIELD(ForceMin), FIELD(ForceMax), FIELD(ForceMaximum), FIELD(ExplosionRadius),
                FIELD(ExplosionRadiusMaximum));
    type.Fields(FIELD(Projectile), FIELD(ProjectileScale), FIELD(ProjectileMuzzleVelocity),
                FIELD(ProjectileMuzzleVelocityMaximum), FIELD(ProjectileSpawnPoint));
}

void RangedWeaponAmmunitionObject::Fire(Transform* target) {
    SceneObject* victim = target ? &target->Object() : nullptr;
    // Without a target, a simulated hit does nothing and a sticking projectile is still made; a
    // launched one ignores the target in any case.
    switch (Type) {
        case RangedWeaponAmmunitionType::Simulated: return SimulateHit(victim);
        case RangedWeaponAmmunitionType::Projectile: return StickProjectile(victim);
        case RangedWeaponAmmunitionType::BallisticProjectile: return LaunchProjectile();
    }
}

void RangedWeaponAmmunitionObject::SimulateHit(SceneObject* target) const {
    if (!target) return;
    const float force = platform::Rng().Range(ForceMin, ForceMax);
    VornWorldEntity::SendDamage(Owner(), target, ImpactType, MethodDamage, MethodName, ForceType, force,
                                ExplosionRadius);
}

void RangedWeaponAmmunitionObject::StickProjectile(SceneObject* target) const {
    const Vec3 point = StickingPoint(target);
    const Ref<SceneObject> projectile = MakeProjectile(point, Quat::Identity());
    if (!projectile) return;
    // With colliders off and the body frozen, physics cannot push the projectile away from where
    // it was put.
    SystemTools::EnableColliders(&projectile->GetTransform(), false);
    SystemTools::FreezeBody(*projectile, true);

    // An item spares its own hierarchy, so it has to hit before it sticks. The hit may destroy either side.
    const Ref<SceneObject> struck = target;
    if (auto* item = projectile->GetComponent<VornCreatureProjectile>()) item->Hit(target, point);
    // Checked again because the hit may have destroyed the projectile; `struck` is a `Ref` for the
    // same reason.
    if (projectile) projectile->SetParent(struck);
}

// Whatever the muzzle faces only decides where the projectile appears: it hits the target all the same.
Vec3 RangedWeaponAmmunitionObject::StickingPoint(const SceneObject* target) const {
    // A spawn point whose ray meets nothing falls through to the target's own position, just as a
    // missing one does.
    if (ProjectileSpawnPoint) {
        if (const auto hit = CastAimRay(ProjectileSpawnPoint->GetTransform())) return hit->Point;
    }
    return target ? target->GetTransform().Position() : Vec3::Zero();
}

void RangedWeaponAmmunitionObject::LaunchProjectile() const {
    const Transform* muzzle = ProjectileSpawnPoint ? &ProjectileSpawnPoint->GetTransform() : OwnerTransform();
    if (!muzzle) return;
    const SceneObject* projectile = MakeProjectile(muzzle->Position(), muzzle->Rotation());
    if (!projectile) return;
    // Without a rigid body the projectile gets no push. With a physics step of 0.02 seconds, the
    // default 1000 gives a mass of 1 a speed of about 20.
    if (auto* body = projectile->GetComponent<platform::RigidBody>())
        body->AddForce(muzzle->Forward() * ProjectileMuzzleVelocity);
}

SceneObject* RangedWeaponAmmunitionObject::MakeProjectile(const Vec3& position, const Quat& rotation) const {
    SceneObject* projectile = WorldManager::Instantiate(Projectile, position, rotation);
    if (!projectile) return nullptr;
    projectile->SetName(Projectile->Name());
    // Replaces the template's scale instead of multiplying it: a template scaled to 2 appears at 1
    // by default.
    projectile->GetTransform().SetLocalScale(Vec3::One() * ProjectileScale);
    return projectile;
}

}  // namespace Vorn::Creatures::inline Objects
