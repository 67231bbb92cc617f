/*
 * Drives a first-person walker from the keyboard and mouse. OnFrame turns the view, notes key
 * presses and watches for changes of ground contact, while OnPhysicsStep does the moving. The two
 * meet in m_Move, m_JumpRequested and m_FlightMode. Within a step, Steer sets the horizontal part
 * of m_Move and JumpOrFall or Fly the vertical part, before the controller moves and the footsteps
 * and camera height follow from its velocity.
 */
#include "framework/demo/player_controller.h"

#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"

namespace Vorn::World {
namespace {

// Turns the walker's velocity into an impulse: at 7 units a second it gives 0.7.
constexpr float kWalkerPushMass = 0.1f;

}  // namespace

void VornWorldPlayerController::Describe(platform::Type<VornWorldPlayerController>& type) {
    type.Extends<VornWorldBehaviour>();
    type.Fields(FIELD(IsRunning), FIELD(WalkSpeed), FIELD(RunSpeed), FIELD(RunstepLenghten), FIELD(JumpSpeed),
                FIELD(StickToGroundForce), FIELD(GravityMultiplier), FIELD(MouseLook), FIELD(StepInterval),
                FIELD(Interval), FIELD(FootstepSounds), FIELD(JumpSound), FIELD(LandSound), FIELD(UseDebugMode),
                FIELD(KeyFlightMode), FIELD(KeyUp), FIELD(KeyDown), FIELD(FlightSpeedMultiplier));
}

void VornWorldPlayerController::OnStart() {
    m_CharacterController = Object().GetComponent<platform::CharacterController>();
    m_AudioSource = Object().GetComponent<platform::AudioSource>();
    // Without a main camera m_Camera stays null, and MouseLook then turns neither the camera nor
    // the character.
    if (const platform::Camera* camera = platform::Camera::Main()) {
        m_Camera = &camera->GetTransform();
        m_CameraStartPosition = m_Camera->LocalPosition();
    }
    MouseLook.Init(&GetTransform(), m_Camera);
}

void VornWorldPlayerController::OnFrame() {
    if (UseDebugMode && platform::KeyWentUp(KeyFlightMode)) m_FlightMode = !m_FlightMode;
    MouseLook.LookRotation(&GetTransform(), m_Camera);
    // The press is kept until JumpOrFall finds the walker grounded, because frames and physics
    // steps do not coincide. A press in mid-air therefore jumps on landing.
    if (platform::KeyWentDown(platform::KeyCode::Space)) m_JumpRequested = true;
    if (m_CharacterController) WatchGround();
}

void VornWorldPlayerController::OnPhysicsStep() {
    if (m_CharacterController) {
        Steer();
        m_FlightMode ? Fly() : JumpOrFall();
        // Move gets a distance, hence the multiplication of a speed by the step.
        m_CollisionFlags = m_CharacterController->Move(m_Move * platform::FixedStep());
        UpdateStepCycle();
        UpdateCameraHeight();
    }
    MouseLook.UpdateCursorLock();
}

void VornWorldPlayerController::OnControllerHit(const platform::ControllerHit& hit) {
    // A walker that touches things only from above does not push what it stands on. The flags are
    // stored after Move returns, so a hit reported during Move is judged by those of the previous
    // step.
    const bool only_stands = m_CollisionFlags.Below && !m_CollisionFlags.Sides && !m_CollisionFlags.Above;
    platform::RigidBody* body = hit.Other.AttachedBody();
    if (only_stands || !m_CharacterController || !body || body->IsKinematic) return;
    const Vec3 impulse = m_CharacterController->Velocity() * kWalkerPushMass;
    // Dividing by the step makes a force that delivers the whole impulse within one step: 0.7 over
    // 0.02 seconds is 35.
    body->AddForceAtPoint(impulse / platform::FixedStep(), hit.Point);
}

void VornWorldPlayerController::WatchGround() {
    const bool is_grounded = m_CharacterController->IsGrounded();
    // Stores the new state and compares the old one, so the rest runs only on a change.
    // m_WasGrounded starts false, so a walker that begins on the ground counts as landing.
    if (std::exchange(m_WasGrounded, is_grounded) == is_grounded) return;
    if (is_grounded) {
        Play(LandSound);
        m_IsJumping = false;
    }
    // Clears the downward sticking speed when the walker steps off an edge, so that the fall
    // starts from 0 and not from -7. A jump keeps its upward speed.
    if (!m_IsJumping) m_Move.y = 0;
}

float VornWorldPlayerController::Speed() const {
    return (IsRunning ? RunSpeed : WalkSpeed) * (m_FlightMode ? FlightSpeedMultiplier : 1);
}

void VornWorldPlayerController::Steer() {
    m_Input = ClampLength(Vec2(platform::InputAxis("Horizontal"), platform::InputAxis("Vertical")), 1);
    const Transform& body = GetTransform();
    const auto ground =
        platform::SphereCast(body.Position(), m_CharacterController->Radius(), Vec3::Down(),
                             m_CharacterController->Height() / 2, platform::kAllLayers, platform::TriggerMode::Ignore);
    Vec3 wanted = body.Forward() * m_Input.y + body.Right() * m_Input.x;
    // Follows the slope under the walker. Since the vertical part is replaced below, climbing 45
    // degrees at a speed of 3 leaves about 2.1 horizontally.
    if (ground) wanted = ProjectOnPlane(wanted, ground->Normal);
    m_Move = (wanted.Normalized() * Speed()).WithY(m_Move.y);
}

void VornWorldPlayerController::JumpOrFall() {
    if (!m_CharacterController->IsGrounded()) {
        // Gravity is an acceleration: this step factor makes it a speed, and the one in
        // OnPhysicsStep makes that a distance.
        m_Move += platform::Gravity() * GravityMultiplier * platform::FixedStep();
    } else if (std::exchange(m_JumpRequested, false)) {
        m_Move.y = JumpSpeed;
        m_IsJumping = true;
        Play(JumpSound);
    } else {
        // Assigned, not added, so the downward speed does not build up while the walker stands.
        m_Move.y = -StickToGroundForce;
    }
}

void VornWorldPlayerController::Fly() {
    if (platform::KeyHeld(KeyUp)) {
        // Vertical speed grows by 1 with each physics step while the key is held, and drops to 0
        // on release. KeyUp wins if both are held.
        m_Move.y += 1;
    } else if (platform::KeyHeld(KeyDown)) {
        m_Move.y -= 1;
    } else {
        m_Move.y = 0;
    }
}

void VornWorldPlayerController::UpdateStepCycle() {
    if (Interval.Keys.empty()) return;
    const bool rests = IsStandingStill() && (m_Input.x == 0 || m_Input.y == 0);
    // The timer also runs while the interval is 0, so after a long enough rest the first footstep
    // sounds at once.
    m_StepTimer += platform::FixedStep();
    StepInterval = Interval.Evaluate(rests ? 0 : Speed());
    if (StepInterval > 0 && m_StepTimer > StepInterval) {
        m_StepTimer = 0;
        PlayFootstep();
    } else if (StepInterval == 0 && m_AudioSource) {
        m_AudioSource->Stop();
    }
}

void VornWorldPlayerController::PlayFootstep() {
    if (!m_AudioSource || FootstepSounds.empty() || !m_CharacterController->IsGrounded()) return;
    m_AudioSource->PlayOneShot(FootstepSounds[platform::Rng().Range(0, static_cast<int>(FootstepSounds.size()))]);
}

void VornWorldPlayerController::UpdateCameraHeight() {
    // Leaves the height alone while the walker moves on the ground. At rest or in the air the
    // starting height is restored, and x and z are kept.
    if (!m_Camera || (!IsStandingStill() && m_CharacterController->IsGrounded())) return;
    m_Camera->SetLocalPosition(m_Camera->LocalPosition().WithY(m_CameraStartPosition.y));
}

void VornWorldPlayerController::Play(const Sound& sound) {
    if (!m_AudioSource || !sound) return;
    m_AudioSource->Clip = sound;
    m_AudioSource->Play();
}

}  // namespace Vorn::World
