/*
 * Drives a walking body at two rates. Each physics step builds a throttle from input and jumping,
 * adds outside forces, gravity and sliding, sends one move, then compares the place reached with
 * the place predicted to handle ceilings and walls. Each frame, SmoothMove carries a separate
 * smoothed position along the last move direction. Throttle, external force and fall speed are
 * shared by the steps and summed in FixedMove, so a change meant for the current step has to come
 * before it.
 */
#include "game/play/kit/player/fp_controller.h"

#include <algorithm>

#include "game/play/kit/core/layer.h"
#include "game/play/kit/core/time_utility.h"
#include "game/play/kit/events/player_event_handler.h"
#include "game/play/kit/events/target_event.h"
#include "game/play/kit/surfaces/surface_manager.h"
#include "platform/physics/character_controller.h"
#include "platform/scene/describe.h"

using platform::TimeScale;

namespace {

constexpr float kThrottlePerAcceleration = 0.1f;
// Vertical throttle up to this value counts as not jumping. FixedMove and UpdateCollisions share
// it, so a takeoff step neither presses the body down nor marks the jump as done.
constexpr float kRisingThrottle = 0.001f;
constexpr float kHeadroomMargin = 0.01f;
constexpr float kOutOfControlSpeed = 0.2f;

/// The distance that a speed covers in this frame or physics step.
Vec3 StepOf(const Vec3& speed) { return speed * rk_TimeUtility::Delta() * TimeScale(); }

/// A setting of exactly 1 gives a little extra, which makes up for the slope.
float SlopeSpeedSetting(float setting) { return setting == 1 ? 1.2f : setting; }

}  // namespace

void rk_FPController::Describe(platform::Type<rk_FPController>& type) {
    type.Extends<rk_CharacterController>();
    type.Fields(FIELD(MotorAcceleration), FIELD(MotorDamping), FIELD(MotorBackwardsSpeed), FIELD(MotorAirSpeed),
                FIELD(MotorSlopeSpeedUp), FIELD(MotorSlopeSpeedDown), FIELD(MotorJumpForce),
                FIELD(MotorJumpForceDamping), FIELD(MotorJumpForceHold), FIELD(MotorJumpForceHoldDamping));
    type.Fields(FIELD(PhysicsForceDamping), FIELD(PhysicsSlopeSlideLimit), FIELD(PhysicsSlopeSlidiness),
                FIELD(PhysicsWallBounce), FIELD(PhysicsWallFriction), FIELD(PhysicsHasCollisionTrigger));
    type.Methods(METHOD(CanStart_Jump), METHOD(OnStart_Jump), METHOD(CanStart_Run), METHOD(CanStop_Crouch),
                 METHOD(OnStart_Crouch), METHOD(OnStop_Crouch), METHOD(OnStop_Dead), METHOD(OnMessage_ForceImpact));
    type.Properties(PROPERTY(OnValue_MotorThrottle), GETTER(OnValue_MotorJumpDone), PROPERTY(OnValue_IsFirstPerson));
}

void rk_FPController::OnCreate() {
    rk_CharacterController::OnCreate();
    target_events::kForceImpact.Register(Object(), *this, [this](Vec3 force) { AddForce(force); });
}

void rk_FPController::OnStart() {
    // The override also sets m_SmoothPosition, so smoothing starts from the body's real place.
    SetPosition(GetTransform().Position());
    if (PhysicsHasCollisionTrigger) CreateTrigger();
}

void rk_FPController::CreateTrigger() {
    constexpr float kSurfaceCopyDelay = 0.05f;
    SceneObject& trigger = platform::CreateObject("Trigger", &Object());
    trigger.SetLayer(rk_Layer::LocalPlayer);
    m_TriggerCollider = &trigger.AddComponent<platform::CapsuleCollider>();
    m_TriggerCollider->SetTrigger(true);
    // Has to follow the assignment of m_TriggerCollider, since RefreshCollider skips a trigger
    // that is not there yet.
    RefreshCollider();

    const auto copy_surface = [&trigger] {
        // The parents are searched when the timer fires, so a surface added to them during the
        // delay is still found.
        const auto* surface = trigger.GetComponentInParents<rk_SurfaceIdentifier>();
        if (surface) platform::CopyFields(trigger.AddComponent<rk_SurfaceIdentifier>(), *surface);
    };
    rk_Timer::In(kSurfaceCopyDelay, {trigger, copy_surface});
}

