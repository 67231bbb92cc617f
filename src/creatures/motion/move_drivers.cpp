/*
 * Carries out a frame's step. Each `Try` driver moves the creature through its own component or
 * handlers and answers whether it took the move; `MoveTransform` sets the pose directly when none
 * did. The controller, rigid body and transform drivers first plan a step with `PlanStep` and
 * correct its height with `GetGroundPosition`, whereas the agent steers along its own path and
 * custom handlers get the goal itself. `GetGroundPosition` also renews the altitudes and the
 * grounded flag, and hands over to gravity unless the creature glides or crosses over something.
 */
#include <algorithm>

#include "creatures/motion/move_object.h"
#include "framework/debug.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigid_body.h"

namespace Vorn::Creatures::inline Objects {
namespace {

constexpr float kLinkJumpHeight = 4;
// The agent's turning limits follow from the creature's yaw speed: a yaw speed of 2 gives an
// acceleration of 20 and an angular speed of 200.
constexpr float kAgentAccelerationPerYaw = 10;
constexpr float kAgentAngularSpeedPerYaw = 100;
constexpr float kAgentShareOfStoppingDistance = 0.5f;

void ReportPathStatus(const platform::NavAgent& agent) {
    const platform::PathStatus status = agent.GetPathStatus();
    if (status == platform::PathStatus::Complete || !agent.HasPath()) return;
    if (status == platform::PathStatus::Partial)
        return VornDebug::Log("The agent can only get close to the destination");
    VornDebug::Log("The agent cannot reach the destination");
    VornDebug::Log("hasFoundPath will be false");
}

}  // namespace

void MoveObject::Stop() {
    if (NavMeshAgentHasPath()) NavMeshAgentComponent()->ResetPath();
}

// On such a link the agent waits for this code to bring it across, by a jump or by completing the
// link.
bool MoveObject::IsOnManualLink() const {
    return UseNavMeshAgent() && !NavMeshAgentComponent()->CrossesLinksItself && NavMeshAgentComponent()->IsOnLink();
}

bool MoveObject::TryMoveNavMeshAgent() {
    if (!UseNavMeshAgent() || !NavMeshAgentComponent()->IsActiveAndEnabled()) return false;

    platform::NavAgent& agent = *NavMeshAgentComponent();
    if (IsOnManualLink()) {
        if (!HandleJump(agent.LinkEnd(), kLinkJumpHeight)) agent.CompleteLink();
    } else if (agent.IsPathPending()) {
        // While a path is pending, the agent keeps the speeds and destination it already has. The
        // move still counts as taken, so no other driver moves the creature meanwhile.
        ReportPathStatus(agent);
    } else {
        SteerAgent(agent);
    }
    return true;
}

void MoveObject::SteerAgent(platform::NavAgent& agent) {
    agent.Speed = m_DesiredVelocity.z;
    agent.Acceleration = m_DesiredAngularVelocity.y * kAgentAccelerationPerYaw;
    agent.AngularSpeed = m_DesiredAngularVelocity.y * kAgentAngularSpeedPerYaw;
    agent.StoppingDistance = DesiredStoppingDistance() * kAgentShareOfStoppingDistance;

    // A destination is set only when it has changed or the path is gone, not in every frame, since
    // each request starts a path search. After `Stop` has reset the path, the missing path brings
    // the creature back here even if its move position is the same.
    if (m_MovePosition != m_NavMeshCurrentMovePosition || !agent.HasPath()) {
        agent.SetDestination(m_MovePosition);
        m_NavMeshCurrentMovePosition = m_MovePosition;
        ReportPathStatus(agent);
    }
    // `AdoptRule` leaves a zero velocity for a rule that needs no move. The agent is then halted
    // without resetting its path.
    if (m_DesiredVelocity == Vec3::Zero()) {
        agent.Stop();
    } else if (agent.HasPath()) {
        agent.Resume();
    }
    // With the default viewing direction the agent does the turning itself. The others can face
    // away from the path, so the rotation is written over the agent's.
    if (CurrentMove().ViewingDirection != ViewingDirectionType::DEFAULT)
        agent.GetTransform().SetRotation(HandleStepRotation());
}

bool MoveObject::PlanStep() {
    HandleStepRotation();
    HandleStepPosition();
    return CanStep();
}

bool MoveObject::PlanStepOnGround() {
    if (!PlanStep()) return false;
    m_MoveStepPosition = GetGroundPosition(m_MoveStepPosition);
    return true;
}

bool MoveObject::TryMoveCharacterController() {
    platform::CharacterController* controller =
        MotionControl == MotionControlType::CHARACTERCONTROLLER ? CharacterControllerComponent() : nullptr;
    if (!controller) return false;
    // Its capsule would not fit under the obstacle, so the transform is moved without it.
    controller->SetEnabled(!IsCrossBelowRequired());
    if (!controller->IsEnabled()) return false;
    // A step that a handler has called off still counts as taken; answering false would let the
    // next driver try it.
    if (!PlanStepOnGround()) return true;

    Transform& transform = controller->GetTransform();
    transform.SetRotation(m_MoveStepRotation);
    // The controller gets a speed along the transform's forward axis, not the planned position, so
    // the rotation above must be set first.
    if (!MoveHandledByRootMotion()) controller->SimpleMove(transform.Forward() * m_DesiredVelocity.z);
    return true;
}

bool MoveObject::TryMoveRigidbody() {
    if (!UseRigidbody()) return false;
    if (!PlanStep() || !RigidbodyReady()) return true;

    platform::RigidBody& body = *RigidbodyComponent();
    Transform& transform = body.GetTransform();
    // The height is set on the transform at once; only the movement over ground goes through the
    // body below. Under root motion this height is all that is applied.
    transform.SetPosition(transform.Position().WithY(GetGroundPosition(m_MoveStepPosition).y));
    if (MoveHandledByRootMotion()) return true;

    transform.SetRotation(m_MoveStepRotation);
    if (body.IsKinematic) {
        body.MovePosition(m_MoveStepPosition);
    } else if (platform::FrameTime() > 0) {
        // The planned displacement becomes a velocity: 0.05 units in a frame of 0.02 seconds give
        // 2.5 units per second. The body keeps its own vertical speed, so a fall goes on
        // undisturbed. A frame time of 0 is kept out above because of the division.
        const Vec3 velocity = (m_MoveStepPosition - transform.Position()) / platform::FrameTime();
        body.SetVelocity(velocity.WithY(body.Velocity().y));
    }
    return true;
}

bool MoveObject::TryCustomMove() {
    // Without a handler the answer is false, and the creature falls through to `MoveTransform`.
    if (MotionControl != MotionControlType::CUSTOM || !OnCustomMove.HasHandlers()) return false;
    OnCustomMove(Owner(), m_MovePosition, m_MoveRotation);
    return true;
}

void MoveObject::MoveTransform() {
    if (!PlanStepOnGround()) return;

    platform::RigidBody* body = RigidbodyComponent();
    // A body under gravity must stay free to fall, so only its rotation is frozen; without gravity
    // its height is held. The assignment replaces any constraints the body had.
    if (body && AnimatorComponent() && AnimatorComponent()->ApplyRootMotion)
        body->Constraints = body->UseGravity ? platform::kFreezeRotation : platform::kFreezePositionY;
    if (!MoveHandledByRootMotion()) OwnerTransform()->SetPose(m_MoveStepPosition, m_MoveStepRotation);
}

Vec3 MoveObject::GetGroundPosition(Vec3 position) {
    m_AbsoluteAltitude = position.y;
    m_Altitude = position.y - GetCreatureGroundLevel(position);
    m_IsGrounded = CheckIsGrounded();
    // Gravity comes last and only if neither handler has claimed the position, or it would pull
    // the creature down in mid-glide.
    if (HandleGlidePosition(position) || HandleCrossOverPosition(position)) return position;
    return GetGravityPosition(position);
}

bool MoveObject::CheckIsGrounded() const {
    if (UseInternalGravity || UseRigidbody()) return IsNearGround();
    if (UseCharacterController()) return CharacterControllerComponent()->IsGrounded();
    return NavMeshAgentIsOnNavMesh();
}

Vec3 MoveObject::GetGravityPosition(Vec3 position) {
    if (!UseInternalGravity) return position;

    const float standing_height = m_GroundLevel + BaseOffset();
    m_IsGrounded = IsNearGround();
    if (m_IsGrounded) {
        m_VerticalSpeed = 0;
        // Renewed in every frame on the ground, so in the air it holds the time of the last
        // contact, from which the pull grows.
        m_FallTime = platform::GameTime();
        return position.WithY(standing_height);
    }

    // The gravity is squared, and the speed is a distance per frame.
    const float pull = platform::Square(Gravity()) * (platform::GameTime() - m_FallTime) * platform::FrameTime();
    // With a gravity of 10, half a second of falling and a frame of 0.02 seconds, the pull is 100
    // * 0.5 * 0.02 = 1. From rest, an interpolator of 0.5 gives -0.5, and a `FallVelocityMax` of
    // 0.3 limits that to -0.3.
    m_VerticalSpeed = std::max(platform::Lerp(m_VerticalSpeed, -pull, GravityInterpolator), -FallVelocityMax);
    m_ActionStatus = ActionStatusType::IsFalling;
    // The lower bound keeps a fast fall from ending below the standing height.
    return position.WithY(std::max(position.y + m_VerticalSpeed, standing_height));
}

}  // namespace Vorn::Creatures::inline Objects
