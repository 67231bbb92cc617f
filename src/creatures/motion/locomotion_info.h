#pragma once

#include <memory>

#include "creatures/forward.h"
#include "creatures/motion/locomotion_data.h"

namespace platform {
class Animator;
class CharacterController;
class ClipPlayer;
class NavAgent;
class RigidBody;
class Terrain;
class TerrainData;
}  // namespace platform

namespace Vorn::Creatures::inline Objects {

/// The state that the last move step left behind. Without an owner or a target, queries give their neutral values.
class LocomotionInfoObject : public LocomotionDataObject {
public:
    static void Describe(platform::Type<LocomotionInfoObject>& type);

    using LocomotionDataObject::LocomotionDataObject;

    bool AllowOutOfArea = true;  ///< Otherwise a move position without ground under it turns the creature home.

    // The owner's components, looked up again for as long as they are missing.
    VornCreatureControl* Controller() const;
    CreatureObject* Creature() const;
    VornCreatureEntity* EntityComponent() const;
    platform::Animator* AnimatorComponent() const;
    platform::ClipPlayer* AnimationComponent() const;
    platform::RigidBody* RigidbodyComponent() const;
    platform::CharacterController* CharacterControllerComponent() const;
    platform::NavAgent* NavMeshAgentComponent() const;

    // "Ready" is present and enabled; "in use" is ready and chosen by `MotionControl`.
    bool RigidbodyReady() const { return RigidbodyComponent() != nullptr; }
    bool CharacterControllerReady() const;
    bool NavMeshAgentReady() const;
    bool UseRigidbody() const { return MotionControl == MotionControlType::RIGIDBODY && RigidbodyReady(); }
    bool UseCharacterController() const {
        return MotionControl == MotionControlType::CHARACTERCONTROLLER && CharacterControllerReady();
    }
    bool UseNavMeshAgent() const { return MotionControl == MotionControlType::NAVMESHAGENT && NavMeshAgentReady(); }
    bool NavMeshAgentHasPath() const;
    bool NavMeshAgentIsOnNavMesh() const;

    bool RootMotionRequestedByRule() const { return m_RootMotionRequestedByRule; }
    bool RuleAnimationEnabled() const { return m_RuleAnimationEnabled; }
    bool RootMotionAvailable() const;
    bool MoveHandledByRootMotion() const { return !IgnoreRootMotion && RootMotionAvailable(); }

    // What the step works for.
    TargetObject* CurrentTarget() const { return m_CurrentTarget; }
    TargetObject* HomeTarget() const { return m_HomeTarget; }
    BehaviourModeRuleObject* CurrentBehaviourModeRule() const { return m_CurrentBehaviourModeRule; }
    void SetCurrentTarget(TargetObject* target);
    void SetHomeTarget(TargetObject* target);
    /// Another rule draws its speed variance anew and calls for a new move position.
    void SetCurrentBehaviourModeRule(BehaviourModeRuleObject* rule);

    // What the creature is doing.
    ActionStatusType ActionStatus() const { return m_ActionStatus; }
    bool IsUndefined() const { return m_ActionStatus == ActionStatusType::IsUndefined; }
    bool IsFalling() const { return m_ActionStatus == ActionStatusType::IsFalling; }
    bool IsGliding() const { return m_ActionStatus == ActionStatusType::IsGliding; }
    bool IsJumping() const { return m_ActionStatus == ActionStatusType::IsJumping; }
    bool IsClimbing() const { return m_ActionStatus == ActionStatusType::IsClimbing; }
    bool IsGrounded() const { return m_IsGrounded; }
    bool IsStopped() const { return OverlapPrevention().IsStopped(); }
    bool IsStopRequired() const { return ObstacleAsksFor(ObstacleAvoidanceActionType::Stop); }
    bool IsCrossBelowRequired() const { return ObstacleAsksFor(ObstacleAvoidanceActionType::CrossBelow); }
    bool IsCrossOverRequired() const { return ObstacleAsksFor(ObstacleAvoidanceActionType::CrossOver); }
    bool HasDetour() const { return m_HasDetour; }
    bool DetourComplete() const { return m_DetourComplete; }
    bool HasEscape() const { return m_HasEscapePosition; }
    /// Stays true once an avoid position has been worked out.
    bool HasAvoid() const { return m_HasAvoidPosition; }
    /// There was no ground under the last move position.
    bool OutOfArea() const { return m_OutOfArea; }