void rk_FPController::RefreshCollider() {
    rk_CharacterController::RefreshCollider();
    if (!m_TriggerCollider) return;
    // One skin width on the radius and two on the height make the trigger stick out by one skin
    // width on every side of the body.
    m_TriggerCollider->SetRadius(Radius() + kSkinWidth);
    m_TriggerCollider->SetHeight(Height() + 2 * kSkinWidth);
    m_TriggerCollider->SetCenter(CharacterController()->Center());
}

void rk_FPController::OnFrame() {
    rk_CharacterController::OnFrame();
    if (!Player() || TimeScale() == 0) return;
    UpdatePlatformRotation();
    SmoothMove();
}

void rk_FPController::SmoothMove() {
    Transform& body = GetTransform();
    const Vec3 fixed_position = body.Position();
    // The real body is borrowed for this move: it goes to the smoothed place, moves for one frame,
    // and is put back, so physics steps never start from a smoothed position.
    body.SetPosition(m_SmoothPosition);
    Player()->Move.Send(StepOf(m_MoveDirection));
    m_SmoothPosition = body.Position();
    body.SetPosition(fixed_position);

    if (Distance(fixed_position, m_SmoothPosition) > Radius() || PlatformHasMoved()) m_SmoothPosition = fixed_position;
    // The frame time itself is the blend factor: a frame of 0.02 s closes 2% of the gap.
    m_SmoothPosition = Lerp(m_SmoothPosition, fixed_position, platform::FrameTime());
}

void rk_FPController::OnPhysicsStep() {
    if (!Player() || TimeScale() == 0) return;
    // The motor and jump updates still see the ground and ceiling found by the previous step,
    // because FixedMove refreshes both later.
    UpdateMotor();
    UpdateJump();
    UpdateForces();
    UpdateSliding();
    UpdateOutOfControl();
    FixedMove();
    UpdateCollisions();
    UpdatePlatformMove();
    UpdateVelocity();
}

void rk_FPController::UpdateMotor() {
    // Scales acceleration and damping alike, so air control is slower but has the same top
    // throttle. With the defaults, full forward input at time scale 1 settles at 0.018 / 0.17 on
    // level ground and 0.0063 / 0.0595 in the air, both about 0.106.
    const float air_modifier = m_Grounded || MotorFreeFly ? 1 : MotorAirSpeed;
    Vec2 input = Player()->InputMoveVector.Get();
    Vec3 forward = GetTransform().Forward();
    float acceleration = MotorAcceleration * kThrottlePerAcceleration * air_modifier;
    if (!MotorFreeFly) {
        if (input.y <= 0) input.y *= MotorBackwardsSpeed;
        acceleration *= SlopeFactor();
    } else if (FPPlayer()) {
        forward = FPPlayer()->CameraLookDirection.Get();
    }
    m_MotorThrottle += (forward * input.y + GetTransform().Right() * input.x) * acceleration;

    const float damping = 1 + MotorDamping * air_modifier * TimeScale();
    // The vertical part is left alone here, because UpdateJump damps it with its own setting.
    m_MotorThrottle.x /= damping;
    m_MotorThrottle.z /= damping;
    // Division alone only approaches zero, while UpdateSliding tests for a throttle of exactly
    // zero.
    m_MotorThrottle = rk_Utility::SnapToZero(m_MotorThrottle);
}

float rk_FPController::SlopeFactor() const {
    constexpr float kLevelTolerance = 0.01f;
    if (!m_Grounded) return 1;
    // Level ground gives 90 degrees and a factor of 1. On a 30 degree slope, heading down gives 60
    // degrees and 1.33, which becomes 0.75 * 1.2 = 0.9 with the default setting; heading up gives
    // 120 degrees and 0.67, which becomes 0.8.
    const float factor = 1 + (1 - Angle(GroundNormal(), m_MotorThrottle) / 90);
    if (std::abs(1 - factor) < kLevelTolerance) return 1;
    if (factor > 1) return 1 / factor * SlopeSpeedSetting(MotorSlopeSpeedDown);
    return GroundAngle() > SlopeLimit() ? 0 : factor * SlopeSpeedSetting(MotorSlopeSpeedUp);
}

void rk_FPController::UpdateJump() {
    if (m_CeilingHit) Player()->Jump.Stop();
    MotorFreeFly ? FlyUpOrDown() : HoldJump();
    // The held force feeds the throttle before it is damped. With the defaults at time scale 1,
    // holding adds 0.003, then 0.005, and levels off near 0.009 a step.
    m_MotorThrottle.y += m_MotorJumpForceAcc * TimeScale();
    m_MotorJumpForceAcc /= 1 + MotorJumpForceHoldDamping * TimeScale();
    m_MotorThrottle.y /= 1 + MotorJumpForceDamping * TimeScale();
}

