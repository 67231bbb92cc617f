/*
 * Drives the player's view in three stages. Each frame turns the look input into yaw and pitch;
 * each physics step gathers the forces of sway, bob, quake and shakes and then steps the springs;
 * after the frame, the angles and the spring state are written to the transform, followed by
 * collision, the third person shift and the look point. Impacts and bombs push the same springs,
 * so they reach the view by the same path. A time scale of zero halts all three stages.
 */
#include "game/play/kit/player/fp_camera.h"

#include <algorithm>

#include "game/play/cross_hair.h"
#include "game/play/kit/core/layer.h"
#include "game/play/kit/core/smooth_random.h"
#include "game/play/kit/events/player_event_handler.h"
#include "game/play/kit/events/target_event.h"
#include "game/play/kit/player/fp_controller.h"
#include "game/play/kit/player/fp_input.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"

using platform::GameTime;
using platform::SmoothStep;
using platform::TimeScale;

namespace {

constexpr float kMovingBobSpeed = 200;
constexpr float kLookPointDistance = 1000;

// Takes off at most one turn, enough for the change of a single frame: 370 becomes 10, but 730
// becomes 370 and is then clamped.
float WrapOnceAndClamp(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return platform::Clamp(angle, min, max);
}

std::optional<platform::RayHit> SolidBetween(const Vec3& from, const Vec3& to) {
    const auto hit = platform::Linecast(from, to, rk_Layer::ExternalBlockers);
    return hit && !hit->HitCollider->IsTrigger() ? hit : std::nullopt;
}

void SetUpWeaponCamera(platform::Camera& camera) {
    camera.GetTransform().SetLocalPosition({});
    camera.GetTransform().SetLocalRotation({});
    // Clearing only the depth keeps the world's picture and draws the weapon over it, so that
    // walls close by do not cut into it. This relies on the main camera having the lower Depth,
    // which SetUpCameras sets to 0.
    camera.Clear = platform::ClearFlags::DepthOnly;
    camera.CullingMask = platform::LayerBit(rk_Layer::Weapon);
    camera.Depth = 1;
    camera.FarClip = 100;
    camera.NearClip = 0.01f;
    camera.FieldOfView = 60;
}

}  // namespace

void rk_FPCamera::Describe(platform::Type<rk_FPCamera>& type) {
    type.Extends<rk_Component>();
    type.Fields(FIELD(iscinematic), FIELD(RenderingFieldOfView), FIELD(RenderingZoomDamping));
    type.Fields(FIELD(PositionOffset), FIELD(PositionGroundLimit), FIELD(PositionSpringStiffness),
                FIELD(PositionSpringDamping), FIELD(PositionSpring2Stiffness), FIELD(PositionSpring2Damping),
                FIELD(PositionKneeling), FIELD(PositionKneelingSoftness), FIELD(PositionEarthQuakeFactor),
                FIELD(Position3rdPersonOffset));
    type.Fields(FIELD(RotationPitchLimit), FIELD(RotationYawLimit), FIELD(RotationSpringStiffness),
                FIELD(RotationSpringDamping), FIELD(RotationKneeling), FIELD(RotationKneelingSoftness),
                FIELD(RotationStrafeRoll), FIELD(RotationEarthQuakeFactor));
    type.Fields(FIELD(ShakeSpeed), FIELD(ShakeAmplitude), FIELD(BobRate), FIELD(BobAmplitude), FIELD(BobStepThreshold));
    type.Fields(FIELD(HasCollision), FIELD(MuteRoll), FIELD(MuteBob), FIELD(MuteShakes), FIELD(MuteEarthquakes),
                FIELD(MuteBombShakes), FIELD(MuteFallImpacts), FIELD(MuteHeadImpacts), FIELD(MuteGroundStomps));
    type.Methods(METHOD(OnMessage_FallImpact), METHOD(OnMessage_HeadImpact), METHOD(OnMessage_CameraGroundStomp),
                 METHOD(OnMessage_CameraBombShake), METHOD(OnMessage_Stop), METHOD(OnMessage_CameraToggle3rdPerson),
                 METHOD(OnStart_Zoom), METHOD(CanStart_Run), METHOD(OnStart_Dead), METHOD(OnStop_Dead),
                 METHOD(OnStart_CameraEarthQuake));
    // Writing OnValue_Rotation goes through SetAngle, which leaves the springs and the zoom
    // running, unlike SetRotation with its default argument.
    type.Properties(PROPERTY_AS("OnValue_Rotation", Angle, SetAngle), GETTER(OnValue_LookPoint),
                    GETTER(OnValue_CameraLookDirection), PROPERTY(OnValue_CameraEarthQuakeForce), PROPERTY(Yaw),
                    PROPERTY(Pitch));
}

