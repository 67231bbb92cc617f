/*
 * Gives a player's body its weight and its contact with the world, in small step methods left to
 * subclasses to call. StoreGroundInfo probes the ground and keeps the previous answer, which
 * UpdateLanding compares to spot the end of a fall begun in UpdateGravity. The platform methods
 * keep the body's place in the platform's own space, so that a platform that moves can take the
 * body along. Motion goes out as the player's Move message, and the capsule class hands such a
 * message to the engine's character controller.
 */
#include "game/play/kit/player/controller.h"

#include <algorithm>

#include "game/play/kit/core/gameplay.h"
#include "game/play/kit/core/layer.h"
#include "game/play/kit/core/time_utility.h"
#include "game/play/kit/events/player_event_handler.h"
#include "game/play/kit/events/target_event.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"

namespace {

constexpr float kGravityPerStep = 0.002f;
constexpr float kGroundProbeLength = 0.18f;
constexpr float kImpactPerFallenUnit = 0.075f;
constexpr float kKineticPushFactor = 15;
constexpr float kRadiusPerHeight = 0.25f;

}  // namespace

void rk_Controller::Describe(platform::Type<rk_Controller>& type) {
    type.Extends<rk_Component>();
    type.Fields(FIELD(PhysicsGravityModifier), FIELD(MotorFreeFly), FIELD(PhysicsPushForce), FIELD(PhysicsPushMode),
                FIELD(PhysicsPushInterval), FIELD(PhysicsCrouchHeightModifier));
    type.Methods(METHOD(SetPosition), METHOD(OnStart_Dead), METHOD(OnStart_Climb), METHOD(OnMessage_Stop));
    type.Properties(GETTER(OnValue_IsLocal), PROPERTY_AS("OnValue_Position", OnValue_Position, SetPosition),
                    GETTER(OnValue_Velocity), PROPERTY(OnValue_FallSpeed), GETTER(OnValue_Platform),
                    GETTER(OnValue_PositionOnPlatform), GETTER_AS("OnValue_Grounded", Grounded));
}

void rk_Controller::OnCreate() {
    rk_Component::OnCreate();
    m_PrevPosition = GetTransform().Position();
}

// A stale m_PrevPosition would show up as a burst of speed in UpdateVelocity, and an old start
// height as a fall at the next landing.
void rk_Controller::SetPosition(const Vec3& position) {
    GetTransform().SetPosition(position);
    m_PrevPosition = position;
    m_Grounded = false;
    m_Platform = nullptr;
    m_FallStartHeight.reset();
}

void rk_Controller::Stop() {
    if (Player()) {
        Player()->Move.Send({});
        Player()->InputMoveVector.Set({});
    }
    m_FallStartHeight.reset();
    m_FallSpeed = 0;
}

// On the ground the fall speed is held at one step's gravity instead of growing: with a gravity of
// -9.81, the default modifier and a time scale of 1 that is -9.81 * 0.2 * 0.002, about -0.0039. An
// upward speed is kept even on the ground, so a jump is not cut off in its first step.
void rk_Controller::UpdateGravity(float rise) {
    const float gravity =
        platform::Gravity().y * PhysicsGravityModifier * kGravityPerStep * rk_TimeUtility::AdjustedTimeScale();
    if (m_Grounded && m_FallSpeed <= 0) {
        m_FallSpeed = gravity;
        return;
    }
    m_FallSpeed += gravity;
    // The fall counts from the first step whose net motion is downwards, so from the top of a jump
    // and not from its start.
    if (!m_FallStartHeight && rise + m_FallSpeed < 0) m_FallStartHeight = GetTransform().Position().y;
}

// Runs once a step, before UpdateLanding: a second call would overwrite m_WasGrounded and hide the
// landing. Needs a player.
void rk_Controller::StoreGroundInfo() {
    const float radius = Player()->Radius.Get();
    // The sphere starts with its lowest point at the feet, so the probe reaches 0.18 below them.
    const auto hit =
        platform::SphereCast(GetTransform().Position() + Vec3::Up() * radius, radius, Vec3::Down(), kGroundProbeLength,
                             rk_Layer::ExternalBlockers, platform::TriggerMode::Ignore);
    m_WasGrounded = m_Grounded;
    m_Grounded = hit.has_value();
    m_GroundHit = hit.value_or(platform::RayHit());

    Transform* platform = hit && hit->Object()->Layer() == rk_Layer::MovingPlatform ? hit->GetTransform() : nullptr;
    // Noted only when the platform changes, so that boarding one does not turn the player by its
    // whole angle.
    if (platform && platform != m_Platform) m_LastPlatformAngle = platform->EulerAngles().y;
    m_Platform = platform;
}

std::optional<float> rk_Controller::UpdateLanding() {
    if (!m_Grounded || m_WasGrounded) return std::nullopt;
    const float height = GetTransform().Position().y;
    // A fall from height 10 to 6 gives a distance of 4 and an impact of 0.3. Landing above the
    // start, or with no start noted, gives 0, which is returned but not sent.
    const float distance = std::max(0.0f, m_FallStartHeight.value_or(height) - height);
    const float impact = MotorFreeFly ? 0 : distance * kImpactPerFallenUnit;
    m_FallStartHeight.reset();
    if (distance > 0) Player()->FallImpact.Send(impact);
    return impact;
}

