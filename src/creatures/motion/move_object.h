#pragma once

#include "creatures/motion/locomotion.h"

namespace Vorn::Creatures::inline Objects {

/// A creature's motion: each frame it turns a target and a behaviour rule into one step.
class MoveObject : public LocomotionObject {
public:
    using LocomotionObject::LocomotionObject;

    /// Without a rule, or a target that is valid and ready, nothing moves.
    void Update(TargetObject* target, TargetObject* home, BehaviourModeRuleObject* rule);
    /// In place of `Update` for a dead creature: its agent forgets its path.
    void Stop();

    // The stages of a step. Without an owner or a target each changes nothing and gives its stored result.
    Vec3 GetMovePosition();
    Quat GetMoveRotation();
    Quat HandleStepRotation();
    Vec3 HandleStepPosition();
    void Move();

    // The drivers, in the order they are tried. Each answers whether it took the move.
    bool TryMoveNavMeshAgent();
    bool TryMoveCharacterController();
    bool TryMoveRigidbody();
    bool TryCustomMove();

    /// The position on the ground, gliding or falling. Updates the altitudes.
    Vec3 GetGroundPosition(Vec3 position);
    bool CheckIsGrounded() const;
    Vec3 GetGravityPosition(Vec3 position);

    // The first argument is the owner. The step goes on with whatever a handler writes into a reference.

    /// In every frame within the target's stopping distance.
    Event<SceneObject*, TargetObject*> OnTargetMovePositionReached;
    Event<SceneObject*, TargetObject*> OnMoveComplete;
    /// The owner's position, and the new move position.
    Event<SceneObject*, Vec3, Vec3&> OnUpdateMovePosition;
    /// The move position and rotation. The handlers move the creature.
    Event<SceneObject*, Vec3&, Quat&> OnCustomMove;
    Event<SceneObject*, Vec3, Vec3&> OnUpdateStepPosition;
    Event<SceneObject*, Quat, Quat&> OnUpdateStepRotation;

private:
    bool CanStep() const { return Owner() && CurrentTarget(); }
    void AdoptRule(BehaviourModeRuleObject& rule);
    Vec3 ChooseDesiredMovePosition();
    Vec3 DestinationOfMove();
    Vec3 KeepOnNavMesh(Vec3 desired);
    void MeasureCourse();
    Vec3 ViewPoint() const;
    float FinalYawSpeed() const;
    Vec3 EdgeOfStoppingZone() const;
    Vec3 Advance();

    bool IsOnManualLink() const;
    void SteerAgent(platform::NavAgent& agent);
    /// Works out this frame's rotation and position. False when a handler has taken away the owner or the target.
    bool PlanStep();
    bool PlanStepOnGround();
    void MoveTransform();
};

}  // namespace Vorn::Creatures::inline Objects