void rk_FPCamera::OnCreate() {
    using enum rk_Spring::UpdateMode;
    rk_Component::OnCreate();
    FPController = Object().Root().GetComponent<rk_FPController>();
    SetUpCameras();

    m_PositionSpring.emplace(GetTransform(), Position, false).MinVelocity = 0;
    m_PositionSpring2.emplace(GetTransform(), PositionAdditiveLocal, false).MinVelocity = 0;
    m_RotationSpring.emplace(GetTransform(), RotationAdditiveLocal, false).MinVelocity = 0;
    const Vec3 angles = GetTransform().EulerAngles();
    // Comes after the springs are made, because it ends in Stop, which snaps and tunes them. An
    // angle of 350 is stored as a pitch of -10.
    SetRotation({angles.x, angles.y});

    const SceneObject& root = Object().Root();
    // The events are bound to the root, since this component sits on a child and senders address
    // the player's own object.
    target_events::kCameraBombShake.Register(root, *this, [this](float impact) { OnMessage_CameraBombShake(impact); });
    target_events::kCameraGroundStomp.Register(root, *this,
                                               [this](float impact) { OnMessage_CameraGroundStomp(impact); });
}

void rk_FPCamera::SetUpCameras() {
    if (Object().Parent()) Object().Parent()->SetLayer(rk_Layer::LocalPlayer);
    if (platform::Camera* camera = Camera()) {
        // The parent was just put on the LocalPlayer layer, so the main camera skips it as well as
        // the weapon, which has a camera of its own.
        camera->CullingMask = camera->CullingMask & rk_Layer::kAllBut<rk_Layer::LocalPlayer, rk_Layer::Weapon>;
        camera->Depth = 0;
    }
    for (const SceneObject* child : Object().Children()) {
        if (auto* weapon_camera = child->GetComponent<platform::Camera>()) return SetUpWeaponCamera(*weapon_camera);
    }
}

void rk_FPCamera::Refresh() {
    if (!platform::IsPlaying() || !m_PositionSpring) return;
    m_PositionSpring->Tune(PositionSpringStiffness, PositionSpringDamping);
    m_PositionSpring->MinState.y = PositionGroundLimit;
    m_PositionSpring->RestState = PositionOffset;
    m_PositionSpring2->Tune(PositionSpring2Stiffness, PositionSpring2Damping);
    // The second spring's state is added to the first's, so its limit is relative: 0.1 - 1.75 =
    // -1.65, which brings an eye resting at 1.75 down to the ground limit of 0.1.
    m_PositionSpring2->MinState.y = PositionGroundLimit - PositionOffset.y;
    m_RotationSpring->Tune(RotationSpringStiffness, RotationSpringDamping);
    Zoom();
}

void rk_FPCamera::OnFrame() {
    rk_Component::OnFrame();
    if (TimeScale() != 0) UpdateInput();
}

// UpdateSprings comes last so that the forces gathered before it act in this same step.
void rk_FPCamera::OnPhysicsStep() {
    if (TimeScale() == 0) return;
    UpdateZoom();
    UpdateSwaying();
    UpdateBob();
    UpdateEarthQuake();
    UpdateShakes();
    UpdateSprings();
}