    // Heights. The two altitudes are those of the feet: the pivot lies `BaseOffset` above them.
    float BaseOffset() const;
    float Altitude() const { return m_Altitude - BaseOffset(); }
    float AbsoluteAltitude() const { return m_AbsoluteAltitude - BaseOffset(); }
    float GroundLevel() const { return m_GroundLevel; }
    platform::Terrain* SurfaceTerrain() const { return m_SurfaceTerrain; }
    platform::TerrainData* SurfaceTerrainData() const { return m_SurfaceTerrainData.get(); }

    // Distances from where the owner is now.
    float MovePositionDistance() const;
    /// Always, for a move without segments.
    bool MovePositionReached() const;
    bool MovePositionUpdateRequired() const;
    float TargetMovePositionDistance() const;
    bool TargetMovePositionReached() const;
    float DetourPositionDistance() const;
    bool DetourPositionReached() const;
    /// The move's own while whole legs remain; the target's on the last stretch.
    void UpdateDesiredStoppingDistance();
    float DesiredStoppingDistance() const { return m_DesiredStoppingDistance; }
    bool DesiredIgnoreLevelDifference() const { return m_DesiredIgnoreLevelDifference; }

    // Positions: the desired one is where the creature wants to go, the move position is where avoidance sends it,
    // and the step position is how far it gets in this frame.
    Vec3 DesiredMovePosition() const { return m_DesiredMovePosition; }
    Vec3 MovePosition() const { return m_MovePosition; }
    Vec3 LastMovePosition() const { return m_LastMovePosition; }
    Vec3 MoveStepPosition() const { return m_MoveStepPosition; }
    Vec3 LastMoveStepPosition() const { return m_LastMoveStepPosition; }
    Vec3 LastTransformPosition() const { return m_LastTransformPosition; }
    Vec3 NavMeshCurrentMovePosition() const { return m_NavMeshCurrentMovePosition; }
    Vec3 ObstacleAvoidancePosition() const { return ObstacleAvoidance().ObstacleAvoidancePosition(); }
    Vec3 EscapeMovePosition() const { return m_EscapeMovePosition; }
    Vec3 AvoidMovePosition() const { return m_AvoidMovePosition; }

    static constexpr Quat DesiredMoveRotation() { return Quat::Identity(); }
    Quat MoveRotation() const { return m_MoveRotation; }
    Quat LastMoveRotation() const { return m_LastMoveRotation; }
    Quat MoveStepRotation() const { return m_MoveStepRotation; }
    Quat LastMoveStepRotation() const { return m_LastMoveStepRotation; }
    Quat LastTransformRotation() const { return m_LastTransformRotation; }

    // Degrees; the signed ones are positive to the right.
    float MoveDirectionAngle() const { return m_MoveDirection; }
    float MoveCourseDeviation() const { return m_MoveCourseDeviation; }
    /// Where the creature is, seen from the target.
    float TargetRelatedDirectionAngle() const { return m_TargetRelatedDirectionAngle; }
    /// Where the target is, seen from the creature.
    float CreatureRelatedDirectionAngle() const { return m_CreatureRelatedDirectionAngle; }
    float EscapeAngle() const { return m_EscapeAngle; }

    float MoveSpeed() const { return m_MoveSpeed; }
    float MoveAngularSpeed() const { return m_MoveAngularSpeed; }
    /// Despite its name, the value before smoothing.
    float MoveInterpolatedAngularSpeed() const { return m_MoveAngularSpeedRaw; }
    /// Units per frame.
    float VerticalSpeed() const { return m_VerticalSpeed; }
    Vec3 DesiredVelocity() const { return m_DesiredVelocity; }
    Vec3 DesiredAngularVelocity() const { return m_DesiredAngularVelocity; }
    Vec3 FinalMoveVelocity() const { return m_FinalMoveVelocity; }
    Vec3 FinalAngularVelocity() const { return m_FinalAngularVelocity; }