void rk_FPController::HoldJump() {
    constexpr int kStepsBeforeHold = 3;
    if (!Player()->Jump.Active() || m_Grounded) return;
    // The first three airborne steps are only counted, so a short tap gets no extra height.
    if (m_MotorJumpForceHoldSkipFrames < kStepsBeforeHold) {
        ++m_MotorJumpForceHoldSkipFrames;
    } else if (Player()->Velocity.Get().y >= 0) {
        m_MotorJumpForceAcc += MotorJumpForceHold;
    }
}

void rk_FPController::FlyUpOrDown() {
    if (Player()->Jump.Active()) m_MotorJumpForceAcc += MotorJumpForceHold;
    if (!Player()->Crouch.Active()) return;
    m_MotorJumpForceAcc -= MotorJumpForceHold;
    RefreshCollider();
}

void rk_FPController::EndJump() {
    m_MotorJumpDone = true;
    m_MotorJumpForceAcc = 0;
    m_MotorJumpForceHoldSkipFrames = 0;
    m_MotorThrottle.y = 0;
}

void rk_FPController::UpdateForces() {
    UpdateGravity(m_MotorThrottle.y + m_ExternalForce.y);
    // Cleared after UpdateGravity, so no fall speed is left for FixedMove to add while flying.
    if (MotorFreeFly) m_FallSpeed = 0;
    m_ExternalForce += m_SmoothForceFrame.Pop();
    m_ExternalForce /= 1 + PhysicsForceDamping * rk_TimeUtility::AdjustedTimeScale();
}

void rk_FPController::UpdateSliding() {
    constexpr float kSlideDecay = 0.05f;
    constexpr float kSteepSlideGain = 0.125f;
    const float time_scale = rk_TimeUtility::AdjustedTimeScale();
    const float slidiness = PhysicsSlopeSlidiness * 0.01f;
    const bool was_sliding = m_Slide;
    const bool was_sliding_fast = m_SlideFast;
    const bool is_slippery = m_Grounded && GroundAngle() > PhysicsSlopeSlideLimit;

    m_SlideFast = is_slippery && GroundAngle() > SlopeLimit();
    if (m_SlideFast) {
        if (!was_sliding_fast) m_OnSteepGroundSince = platform::GameTime();
        // The gain grows with the time spent on steep ground. It is 0 in the first step, and after
        // 2 s it is 0.0015 * 2 * 0.125 = 0.000375 a step with the default slidiness.
        m_SlopeSlideSpeed += slidiness * (platform::GameTime() - m_OnSteepGroundSince) * kSteepSlideGain;
    } else {
        if (is_slippery) m_SlopeSlideSpeed = std::max(m_SlopeSlideSpeed, slidiness);
        m_SlopeSlideSpeed = rk_Utility::SnapToZero(m_SlopeSlideSpeed / (1 + kSlideDecay * time_scale));
    }
    // The projection is as long as the sine of the ground angle, so steeper ground pulls harder: a
    // 30 degree slope gives half the slide speed.
    if (is_slippery) AddForce(ProjectOnPlane(Vec3::Down(), GroundNormal()) * m_SlopeSlideSpeed * time_scale);

    // Slippery ground pushes a walking body too, but the state is set only when the motor is at
    // rest.
    m_Slide = is_slippery && m_MotorThrottle == Vec3::Zero();
    if (m_Slide != was_sliding) Player()->SetState("Slide", m_Slide);
}

void rk_FPController::UpdateOutOfControl() {
    Player()->OutOfControl.SetActive(m_ExternalForce.Length() > kOutOfControlSpeed ||
                                     m_FallSpeed < -kOutOfControlSpeed || m_SlideFast);
}