// The order matters. The parent's turn moves the eye, so Orient precedes the positions; the
// smoothing is an offset in world space and goes on top of the local position; the look point is
// taken from where the eye ends up.
void rk_FPCamera::OnAfterFrame() {
    if (TimeScale() == 0) return;
    Orient();
    GetTransform().SetLocalPosition(SpringState());
    GetTransform().SetPosition(GetTransform().Position() + SmoothingOffset());
    TryCameraCollision();
    UpdateThirdPerson();
    RefreshLookPoint();
}

void rk_FPCamera::UpdateInput() {
    const rk_FPInput* input = m_Input.On(Object().Root());
    if (!FPPlayer() || FPPlayer()->Dead.Active() || !input || !input->IsEnabled()) return;
    const Vec2 look = FPPlayer()->InputSmoothLook.Get();
    m_Yaw = WrapOnceAndClamp(m_Yaw + look.x, RotationYawLimit.x, RotationYawLimit.y);
    // The limits are given with up as positive while a negative pitch looks up, hence the signs:
    // the default {90, -90} allows -90 to 90.
    m_Pitch = WrapOnceAndClamp(m_Pitch + look.y, -RotationPitchLimit.x, -RotationPitchLimit.y);
}

void rk_FPCamera::UpdateZoom() {
    constexpr float kQuickestZoom = 0.01f;
    if (GameTime() >= m_FinalZoomTime || !Camera()) return;
    // Keeps the divisor below from being zero.
    RenderingZoomDamping = std::max(RenderingZoomDamping, kQuickestZoom);
    const float progress = 1 - (m_FinalZoomTime - GameTime()) / RenderingZoomDamping;
    // Blends from the current value and not from the one at the start, so the change runs ahead of
    // a plain ease. Going from 60 to 30 with half the time left, this step alone covers half of
    // what remains.
    Camera()->FieldOfView = SmoothStep(Camera()->FieldOfView, RenderingFieldOfView + m_ZoomOffset, progress);
}

void rk_FPCamera::UpdateSwaying() {
    constexpr float kSwayPerSpeed = 0.016f;
    if (MuteRoll) return;
    const Vec3 local_velocity = GetTransform().InverseTransformDirection(BodyVelocity() * kSwayPerSpeed) * TimeScale();
    // Only sideways motion rolls the view: at 5 units a second and the default factor the force is
    // 5 * 0.016 * 0.01 = 0.0008.
    AddRollForce(local_velocity.x * RotationStrafeRoll);
}

void rk_FPCamera::UpdateBob() {
    constexpr float kRestingSpeedSquared = 0.001f;
    if (MuteBob || BobAmplitude == platform::Vec4::Zero() || BobRate == platform::Vec4::Zero()) return;
    const CrossHair* cross_hair = m_CrossHair.On(Object().Root());
    // Leaving here also skips DetectBobStep, so BobStepCallback is silent in third person, without
    // a crosshair and with MuteBob set.
    if (!IsFirstPerson() || !cross_hair) return;

    // The bob is the same at any pace, and stops with the crosshair, which is hidden while zooming.
    const bool is_moving = BodyVelocity().LengthSquared() >= kRestingSpeedSquared;
    m_BobSpeed = is_moving && cross_hair->showCrosshair ? kMovingBobSpeed : 0;
    // With the default vertical amplitude the swing peaks at 200 * 0.25 * 0.0001 = 0.005. An axis
    // with a rate of 0 has a cosine of 1, so it needs an amplitude of 0 too, or it becomes a
    // steady push. The default roll rate is half the vertical one, giving one roll for two bobs.
    const auto bob = [this](float rate, float amplitude) {
        const float reach = m_BobSpeed * amplitude * 0.0001f;
        return rk_Utility::SnapToZero(std::cos(GameTime() * rate * 10) * reach, 0.0003f);
    };
    const Vec3 push(bob(BobRate.x, BobAmplitude.x), bob(BobRate.y, -BobAmplitude.y), bob(BobRate.z, BobAmplitude.z));
    AddForce(push * TimeScale());
    AddRollForce(bob(BobRate.w, BobAmplitude.w) * TimeScale());
    DetectBobStep(m_BobSpeed, push.y);
}