    // The corners of the body's footprint, and the ground under them.
    Vec3 FrontLeftPosition() const { return m_Corners[kFrontLeft].Position; }
    Vec3 FrontRightPosition() const { return m_Corners[kFrontRight].Position; }
    Vec3 BackLeftPosition() const { return m_Corners[kBackLeft].Position; }
    Vec3 BackRightPosition() const { return m_Corners[kBackRight].Position; }
    Vec3 FrontLeftPositionGround() const { return m_Corners[kFrontLeft].Ground; }
    Vec3 FrontRightPositionGround() const { return m_Corners[kFrontRight].Ground; }
    Vec3 BackLeftPositionGround() const { return m_Corners[kBackLeft].Ground; }
    Vec3 BackRightPositionGround() const { return m_Corners[kBackRight].Ground; }

protected:
    struct Corner {
        Vec3 Position;
        Vec3 Ground;
    };
    /// Clockwise, seen from above.
    enum CornerIndex { kBackRight, kBackLeft, kFrontLeft, kFrontRight, kCornerCount };

    /// Zero without an owner.
    Vec3 OwnerPosition() const { return Owner() ? OwnerTransform()->Position() : Vec3(); }
    bool IsNearGround() const { return m_Altitude <= BaseOffset() + GroundLevelVariance; }

    ActionStatusType m_ActionStatus = ActionStatusType::IsUndefined;
    bool m_IsGrounded = true;
    bool m_RootMotionRequestedByRule = false;
    bool m_RuleAnimationEnabled = false;
    bool m_OutOfArea = false;
    bool m_HasDetour = false;
    bool m_DetourComplete = false;
    bool m_HasEscapePosition = false;
    bool m_HasAvoidPosition = false;
    float m_FallTime = 0;  ///< Game time of the last step on the ground.
    float m_Altitude = 0;  ///< Of the pivot.
    float m_AbsoluteAltitude = 0;
    float m_GroundLevel = 0;
    float m_MoveDirection = 0;
    float m_MoveCourseDeviation = 0;
    float m_MoveSpeed = 0;
    float m_MoveAngularSpeedRaw = 0;
    float m_MoveAngularSpeed = 0;
    float m_VerticalSpeed = 0;
    Vec3 m_DesiredVelocity;
    Vec3 m_DesiredAngularVelocity;
    Vec3 m_FinalMoveVelocity;
    Vec3 m_FinalAngularVelocity;
    Vec3 m_DesiredMovePosition;
    Vec3 m_MovePosition;  ///< Zero calls for a new one.
    Vec3 m_LastMovePosition;
    Vec3 m_NavMeshCurrentMovePosition;
    Vec3 m_MoveStepPosition;
    Vec3 m_LastMoveStepPosition;
    Vec3 m_LastTransformPosition;
    Quat m_MoveRotation;
    Quat m_LastMoveRotation;
    Quat m_MoveStepRotation;
    Quat m_LastMoveStepRotation;
    Quat m_LastTransformRotation;
    Vec3 m_EscapeMovePosition;
    Vec3 m_AvoidMovePosition;
    float m_TargetRelatedDirectionAngle = 0;
    float m_CreatureRelatedDirectionAngle = 0;
    float m_EscapeAngle = 0;
    Corner m_Corners[kCornerCount];
    Ref<platform::Terrain> m_SurfaceTerrain;
    std::shared_ptr<platform::TerrainData> m_SurfaceTerrainData;

private:
    bool ObstacleAsksFor(ObstacleAvoidanceActionType action) const {
        return ObstacleAvoidance().ActionType() == action;
    }

    float m_DesiredStoppingDistance = 0;
    bool m_DesiredIgnoreLevelDifference = true;
    Ref<TargetObject> m_CurrentTarget;
    Ref<TargetObject> m_HomeTarget;
    Ref<BehaviourModeRuleObject> m_CurrentBehaviourModeRule;
    mutable Ref<VornCreatureControl> m_Controller;
    mutable Ref<VornCreatureEntity> m_Entity;
    mutable Ref<platform::NavAgent> m_NavMeshAgent;
    mutable Ref<platform::Animator> m_Animator;
    mutable Ref<platform::ClipPlayer> m_Animation;
    mutable Ref<platform::RigidBody> m_Rigidbody;
    mutable Ref<platform::CharacterController> m_CharacterController;
};

}  // namespace Vorn::Creatures::inline Objects
