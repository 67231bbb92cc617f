/*
 * Works out how fast a creature should move and turn under its current move, and keeps orbit state
 * from leaking into other kinds of move. GetVelocity and GetYawSpeed only read the settings and
 * change nothing. Forward speed may follow the target's speed, and the automatic yaw speed falls
 * as the forward speed rises.
 */
#include "creatures/motion/current_move.h"

#include "creatures/behaviour/targets/target.h"
#include "creatures/core/components/creature_control.h"
#include "creatures/core/creature.h"
#include "creatures/motion/move_object.h"

namespace Vorn::Creatures::inline Objects {
namespace {

float SpeedOfTarget(const VornCreatureControl* control) {
    TargetObject* target = control ? control->Creature().Move().CurrentTarget() : nullptr;
    return target ? target->TargetSpeed() : 0;
}

}  // namespace

void CurrentMoveDataObject::SetType(MoveType type) {
    // Setting ORBIT again leaves a running orbit alone; any other type clears it, so the next
    // orbit starts from radius 0 and in the positive direction.
    if (type != MoveType::ORBIT) {
        m_OrbitComplete = false;
        OrbitRadius = 0;
        OrbitAngle = 0;
        OrbitDegrees = kOrbitStep;
    }
    Type = type;
}

Vec3 CurrentMoveDataObject::GetVelocity(const VornCreatureControl* control, Vec3 current_velocity) const {
    const MoveMotionObject& motion = Motion();
    const float multiplier = motion.VelocityMultiplier();
    const float target_speed = motion.UseTargetVelocity ? SpeedOfTarget(control) : 0;
    // The multiplier applies to the target's speed if there is one, and the own velocity is then
    // added unscaled: target 3, multiplier 0.2 and own 1 give 4.6. Without a moving target, own 4
    // gives 4.8.
    float forward = target_speed > 0 ? target_speed + target_speed * multiplier + motion.Velocity.z
                                     : motion.Velocity.z + motion.Velocity.z * multiplier;

    const bool has_inertia = motion.UseAdvancedVelocity && motion.Inertia > 0;
    // Inertia only delays speeding up; slowing down takes effect at once. From 2 towards 4 with an
    // inertia of 0.25 the result is 2.5.
    if (has_inertia && current_velocity.z < forward)
        forward = platform::LerpUnclamped(current_velocity.z, forward, motion.Inertia);
    return {current_velocity.x, Altitude().Enabled ? motion.Velocity.y : 0, forward};
}

float CurrentMoveDataObject::GetYawSpeed(const VornCreatureControl* /*control*/) const {
    const MoveMotionObject& motion = Motion();
    if (!motion.UseAutomaticAngularVelocity) return motion.AngularVelocity.y;
    if (motion.Velocity.z == 0) return motion.AngularVelocityMaximum.y;

    const float top_speed = motion.VelocityMaximum.z;
    // A maximum of 0 counts as full pace, which avoids dividing by zero.
    const float pace = top_speed == 0 ? 1 : platform::Clamp(std::abs(motion.Velocity.z), 0, top_speed) / top_speed;
    // At 3 of a maximum of 4 the pace is 0.75, so the yaw speed is 0.25 squared, or 6.25% of its
    // maximum. The floor of 0.1 leaves 1% at full pace, so the creature can still turn.
    return platform::Square(platform::Clamp(1 - pace, 0.1f, 1)) * motion.AngularVelocityMaximum.y;
}

}  // namespace Vorn::Creatures::inline Objects