// Looks only at the lower half of the swing and fires where it turns upwards. Over -0.004, -0.005,
// -0.004, -0.002 the third value fires; the fourth does not, because m_BobWasElevating is already
// set.
void rk_FPCamera::DetectBobStep(float speed, float up_bob) {
    if (!BobStepCallback || up_bob > 0 || speed < BobStepThreshold) return;
    const bool is_elevating = m_LastYBob < up_bob;
    if (is_elevating && !m_BobWasElevating) BobStepCallback();
    m_BobWasElevating = is_elevating;
    m_LastYBob = up_bob;
}

void rk_FPCamera::UpdateEarthQuake() {
    if (MuteEarthquakes || !FPPlayer() || !FPPlayer()->CameraEarthQuake.Active()) return;
    const rk_Value<Vec3>& quake = FPPlayer()->CameraEarthQuakeForce;
    // The vertical force changes sign in each step that finds the eye at or above rest, and holds
    // while it is below. The new sign is written back, so the next step starts from it.
    if (m_PositionSpring->State.y >= m_PositionSpring->RestState.y) quake.Set(quake.Get().WithY(-quake.Get().y));
    AddForce(quake.Get() * PositionEarthQuakeFactor);
    AddRollForce(-2 * quake.Get().x * RotationEarthQuakeFactor);
}

void rk_FPCamera::UpdateShakes() {
    if (MuteShakes || ShakeSpeed == 0) return;
    const Vec3 shake = Scale(rk_SmoothRandom::GetVector3Centered(ShakeSpeed), ShakeAmplitude);
    // Adds only the change since the last step, so the shake stays an offset and does not pile up:
    // going from 2 to 3 adds 1. The player's own look input is kept.
    m_Pitch += shake.x - m_Shake.x;
    m_Yaw += shake.y - m_Shake.y;
    m_Shake = shake;
    AddRollForce(shake.z * TimeScale());
}

void rk_FPCamera::UpdateSprings() {
    m_PositionSpring->Step();
    m_PositionSpring2->Step();
    m_RotationSpring->Step();
}

// The parent takes the yaw alone, so the body stays upright. It is turned first, because turning
// it afterwards would turn the eye with it.
void rk_FPCamera::Orient() {
    if (Parent()) Parent()->SetRotation(Quat::Euler(0, m_Yaw, 0));
    GetTransform().SetRotation(Quat::Euler(m_Pitch, m_Yaw, rk_Utility::NaNSafe(m_RotationSpring->State.z)));
}

// Casts from the body's axis at eye height to one radius beyond the eye. With a radius of 0.4, an
// eye 0.5 out and a wall at 0.6, the cast ends at 0.9, the eye moves back to 0.2 and the collision
// vector is 0.3 long.
void rk_FPCamera::TryCameraCollision() {
    if (!HasCollision || !Player() || !FPController) return;
    Transform& eye = GetTransform();
    const float radius = Player()->Radius.Get();
    const Vec3 start = FPController->GetTransform().TransformPoint({0, PositionOffset.y, 0}) + SmoothingOffset();
    const Vec3 end = eye.Position() + (eye.Position() - start).Normalized() * radius;

    const std::optional<platform::RayHit> hit = SolidBetween(start, end);
    m_CollisionVector = hit ? hit->Point - end : Vec3::Zero();
    if (hit) eye.SetPosition(hit->Point - (hit->Point - start).Normalized() * radius);
    // Applies without a hit too, so neither a spring nor a collision takes the eye below the
    // ground limit.
    eye.SetLocalPosition(eye.LocalPosition().WithY(std::max(eye.LocalPosition().y, PositionGroundLimit)));
}