// PositionOnPlatform must come from an earlier UpdatePlatformMove on this same platform.
void rk_Controller::CarryWithPlatform() {
    if (m_Platform) Player()->Move.Send(m_Platform->TransformPoint(PositionOnPlatform) - GetTransform().Position());
}

void rk_Controller::UpdatePlatformRotation() {
    if (!m_Platform) return;
    const float angle = m_Platform->EulerAngles().y;
    // DeltaAngle takes the short way round: from 350 to 10 the player turns by 20, not by -340.
    Player()->Rotation.Set(Player()->Rotation.Get() + Vec2(0, platform::DeltaAngle(m_LastPlatformAngle, angle)));
    m_LastPlatformAngle = angle;
}

void rk_Controller::UpdatePlatformMove() {
    if (!m_Platform) return;
    PositionOnPlatform = m_Platform->InverseTransformPoint(GetTransform().Position());
    m_LastPlatformPos = m_Platform->Position();
}

bool rk_Controller::PlatformHasMoved() const { return m_Platform && m_Platform->Position() != m_LastPlatformPos; }

void rk_Controller::UpdateVelocity() {
    const Vec3 position = GetTransform().Position();
    m_Velocity = (position - std::exchange(m_PrevPosition, position)) / platform::FrameTime();
}

void rk_Controller::OnControllerHit(const platform::ControllerHit& hit) {
    platform::RigidBody* body = hit.Other.AttachedBody();
    if (hit.Other.IsStatic || hit.Other.Object().Layer() == rk_Layer::Debris || !body || body->IsKinematic) return;
    if (platform::GameTime() < m_NextAllowedPushTime) return;
    // One timer serves all bodies, so pushing one delays the push of another.
    m_NextAllowedPushTime = platform::GameTime() + PhysicsPushInterval;

    if (rk_Gameplay::Get().IsMultiplayer) {
        return target_events::kPush.Send(body->Object(), hit.MoveDirection, hit.Point);
    }
    if (PhysicsPushForce != 0) Push(*body, hit.MoveDirection, hit.Point);
}

void rk_Controller::Push(platform::RigidBody& body, const Vec3& direction, const Vec3& point) {
    if (PhysicsPushMode == PushForceMode::Simplified) {
        if (body.Object().Layer() == rk_Layer::MovingPlatform) return;
        // Replaces the velocity, so repeated hits do not add up: a force of 5 moves a mass of 2 at
        // 2.5.
        return body.SetVelocity(direction.WithY(0).Normalized() * PhysicsPushForce / body.Mass);
    }
    const bool is_in_reach = Player() && Distance(Collider()->ClosestPoint(point), point) <= Player()->Radius.Get();
    if (is_in_reach) body.AddForceAtPoint(direction * PhysicsPushForce * kKineticPushFactor, point);
}

void rk_CharacterController::Describe(platform::Type<rk_CharacterController>& type) {
    type.Extends<rk_Controller>();
    type.Methods(METHOD(OnMessage_Move));
    type.Properties(GETTER_AS("OnValue_StepOffset", StepOffset), GETTER_AS("OnValue_SlopeLimit", SlopeLimit),
                    GETTER_AS("OnValue_Radius", Radius), GETTER_AS("OnValue_Height", Height));
}

platform::CharacterController* rk_CharacterController::CharacterController() const {
    return m_CharacterController.On(Object());
}

void rk_CharacterController::OnCreate() {
    rk_Controller::OnCreate();
    auto& capsule = Object().GetOrAddComponent<platform::CharacterController>();
    // Kept because RefreshCollider overwrites the capsule's height. A height of 1.8 gives a radius
    // of 0.45.
    m_NormalHeight = capsule.Height();
    capsule.SetRadius(m_NormalHeight * kRadiusPerHeight);
    capsule.SkinWidth = kSkinWidth;
    RefreshCollider();
}

void rk_CharacterController::RefreshCollider() {
    // With free flight, a crouch in the air leaves the capsule at full height.
    const bool is_crouching = Player() && Player()->Crouch.Active() && (m_Grounded || !MotorFreeFly);
    const float height = m_NormalHeight * (is_crouching ? PhysicsCrouchHeightModifier : 1);
    CharacterController()->SetHeight(height);
    // A centre at half the height keeps the feet in place: crouching by 0.5 takes 1.8 to 0.9, with
    // the centre at 0.45.
    CharacterController()->SetCenter({0, height / 2, 0});
}

float rk_CharacterController::StepOffset() const { return CharacterController()->StepOffset; }
float rk_CharacterController::SlopeLimit() const { return CharacterController()->SlopeLimit; }
float rk_CharacterController::Radius() const { return CharacterController()->Radius(); }
float rk_CharacterController::Height() const { return CharacterController()->Height(); }

void rk_CharacterController::OnMessage_Move(const Vec3& motion) { CharacterController()->Move(motion); }
