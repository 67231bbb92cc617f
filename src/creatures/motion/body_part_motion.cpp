/*
 * Turns one part of a creature, frame by frame, towards the active target of the creature at the
 * root of its hierarchy. Init has to run before Update, because both the rotation limits and the
 * resting posture are measured from the local rotation it records. With a usable target the part
 * turns in world space and is then held within the limits; otherwise it eases into the resting
 * posture, to which the limits are not applied.
 */
#include "creatures/motion/body_part_motion.h"

#include "creatures/behaviour/targets/target.h"
#include "creatures/core/components/creature_control.h"
#include "creatures/core/creature.h"
#include "framework/tools/math_tools.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void BodyPartMotionObject::Describe(platform::Type<BodyPartMotionObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(RotationSpeed), FIELD(RotationSpeedMaximum), FIELD(UseRotationLimits), FIELD(MinRotationLimits),
                FIELD(MaxRotationLimits), FIELD(RotationLimitsMaximum));
}

void BodyPartMotionObject::Copy(const BodyPartMotionObject* source) {
    if (!source) return;
    VornInfoDataObject::Copy(source);
    RotationSpeed = source->RotationSpeed;
    RotationSpeedMaximum = source->RotationSpeedMaximum;
    UseRotationLimits = source->UseRotationLimits;
    MinRotationLimits = source->MinRotationLimits;
    MaxRotationLimits = source->MaxRotationLimits;
    RotationLimitsMaximum = source->RotationLimitsMaximum;
}

void BodyPartMotionObject::Init(VornWorldBehaviour* component) {
    VornOwnerObject::Init(component);
    // A second Init for the same owner must not record again: by then the part may have been
    // turned, and that pose would become the new zero of the limits.
    if (!Owner() || Owner() == m_InitialRotationOwner) return;
    m_InitialRotationOwner = Owner();
    m_InitialRotation = OwnerTransform()->LocalRotation();
}

void BodyPartMotionObject::Update() {
    VornCreatureEntity* part = Enabled && OwnerComponent() ? OwnerComponent()->As<VornCreatureEntity>() : nullptr;
    if (!part) return;

    const VornCreatureControl* creature = part->RootEntity().As<VornCreatureControl>();
    TargetObject* target = creature ? creature->Creature().ActiveTarget() : nullptr;
    if (!target || !target->IsValidAndReady()) return Rest(part->GetTransform(), creature ? creature->Velocity().z : 0);

    TurnTowards(part->GetTransform(), target->TargetMovePosition());
    if (UseRotationLimits) KeepWithinLimits(part->GetTransform());
}

void BodyPartMotionObject::TurnTowards(Transform& part, Vec3 point) const {
    const Quat wanted = Quat::LookRotation((point - part.Position()).Normalized());
    // The step is a share of what is left, so the turn slows as it closes in: at speed 2 and a
    // frame of 0.02 s it covers 4% of the remaining angle.
    part.SetRotation(Slerp(part.Rotation(), wanted, platform::FrameTime() * RotationSpeed));
}

void BodyPartMotionObject::KeepWithinLimits(Transform& part) const {
    using platform::DeltaAngle;
    const Vec3 initial = m_InitialRotation.EulerAngles();
    const Vec3 local = part.LocalEulerAngles();
    // Euler angles wrap at 360, so the limits are applied to signed differences. From an initial
    // yaw of 350 to a local yaw of 20 the turn is 30; a maximum of 20 cuts it to 20, and 350 + 20
    // = 370 is the same as 10.
    const Vec3 turn{DeltaAngle(initial.x, local.x), DeltaAngle(initial.y, local.y), DeltaAngle(initial.z, local.z)};
    part.SetLocalEulerAngles(MathTools::ClampEuler(turn, MinRotationLimits, MaxRotationLimits) + initial);
}

void BodyPartMotionObject::Rest(Transform& part, float forward_speed) const {
    constexpr float kPitchAtRest = 90;
    constexpr float kPitchPerSpeed = 50;
    // Standing still gives a pitch of 90 degrees, and a forward speed of 0.5 gives 115. The yaw
    // stays the initial one.
    const Quat wanted =
        Quat::Euler(forward_speed * kPitchPerSpeed + kPitchAtRest, m_InitialRotation.EulerAngles().y, 0);
    part.SetLocalRotation(Slerp(part.LocalRotation(), wanted, platform::FrameTime() * RotationSpeed));
}

}  // namespace Vorn::Creatures::inline Objects