void rk_FPCamera::UpdateThirdPerson() {
    constexpr float kNearestBehind = -0.2f;
    // A zero offset switches off the view of one's own body after death as well, since that check
    // comes next.
    if (Position3rdPersonOffset == Vec3::Zero() || !Parent()) return;
    if (PositionOnDeath != Vec3::Zero()) return WatchOwnBody();
    if (IsFirstPerson()) {
        // Starting again from 0 lets the next switch to third person glide out from the eye.
        m_Current3rdPersonBlend = 0;
        m_Final3rdPersonCameraOffset = {};
        return;
    }

    Transform& eye = GetTransform();
    const Vec3 first_person_position = eye.Position();
    // Covers a share of the remaining way in each frame: at 60 frames a second about 63% after one
    // second.
    m_Current3rdPersonBlend = platform::Lerp(m_Current3rdPersonBlend, 1, platform::FrameTime());
    eye.SetLocalPosition(eye.LocalPosition().WithZ(std::min(eye.LocalPosition().z, kNearestBehind)));
    eye.SetPosition(eye.Position() + Parent()->TransformDirection(Position3rdPersonOffset) * m_Current3rdPersonBlend);
    m_Final3rdPersonCameraOffset = eye.Position() - first_person_position;
    // The first check covered only the way to the first person eye; the shift may have put the
    // camera into a wall.
    TryCameraCollision();
}

// The camera stays where the player died and turns to follow the body, aiming one unit above it.
// The root stands in when there is no rigid body.
void rk_FPCamera::WatchOwnBody() {
    const auto* body = Object().Root().GetComponentInChildren<platform::RigidBody>();
    GetTransform().SetPosition(PositionOnDeath);
    GetTransform().LookAt((body ? body->GetTransform() : Root()).Position() + Vec3::Up());
}

void rk_FPCamera::RefreshLookPoint() {
    LookPoint = GetTransform().Position() + Forward() * kLookPointDistance;
    if (IsFirstPerson()) return;
    const std::optional<platform::RayHit> hit = SolidBetween(GetTransform().Position(), LookPoint);
    // The camera stands behind the player, so its line may first meet something behind the body.
    // Such a hit is ignored, or the player would aim backwards.
    if (hit && Root().InverseTransformPoint(hit->Point).z > 0) LookPoint = hit->Point;
}

bool rk_FPCamera::IsFirstPerson() const { return !Player() || Player()->IsFirstPerson.Get(); }

Vec3 rk_FPCamera::BodyVelocity() const {
    return FPController && FPController->CharacterController() ? FPController->CharacterController()->Velocity()
                                                               : Vec3();
}

// The body moves in physics steps; the eyes follow where it would be in this frame.
Vec3 rk_FPCamera::SmoothingOffset() const {
    if (!FPController || !FPController->IsActiveAndEnabled() || !IsFirstPerson()) return {};
    return FPController->SmoothPosition() - FPController->GetTransform().Position();
}

// Before the springs exist the eye rests at PositionOffset, the same place that SnapSprings gives
// it.
Vec3 rk_FPCamera::SpringState() const {
    return m_PositionSpring ? m_PositionSpring->State + m_PositionSpring2->State : PositionOffset;
}

void rk_FPCamera::AddForce(const Vec3& force) {
    if (m_PositionSpring) m_PositionSpring->AddForce(force);
}

void rk_FPCamera::AddForce2(const Vec3& force) {
    if (m_PositionSpring2) m_PositionSpring2->AddForce(force);
}

void rk_FPCamera::AddRollForce(float force) {
    if (m_RotationSpring) m_RotationSpring->AddForce(Vec3::Forward() * force);
}

void rk_FPCamera::DoBomb(const Vec3& position_force, float min_roll_force, float max_roll_force) {
    if (MuteBombShakes) return;
    AddForce2(position_force);
    // The size is drawn between the two limits, and the side is then chosen at even odds.
    const float roll = platform::Rng().Range(min_roll_force, max_roll_force);
    AddRollForce(platform::Rng().Value() > 0.5f ? -roll : roll);
}

void rk_FPCamera::Zoom() { m_FinalZoomTime = GameTime() + RenderingZoomDamping; }

void rk_FPCamera::SnapZoom() {
    if (Camera()) Camera()->FieldOfView = RenderingFieldOfView + m_ZoomOffset;
}