void rk_FPController::FixedMove() {
    m_MoveDirection = m_MotorThrottle + m_ExternalForce + Vec3::Up() * m_FallSpeed;
    // Pressing the body down keeps it on slopes and steps.
    const bool hugs_ground = m_Grounded && m_MotorThrottle.y <= kRisingThrottle;
    // Pressing down at least as far as the body moves sideways keeps it in contact on descents of
    // up to 45 degrees.
    const float anti_bump_offset = hugs_ground ? std::max(StepOffset(), m_MoveDirection.WithY(0).Length()) : 0;
    m_MoveDirection.y -= anti_bump_offset;

    // Kept from before the move, since the calls below may change m_Platform and leaving a
    // platform passes its movement on as a force.
    const Ref<Transform> last_platform = m_Platform;
    CarryWithPlatform();
    // Taken after the platform has carried the body, so that ride is not mistaken for part of the
    // planned move.
    m_MoveStart = GetTransform().Position();
    m_PredictedPos = m_MoveStart + StepOf(m_MoveDirection);
    Player()->Move.Send(StepOf(m_MoveDirection));
    // A dead body is still moved by the forces, but ground, ceiling and collision handling are
    // skipped.
    if (Player()->Dead.Active()) return Player()->InputMoveVector.Set({});

    StoreGroundInfo();
    const bool is_rising = !m_Grounded && m_MoveDirection.y > 0;
    // CastUpwards starts its sphere one radius above the feet, so this travel brings the sphere's
    // top to the head. For a height of 1.8 and a radius of 0.4 that is 1.0, plus skin and margin.
    m_CeilingHit = is_rising ? CastUpwards(Height() - 2 * Radius() + kSkinWidth + kHeadroomMargin) : std::nullopt;
    if (m_Grounded) return;

    if (last_platform) AddForce(last_platform->Position() - m_LastPlatformPos);
    if (anti_bump_offset == 0) return;
    // The ground was lost during the move, so the press is undone. The smaller of the press and
    // the actual drop is used, which keeps the body from being lifted above its start.
    const float pressed_down =
        std::min(StepOf(Vec3::Up() * anti_bump_offset).y, m_MoveStart.y - GetTransform().Position().y);
    Player()->Move.Send(Vec3::Up() * std::max(0.0f, pressed_down));
    // SmoothMove reuses this direction every frame until the next step, so the press has to come
    // out of it as well.
    m_MoveDirection.y += anti_bump_offset;
}

std::optional<platform::RayHit> rk_FPController::CastUpwards(float distance) const {
    return platform::SphereCast(GetTransform().Position() + Vec3::Up() * Radius(), Radius(), Vec3::Up(), distance,
                                rk_Layer::ExternalBlockers, platform::TriggerMode::Ignore);
}

void rk_FPController::UpdateCollisions() {
    constexpr float kBlockedDistance = 0.001f;
    if (Player()->Dead.Active()) return;
    const Vec3 position = GetTransform().Position();
    if (const std::optional<float> impact = UpdateLanding()) {
        DeflectDownForce(*impact);
        EndJump();
        // The smoothed height joins the body at once, so it does not sink past the ground or trail
        // behind.
        m_SmoothPosition.y = position.y;
    } else if (m_Grounded && m_MotorThrottle.y <= kRisingThrottle) {
        m_MotorJumpDone = true;  // A jump under a low ceiling never leaves the ground.
    }

    const Vec3 shortfall = m_PredictedPos - position;
    const bool is_pushed_up = m_MotorThrottle.y > 0 || m_ExternalForce.y > 0;
    if (m_CeilingHit && is_pushed_up && shortfall.y > kBlockedDistance) DeflectUpForce(m_CeilingHit->Normal);
    if (m_ExternalForce != Vec3::Zero() && shortfall.WithY(0).Length() > kBlockedDistance) DeflectHorizontalForce();
}

void rk_FPController::DeflectDownForce(float fall_impact) {
    constexpr float kSlidePerImpact = 0.25f;
    constexpr float kWallAngle = 85;
    // Landing on a slippery slope replaces the slide speed: an impact of 0.4 at time scale 1 gives
    // 0.1.
    if (GroundAngle() > PhysicsSlopeSlideLimit) m_SlopeSlideSpeed = fall_impact * TimeScale() * kSlidePerImpact;
    // Ground steeper than 85 degrees is treated as a wall: the impact pushes the body away from
    // it, and it no longer counts as grounded.
    if (GroundAngle() <= kWallAngle) return;
    m_MotorThrottle += (GroundNormal() * fall_impact).WithY(0);
    m_Grounded = false;
}

