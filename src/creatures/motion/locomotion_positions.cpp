/*
 * Works out where the creature should head: away from its target, past it, around it, by way of a
 * detour, or to a random point. The target-based methods fall back to the owner's position when
 * there is no target, which means staying put. ModulateMovePosition cuts a far position down to
 * one leg and puts the result on the ground. Orbit radius, angle and direction live in the current
 * move, so each orbit call carries on from the last.
 */
#include <algorithm>

#include "creatures/behaviour/targets/target.h"
#include "creatures/motion/locomotion.h"
#include "framework/debug.h"
#include "framework/tools/position_tools.h"

namespace Vorn::Creatures::inline Objects {

const Transform* LocomotionObject::TargetTransform() const {
    return Owner() && CurrentTarget() ? CurrentTarget()->TargetTransform() : nullptr;
}

Vec3 LocomotionObject::GetEscapePosition() {
    const Transform* threat = TargetTransform();
    if (!threat) return OwnerPosition();

    const MoveEscapeObject& escape = CurrentMove().Escape();
    m_HasEscapePosition = true;
    m_TargetRelatedDirectionAngle = PositionTools::GetSignedDirectionAngle(threat, OwnerPosition());
    m_EscapeAngle = PositionTools::GetNormalizedVectorAngle(OwnerPosition() - threat->Position()) +
                    platform::Rng().Range(-escape.RandomEscapeAngle, escape.RandomEscapeAngle);
    // Measured from the threat, not from the creature: a selection range of 10 and an escape
    // distance of 5 give a point 15 away from the threat.
    const float safe_distance = CurrentTarget()->Selectors().SelectionRange + escape.EscapeDistance;
    m_EscapeMovePosition = PositionTools::GetPositionByAngleAndRadius(threat->Position(), m_EscapeAngle, safe_distance);
    return m_EscapeMovePosition;
}

Vec3 LocomotionObject::GetAvoidPosition() {
    const Transform* target = TargetTransform();
    if (!target) return OwnerPosition();

    m_HasAvoidPosition = true;
    m_TargetRelatedDirectionAngle = PositionTools::GetSignedDirectionAngle(target, OwnerPosition());
    m_CreatureRelatedDirectionAngle = PositionTools::GetSignedDirectionAngle(OwnerTransform(), target->Position());
    // The sign picks the side along the target's own right. When the two face each other and the
    // target is to the creature's right, this leads to the creature's left, away from the target.
    const float offset = CurrentMove().Avoid().AvoidDistance * platform::Sign(m_CreatureRelatedDirectionAngle);
    m_AvoidMovePosition = target->Position() + target->Right() * offset;
    VornDebug::DrawLine(target->Position(), m_AvoidMovePosition, Color::Green());
    return m_AvoidMovePosition;
}

Vec3 LocomotionObject::GetOrbitPosition() {
    if (!TargetTransform()) return OwnerPosition();

    CurrentMoveDataObject& move = CurrentMove();
    const Vec3 centre = CurrentTarget()->TargetMovePosition();
    // A zero radius marks an orbit that has not begun. The angle starts from where the creature
    // stands, so it joins the circle on its own side.
    if (move.OrbitRadius == 0) {
        move.OrbitRadius = move.Orbit().Radius;
        move.OrbitAngle = PositionTools::GetNormalizedVectorAngle(OwnerPosition() - centre);
        if (platform::Rng().Range(0, 2) == 1) move.OrbitDegrees = -move.OrbitDegrees;
    }
    ShiftOrbitRadius();
    move.OrbitAngle += move.OrbitDegrees;
    if (move.OrbitAngle > 360) move.OrbitAngle -= 360;
    return PositionTools::GetPositionByAngleAndRadius(centre, move.OrbitAngle, move.OrbitRadius);
}

void LocomotionObject::ShiftOrbitRadius() {
    CurrentMoveDataObject& move = CurrentMove();
    const MoveOrbitObject& orbit = move.Orbit();
    const bool widens = orbit.RadiusShift > 0 && move.OrbitRadius < orbit.MaxDistance;
    const bool narrows = orbit.RadiusShift < 0 && move.OrbitRadius > orbit.MinDistance;
    // With a shift of -1, a radius of 5 and a minimum of 3, the circle tightens for about two
    // seconds and is then complete. A shift of 0 is complete at once. Only the radius stops
    // changing; GetOrbitPosition keeps turning.
    move.SetOrbitComplete(!widens && !narrows);
    if (move.OrbitComplete()) return;

    // A maximum of 0 means no upper limit here; used as a bound, it would collapse a narrowing
    // orbit.
    const float widest = orbit.MaxDistance > 0 ? orbit.MaxDistance : platform::kInfinity;
    move.OrbitRadius =
        platform::Clamp(move.OrbitRadius + orbit.RadiusShift * platform::FrameTime(), orbit.MinDistance, widest);
}

Vec3 LocomotionObject::GetDetourPosition() {
    if (!TargetTransform()) return OwnerPosition();
    // The flag is not cleared here, so moving away from the detour again does not send the
    // creature back to it.
    if (DetourPositionReached()) m_DetourComplete = true;
    return m_DetourComplete ? CurrentTarget()->TargetMovePosition() : CurrentMove().Detour().Position;
}

Vec3 LocomotionObject::GetRandomPosition() const {
    return PositionTools::GetRandomPosition(OwnerPosition(), CurrentMove().GetMoveSegmentLength());
}

Vec3 LocomotionObject::ModulateMovePosition(Vec3 owner_position, Vec3 desired) {
    constexpr float kLeastShareOfTheWay = 0.1f;
    const MoveDataObject& move = CurrentMove();
    if (move.SegmentLength > 0) {
        const float distance = Distance(owner_position, desired);
        const float leg = move.GetMoveSegmentLength();
        // A position within half a leg is kept. For a leg of 5, a distance of 20 gives a share of
        // 0.25, or 5 units, while at 100 the share of 0.05 is raised to 0.1, or 10 units.
        if (distance > 0 && distance > leg / 2) {
            desired = Lerp(owner_position, desired, std::max(leg / distance, kLeastShareOfTheWay));
            const Vec3 right = Cross(Vec3::Up(), desired - owner_position).Normalized();
            if (move.DeviationLength > 0) desired += right * move.GetMoveDeviationVariance();
        }
    }
    return desired.WithY(GetGroundLevelByPosition(desired));
}

}  // namespace Vorn::Creatures::inline Objects