void rk_FPCamera::SnapSprings() {
    if (!m_PositionSpring) return;
    m_PositionSpring->SnapTo(PositionOffset);
    m_PositionSpring2->SnapTo({});
    m_RotationSpring->SnapTo({});
}

void rk_FPCamera::StopSprings() {
    if (!m_PositionSpring) return;
    m_PositionSpring->Stop(true);
    m_PositionSpring2->Stop(true);
    m_RotationSpring->Stop(true);
    m_BobSpeed = 0;
}

// Refresh comes last and starts a zoom, which changes nothing visible because SnapZoom has already
// reached the target.
void rk_FPCamera::Stop() {
    SnapSprings();
    SnapZoom();
    Refresh();
}

void rk_FPCamera::SetRotation(Vec2 angles, bool stop) {
    SetPitch(angles.x);
    SetYaw(angles.y);
    if (stop) Stop();
}

// An impact of 0.3 gives a strength of 16.5, times 0.025 is about 0.41, which smooths to a dip of
// 0.37 and a roll of about 0.62 to a random side. The smoothing caps the dip at 1 and the roll at
// 2, however long the fall.
void rk_FPCamera::OnMessage_FallImpact(float impact) {
    constexpr float kKneelingPerImpact = 55;
    if (MuteFallImpacts) return;
    const float strength = std::abs(impact * kKneelingPerImpact);
    const float dip = SmoothStep(0, 1, strength * PositionKneeling);
    const float roll = 2 * SmoothStep(0, 1, SmoothStep(0, 1, strength * RotationKneeling));
    m_PositionSpring->AddSoftForce(Vec3::Down() * dip, PositionKneelingSoftness);
    m_RotationSpring->AddSoftForce(Vec3::Forward() * (platform::Rng().Value() > 0.5f ? roll : -roll),
                                   RotationKneelingSoftness);
}

void rk_FPCamera::OnMessage_HeadImpact(float impact) {
    constexpr float kLargestKnockedRoll = 30;
    constexpr float kRollPerImpact = 20;
    // Once the view is rolled by 30 degrees, further knocks are dropped until the spring has
    // brought it back.
    if (MuteHeadImpacts || std::abs(m_RotationSpring->State.z) >= kLargestKnockedRoll) return;
    AddRollForce(impact * kRollPerImpact * TimeScale());
}

void rk_FPCamera::OnMessage_CameraGroundStomp(float impact) {
    if (!MuteGroundStomps) AddForce2(Vec3::Down() * impact);
}

// The impact scales only the push: 0.5 gives (0.5, -5, 0.5), while the roll stays between 1 and 2.
void rk_FPCamera::OnMessage_CameraBombShake(float impact) { DoBomb(Vec3(1, -10, 1) * impact, 1, 2); }

void rk_FPCamera::OnMessage_CameraToggle3rdPerson() {
    if (Player()) Player()->IsFirstPerson.Set(!IsFirstPerson());
}

// Together with CanStart_Run this keeps zooming and running apart: a zoom ends the run, and no run
// starts during one.
void rk_FPCamera::OnStart_Zoom() {
    if (Player()) Player()->Run.Stop();
}

bool rk_FPCamera::CanStart_Run() { return Player() && !Player()->Zoom.Active(); }

void rk_FPCamera::OnStart_CameraEarthQuake() {
    if (FPPlayer()) FPPlayer()->CameraEarthQuakeForce.Set(FPPlayer()->CameraEarthQuake.Argument());
}

void rk_FPCamera::OnStart_Dead() {
    // Set only in first person; in third person it stays zero, so the camera goes on following as
    // before. The offset matters when the view was switched to first person since the last frame
    // and the camera still stands behind.
    if (IsFirstPerson()) PositionOnDeath = GetTransform().Position() - m_Final3rdPersonCameraOffset;
}

void rk_FPCamera::OnStop_Dead() {
    // Zero is what tells UpdateThirdPerson to leave the view of the dead body.
    PositionOnDeath = {};
    m_Current3rdPersonBlend = 0;
}