void rk_FPController::DeflectUpForce(const Vec3& ceiling_normal) {
    const float blow = m_MotorThrottle.y + m_ExternalForce.y;
    // A flat ceiling gives zero here and so no sideways push. One tilted by 45 degrees gives a
    // length of 0.5, turning half of the blow sideways when there is no friction.
    const Vec3 along_ceiling = ProjectOnPlane(Vec3::Up(), ceiling_normal).WithY(0);
    const float rightwards = Dot(along_ceiling, GetTransform().Right());
    // Without a lean to the left or right, the side of the head impact is picked at random.
    const float side = platform::Sign(rightwards != 0 ? -rightwards : platform::Rng().Value() - 0.5f);

    m_MotorThrottle.y = m_ExternalForce.y = m_FallSpeed = 0;
    m_ExternalForce += along_ceiling * blow * (1 - PhysicsWallFriction);
    Player()->HeadImpact.Send(side * blow * TimeScale());
}

void rk_FPController::DeflectHorizontalForce() {
    const Vec3 planned = (m_PredictedPos - m_MoveStart).WithY(0);
    const Vec3 bottom = m_MoveStart + Vec3::Up() * Radius();
    const Vec3 top = m_MoveStart + Vec3::Up() * (Height() - Radius());
    // The planned move is swept again from its start to find what stopped it. The extra skin width
    // reaches a wall that the body halted just short of.
    const auto wall = platform::CapsuleCast(bottom, top, Radius(), planned, planned.Length() + kSkinWidth,
                                            rk_Layer::ExternalBlockers, platform::TriggerMode::Ignore);
    if (!wall) return;

    const Vec3 normal = wall->Normal.WithY(0).Normalized();
    const Vec3 along_wall = ProjectOnPlane(planned.Normalized(), normal);
    const Vec3 direction =
        Lerp(along_wall.Normalized(), Reflect(planned.Normalized(), normal), PhysicsWallBounce).Normalized();
    const float slip = 1 - PhysicsWallFriction;
    // Without bounce or friction, hitting a wall at 45 degrees keeps 0.71 of the force and a
    // head-on hit keeps none. Full bounce keeps all of it, and full friction keeps none at any
    // bounce.
    const float kept = platform::Lerp(along_wall.Length() * slip, 1, PhysicsWallBounce * slip);

    const auto deflect = [&](Vec3& force) { force = (direction * force.WithY(0).Length() * kept).WithY(force.y); };
    deflect(m_ExternalForce);
    // Queued shares are turned too, or later steps would push the body into the same wall again.
    std::ranges::for_each(m_SmoothForceFrame, deflect);
}

void rk_FPController::AddForce(const Vec3& force) {
    if (TimeScale() < 1) return AddSoftForce(force, 1);
    m_ExternalForce += force;
}

void rk_FPController::AddSoftForce(const Vec3& force, float frames) {
    // Dividing makes up for slowed time: at half speed a force of 0.1 becomes 0.2. The zero test
    // also guards this division.
    if (TimeScale() != 0) m_ExternalForce += m_SmoothForceFrame.Spread(force / TimeScale(), frames);
}

void rk_FPController::SetPosition(const Vec3& position) {
    rk_CharacterController::SetPosition(position);
    m_SmoothPosition = position;
}

void rk_FPController::Stop() {
    rk_CharacterController::Stop();
    m_MotorThrottle = m_MoveDirection = m_ExternalForce = {};
    EndJump();
    // Shares still in the queue would otherwise set the body moving again in the next steps.
    StopSoftForce();
    m_SmoothPosition = GetTransform().Position();
}

bool rk_FPController::CanStart_Jump() {
    return MotorFreeFly || (m_Grounded && m_MotorJumpDone && GroundAngle() <= SlopeLimit());
}

void rk_FPController::OnStart_Jump() {
    m_MotorJumpDone = false;
    // In free flight off the ground there is no initial burst, and FlyUpOrDown does the lifting.
    if ((m_Grounded || !MotorFreeFly) && TimeScale() != 0) m_MotorThrottle.y = MotorJumpForce / TimeScale();
}

bool rk_FPController::CanStart_Run() { return Player() && !Player()->Crouch.Active(); }

bool rk_FPController::CanStop_Crouch() {
    constexpr float kRetryDelay = 1;
    // Tests the room for the standing height, not the current crouched one. When blocked, the next
    // attempt is put off by a second.
    if (!CastUpwards(m_NormalHeight - 2 * Radius() + kHeadroomMargin)) return true;
    if (Player()) Player()->Crouch.NextAllowedStopTime = platform::GameTime() + kRetryDelay;
    return false;
}

void rk_FPController::OnStart_Crouch() {
    if (Player()) Player()->Run.Stop();
    RefreshCollider();
}

void rk_FPController::OnStop_Dead() {
    if (Player()) Player()->OutOfControl.Stop();
}
