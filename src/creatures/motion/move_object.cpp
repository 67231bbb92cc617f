/*
 * Turns a target and a behaviour rule into one frame of motion. `Update` adopts the rule's
 * settings, chooses a move position, then a rotation that depends on it, and lets `Move` offer the
 * step to the drivers, which ease the creature toward both through the step stages. Results are
 * kept in members, as the answer when a stage cannot run and as the starting point of the next
 * frame. Event handlers run between the stages and can change a position or take away the target,
 * which is why the stages test `CanStep` again.
 */
#include "creatures/motion/move_object.h"

#include <algorithm>

#include "creatures/behaviour/modes/behaviour_rule.h"
#include "creatures/behaviour/targets/target.h"
#include "framework/tools/position_tools.h"
#include "platform/navigation/navigation.h"

namespace Vorn::Creatures::inline Objects {

void MoveObject::Update(TargetObject* target, TargetObject* home, BehaviourModeRuleObject* rule) {
    if (!target || !rule || !Owner() || !target->IsValidAndReady()) {
        // With the target cleared, `CanStep` is false, so stages called on their own leave their
        // results as they were.
        SetCurrentTarget(nullptr);
        SetCurrentBehaviourModeRule(nullptr);
        return;
    }

    SetHomeTarget(home);
    SetCurrentTarget(target);
    AdoptRule(*rule);
    // Raised before the move position is chosen, so what a handler changes about the target can
    // still count in this frame.
    if (TargetMovePositionReached()) OnTargetMovePositionReached(Owner(), target);

    // Only a jump outlasts a frame, and only for as long as the creature is on its link.
    if (!IsJumping() || !IsOnManualLink()) m_ActionStatus = ActionStatusType::IsUndefined;
    m_LastMovePosition = m_MovePosition;
    m_LastMoveRotation = m_MoveRotation;
    m_MovePosition = GetMovePosition();
    m_MoveRotation = GetMoveRotation();
    Move();
}

// Works on the creature's own copies of the rule's body and move, so the defaults are filled into
// the copies and the rule keeps its settings.
void MoveObject::AdoptRule(BehaviourModeRuleObject& rule) {
    SetCurrentBehaviourModeRule(&rule);
    CurrentBody().Copy(&rule.Body());
    if (CurrentBody().Type == BodyOrientationType::DEFAULT) CurrentBody().CopyDefault(&DefaultBody);
    CurrentMoveDataObject& move = CurrentMove();
    move.Copy(&rule.Move());
    if (move.Type == MoveType::DEFAULT) move.CopyDefault(&DefaultMove);
    // Has to follow the defaults, since `CopyDefault` may just have replaced the move's stopping
    // distance.
    UpdateDesiredStoppingDistance();

    if (rule.MoveRequired()) {
        // The velocity of the frame before goes in and the new one replaces it; after a rule that
        // stood still, that is zero.
        m_DesiredVelocity = move.GetVelocity(Controller(), m_DesiredVelocity);
        m_DesiredAngularVelocity.y = move.GetYawSpeed(Controller());
    } else {
        m_DesiredVelocity = m_DesiredAngularVelocity = Vec3::Zero();
    }
    m_RootMotionRequestedByRule = rule.UseRootMotion();
    m_RuleAnimationEnabled = rule.Animation().IsValid();

    m_HasDetour = move.Type == MoveType::DETOUR;
    // The detour and escape states last only while the move keeps that type. Dropping them here
    // makes a later detour or escape start afresh instead of taking up an old result.
    if (!m_HasDetour) m_DetourComplete = false;
    if (move.Type != MoveType::ESCAPE) m_HasEscapePosition = false;
}

Vec3 MoveObject::GetMovePosition() {
    if (!CanStep()) return m_MovePosition;
    // The desired position is kept from frame to frame until an update is required. The scans and
    // the handler below change only a copy of it, so their corrections start from the same goal
    // each time and do not add up.
    if (MovePositionUpdateRequired()) m_DesiredMovePosition = ChooseDesiredMovePosition();

    Vec3 position = m_DesiredMovePosition;
    if (GroundCheck == GroundCheckType::RAYCAST) {
        position = GroundAvoidance().Scan(OwnerTransform(), position, GroundLayerMask(), WaterLayerMask(),
                                          AutoVerticalRaycastOffset());
    }
    if (ObstacleCheck == ObstacleCheckType::BASIC) {
        // Starts from the ground scan's result, so the obstacle scan has the last word before the
        // handler.
        position = ObstacleAvoidance().Scan(OwnerTransform(), position, ObstacleLayerMask(), DesiredStoppingDistance(),
                                            m_DesiredVelocity.z);
    }
    OnUpdateMovePosition(Owner(), OwnerPosition(), position);
    m_MovePosition = position;
    MeasureCourse();
    return m_MovePosition;
}

Vec3 MoveObject::ChooseDesiredMovePosition() {
    Vec3 desired = ModulateMovePosition(OwnerPosition(), DestinationOfMove());
    // When `m_OutOfArea` is set and not allowed, the choice is made again toward the home target,
    // or toward the world origin if there is no home.
    if (m_OutOfArea && !AllowOutOfArea) {
        desired =
            ModulateMovePosition(OwnerPosition(), HomeTarget() ? HomeTarget()->TargetMovePosition() : Vec3::Zero());
    }
    return UseNavMeshSamplePosition && UseNavMeshAgent() ? KeepOnNavMesh(desired) : desired;
}

Vec3 MoveObject::DestinationOfMove() {
    switch (CurrentMove().Type) {
        case MoveType::ESCAPE: return GetEscapePosition();
        case MoveType::AVOID: return GetAvoidPosition();
        case MoveType::ORBIT: return GetOrbitPosition();
        case MoveType::DETOUR: return GetDetourPosition();
        case MoveType::RANDOM: return GetRandomPosition();
        // `DEFAULT` and `CUSTOM` both end up here and head straight for the target.
        default: return CurrentTarget()->TargetMovePosition();
    }
}

// A position within one unit of the mesh is returned as it is, not snapped to it. Otherwise the
// mesh is searched around the target's centre, within its random range or 5 units. A point found
// there is also written back to the target, so that later choices start from a place on the mesh;
// if none is found, the desired position stands.
Vec3 MoveObject::KeepOnNavMesh(Vec3 desired) {
    constexpr float kNearEnoughToMesh = 1;
    constexpr float kDefaultSearchRange = 5;
    auto& navigation = platform::Engine::State<platform::Navigation>();
    if (navigation.SamplePosition(desired, kNearEnoughToMesh)) return desired;

    TargetObject& target = *CurrentTarget();
    const float range = target.Move().RandomRange > 0 ? target.Move().RandomRange : kDefaultSearchRange;
    const std::optional<Vec3> on_mesh = navigation.SamplePosition(target.TargetTransformPosition(), range);
    if (on_mesh) target.SetTargetMovePosition(*on_mesh);
    return on_mesh.value_or(desired);
}

void MoveObject::MeasureCourse() {
    constexpr float kAngularSmoothing = 0.1f;
    m_MoveSpeed = m_DesiredVelocity.z;
    m_MoveDirection = PositionTools::GetDirectionAngleByPosition(OwnerTransform(), m_MovePosition) * 180;
    // Less than one degree off course counts as straight ahead, which keeps the turning speed from
    // flickering around zero.
    m_MoveAngularSpeedRaw = std::abs(m_MoveDirection) < 1 ? 0 : m_MoveDirection * m_DesiredAngularVelocity.y;
    // Each call closes a tenth of the gap. At 30 degrees off course and a yaw speed of 2 the raw
    // value is 60, so from rest the smoothed one goes to 6 and then to 11.4.
    m_MoveAngularSpeed =
        platform::Clamp(platform::Lerp(m_MoveAngularSpeed, m_MoveAngularSpeedRaw, kAngularSmoothing), -180, 180);
}

Quat MoveObject::GetMoveRotation() {
    if (!CanStep()) return m_MoveRotation;

    Quat rotation = OwnerTransform()->Rotation();
    if (CurrentMove().ViewingDirection != ViewingDirectionType::NONE) {
        const Vec3 look = ViewPoint() - OwnerPosition();
        // A creature standing exactly on its view point has no direction to look in and keeps its
        // present yaw.
        const float yaw = look == Vec3::Zero() ? rotation.EulerAngles().y : PositionTools::GetVectorAngleInDegree(look);
        // Built from the yaw alone, so pitch and roll are dropped here; `HandleGroundOrientation`
        // gets an upright rotation to work from.
        rotation = Quat::AngleAxis(yaw, Vec3::Up());
    }
    return HandleGroundOrientation(rotation);
}

Vec3 MoveObject::ViewPoint() const {
    switch (CurrentMove().ViewingDirection) {
        case ViewingDirectionType::OFFSET: return CurrentTarget()->TargetOffsetPosition();
        case ViewingDirectionType::MOVE: return CurrentTarget()->TargetMovePosition();
        case ViewingDirectionType::CENTER: return CurrentTarget()->TargetTransformPosition();
        case ViewingDirectionType::POSITION: return CurrentMove().ViewingDirectionPosition;
        // This is the creature's own move position, which can differ from the target's used for
        // `MOVE`, for instance on a detour or around an obstacle.
        default: return m_MovePosition.WithY(OwnerPosition().y);
    }
}

Quat MoveObject::HandleStepRotation() {
    if (!CanStep()) return m_MoveStepRotation;

    const Quat current = OwnerTransform()->Rotation();
    // Must be set before `FinalYawSpeed`, which reads it.
    m_MoveCourseDeviation = PositionTools::CourseDeviation(current, m_MoveRotation);
    m_FinalAngularVelocity.y = FinalYawSpeed();
    // The yaw speed acts as a share of the remaining turn: 3 in a frame of 0.02 seconds covers 6
    // percent of it, so the turn slows as it nears its end.
    Quat rotation = Slerp(current, m_MoveRotation, m_FinalAngularVelocity.y * platform::FrameTime());
    OnUpdateStepRotation(Owner(), current, rotation);
    m_LastMoveStepRotation = std::exchange(m_MoveStepRotation, rotation);
    return rotation;
}

float MoveObject::FinalYawSpeed() const {
    const float distance = PositionTools::GetOverGroundDistance(m_MovePosition, OwnerPosition());
    const float speed = m_DesiredVelocity.z;
    const float yaw_speed = m_DesiredAngularVelocity.y;
    // A creature closer to its goal than its speed, and turning more slowly than it moves, could
    // run rings around the goal: a distance of 1, a speed of 4 and a yaw speed of 2, say. It then
    // gets the computed yaw speed even without automatic turning.
    const bool would_circle = distance < speed && yaw_speed < speed;
    if (!CurrentMove().Motion().UseAutomaticAngularVelocity && !would_circle) return yaw_speed;

    // Urgency rises to 1 once the goal is no farther than the speed; the test for 0 avoids a
    // division by zero. At a distance of 8, a speed of 4 and 90 degrees off course, the value
    // aimed for is 90 * 0.5 = 45. Alignment is 0.5, so a frame of 0.02 seconds closes 0.005 of the
    // gap, from 0 to 0.225. The result builds up over frames in `m_FinalAngularVelocity`.
    const float urgency = distance == 0 ? 1 : std::min(std::max(speed, 0.1f), distance) / distance;
    const float alignment = 1 - platform::Clamp(m_MoveCourseDeviation, 0, 180) / 180;
    return platform::Lerp(m_FinalAngularVelocity.y, m_MoveCourseDeviation * urgency,
                          platform::FrameTime() * platform::Square(alignment));
}

Vec3 MoveObject::HandleStepPosition() {
    if (!CanStep()) return m_MoveStepPosition;

    const bool is_too_near = CurrentTarget()->Move().StoppingDistanceZoneRestricted && TargetMovePositionReached();
    Vec3 position = is_too_near ? EdgeOfStoppingZone() : Advance();
    OnUpdateStepPosition(Owner(), OwnerPosition(), position);
    m_LastMoveStepPosition = std::exchange(m_MoveStepPosition, position);
    return position;
}

// Keeps the creature's bearing from the target and its height, and changes only the distance. One
// standing 1 unit east of a target with a stopping distance of 3 gets the point 3 units east,
// regardless of speed and frame time.
Vec3 MoveObject::EdgeOfStoppingZone() const {
    const Vec3 centre = CurrentTarget()->TargetMovePosition();
    const float bearing = PositionTools::GetNormalizedVectorAngle(OwnerPosition() - centre);
    return PositionTools::GetPositionByAngleAndRadius(centre, bearing, CurrentTarget()->Move().StoppingDistance)
        .WithY(OwnerPosition().y);
}

Vec3 MoveObject::Advance() {
    const Transform& transform = *OwnerTransform();
    const Vec3 position = transform.Position();
    // Within one unit of the move position, the speed falls with the fourth power of the distance.
    const float distance_squared = (m_MovePosition - position).WithY(0).LengthSquared();
    // Half a unit away the factor is 0.25 squared, or 0.0625; from one unit on it is held at 1.
    // Height differences do not count.
    m_FinalMoveVelocity = m_DesiredVelocity * std::min(1.0f, platform::Square(distance_squared));

    // A glider keeps its height here, however it is pitched: climbing is left to the glide.
    const Vec3 velocity = CurrentBody().Type == BodyOrientationType::GLIDER
                              ? transform.TransformDirection(m_FinalMoveVelocity.WithY(0)).WithY(0)
                              : transform.TransformDirection(m_FinalMoveVelocity);
    return position + velocity * platform::FrameTime();
}

void MoveObject::Move() {
    if (!CanStep()) return;
    // The first driver to answer true ends the chain, so at most one of them takes the move.
    const bool is_driven =
        TryMoveNavMeshAgent() || TryMoveCharacterController() || TryMoveRigidbody() || TryCustomMove();
    if (!is_driven) MoveTransform();

    Transform* transform = OwnerTransform();
    // The drivers run handlers, so the owner may be gone by now.
    if (!transform) return;
    OverlapPrevention().Update(transform, OverlapPreventionLayerMask(), m_DesiredVelocity.z,
                               !ObstacleAvoidance().OvercomeObstaclesPossible());
    Deadlock().Check(transform, m_DesiredVelocity);
    // Saved after the overlap prevention, so that the remembered pose includes whatever that
    // changed.
    m_LastTransformPosition = transform->Position();
    m_LastTransformRotation = transform->Rotation();
    OnMoveComplete(Owner(), CurrentTarget());
}

}  // namespace Vorn::Creatures::inline Objects
