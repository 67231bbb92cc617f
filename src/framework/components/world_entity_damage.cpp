// The sending side of the damage protocol.

#include "framework/components/world_entity.h"
#include "framework/damage_converter.h"
#include "framework/tools/math_tools.h"
#include "framework/world_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace Vorn::World {
namespace {

Vec3 PositionOfParty(const SceneObject& party) { return party.GetTransform().Position(); }

/// False when neither the hook nor an entity took the damage.
bool DeliverDirectly(const DamageDelivery& hit) {
    // The hook is asked first. If it takes the hit, no entity sees it, and `DirectOrMessage` sends
    // no message either.
    if (EntityDamageConverter::Offer(hit)) return true;
    VornWorldEntity* entity = VornWorldEntity::GetWorldEntity(hit.Target);
    if (!entity) return false;
    // The entity may sit above or below the target, so a missing point is replaced by the entity's
    // position and not the target's.
    const Vec3 point = hit.DamagePoint == Vec3::Zero() ? entity->GetTransform().Position() : hit.DamagePoint;
    const Vec3 to_attacker = PositionOfParty(*hit.Sender) - PositionOfParty(*hit.Target);
    entity->AddDamage(hit.Damage, to_attacker, point, &hit.Sender->GetTransform(), hit.Force);
    return true;
}

// Carries the amount alone; the attacker, the point and the force do not reach the handler.
void DeliverAsMessage(const DamageDelivery& hit) { hit.Target->SendMessageToParents(hit.MethodName, hit.Damage); }

// Single and blast hits both pass through here. A delivery needs two different parties, so a
// sender cannot damage itself.
void DeliverDamage(const DamageDelivery& hit) {
    if (!hit.Sender || !hit.Target || hit.Sender == hit.Target) return;
    switch (hit.TransferType) {
        case DamageTransferType::Direct: DeliverDirectly(hit); break;
        case DamageTransferType::Message: DeliverAsMessage(hit); break;
        case DamageTransferType::DirectOrMessage:
            if (!DeliverDirectly(hit)) DeliverAsMessage(hit);
            break;
        case DamageTransferType::DirectAndMessage:
            DeliverDirectly(hit);
            DeliverAsMessage(hit);
            break;
    }
}

// Forces do not move a kinematic body, so such a victim is pushed through its entity, as is one
// without a body. With neither a free body nor an entity, nothing is pushed.
void PushByBlast(const platform::Collider& collider, const DamageDelivery& hit, float radius) {
    if (platform::RigidBody* body = collider.AttachedBody(); body && !body->IsKinematic) {
        body->AddExplosionForce(hit.Force, hit.DamagePoint, radius);
    } else if (VornWorldEntity* entity = VornWorldEntity::GetWorldEntity(hit.Target)) {
        entity->ApplyImpact(PositionOfParty(*hit.Target) - hit.DamagePoint, hit.Force);
    }
}

/// Hits each collider on its own, so an entity with several takes several hits. Those on the sender's and the
/// target's children count too.
void SpreadBlast(const DamageDelivery& blast, float radius) {
    if (radius <= 0) return;
    const platform::TriggerMode triggers = WorldManager::TriggerInteraction();
    for (platform::Collider* collider : OverlapSphere(blast.DamagePoint, radius, platform::kAllLayers, triggers)) {
        SceneObject* victim = &collider->Object();
        // An earlier hit in this loop may have destroyed the collider. The target is left out
        // because `SendDamage` hits it in full afterwards.
        if (collider->IsExpired() || victim == blast.Sender || victim == blast.Target) continue;

        // Measured to the victim's pivot, not to the collider's surface. With a radius of 10 and a
        // distance of 4 the falloff is 0.6, so 50 damage becomes 30.
        const float falloff =
            1 - MathTools::Normalize(Distance(blast.DamagePoint, PositionOfParty(*victim)), 0, radius);
        // A fresh copy for each victim; scaling `blast` itself would carry one victim's falloff
        // over to the next.
        DamageDelivery hit = blast;
        hit.Target = victim;
        hit.Damage *= falloff;
        hit.Force *= falloff;
        // The push comes before the damage, which may remove the victim.
        PushByBlast(*collider, hit, radius);
        DeliverDamage(hit);
    }
}

void PushAwayFromSender(const DamageDelivery& hit) {
    const Vec3 direction = (PositionOfParty(*hit.Target) - PositionOfParty(*hit.Sender)).Normalized();
    // Only a body on the target itself counts here, whereas a blast takes the one that the
    // collider is attached to.
    if (auto* body = hit.Target->GetComponent<platform::RigidBody>(); body && !body->IsKinematic) {
        body->AddForce(direction * hit.Force);
    } else if (VornWorldEntity* entity = VornWorldEntity::GetWorldEntity(hit.Target)) {
        entity->ApplyImpact(direction, hit.Force);
    }
}

}  // namespace

void VornWorldEntity::SendDamage(SceneObject* sender, SceneObject* target, DamageTransferType transfer_type,
                                 float damage, std::string_view method_name, DamageForceType force_type, float force,
                                 float radius) {
    if (!sender) return;
    const Transform& muzzle = sender->GetTransform();
    // The ray may meet something other than the target. Only the point is taken from it; the
    // damage still goes to `target`.
    const auto aimed_at = Raycast(muzzle.Position(), muzzle.Forward(), platform::kInfinity, platform::kAllLayers,
                                  WorldManager::TriggerInteraction());
    const Vec3 point = aimed_at ? aimed_at->Point : PositionOfParty(target ? *target : *sender);
    SendDamage(sender, target, transfer_type, damage, method_name, point, force_type, force, radius);
}

void VornWorldEntity::SendDamage(SceneObject* sender, SceneObject* target, DamageTransferType transfer_type,
                                 float damage, std::string_view method_name, const Vec3& damage_point,
                                 DamageForceType force_type, float force, float radius) {
    if (!sender) return;
    // Has to happen before `hit` is filled, since that copies the type.
    if (!target) force_type = DamageForceType::Explosion;
    DamageDelivery hit{sender, target, transfer_type, damage, method_name, damage_point, force_type, force};

    if (force_type == DamageForceType::Explosion) {
        // Only a blast needs a real centre here. For other types a zero point is kept, and
        // `DeliverDirectly` puts the entity's position in its place.
        if (hit.DamagePoint == Vec3::Zero()) hit.DamagePoint = PositionOfParty(target ? *target : *sender);
        SpreadBlast(hit, radius);
    }
    if (!target) return;
    // The target of an explosion is pushed too, but straight away from the sender and not from the
    // centre of the blast.
    if (force_type != DamageForceType::None) PushAwayFromSender(hit);
    DeliverDamage(hit);
}

void VornWorldEntity::SendTargetDamage(SceneObject* sender, SceneObject* target, DamageTransferType transfer_type,
                                       float damage, std::string_view method_name, const Vec3& damage_point,
                                       DamageForceType force_type, float force) {
    // The force is only passed along as a value for the hook and the entity.
    DeliverDamage({sender, target, transfer_type, damage, method_name, damage_point, force_type, force});
}

}  // namespace Vorn::World
