/*
 * Moves a camera around its target after each frame. Input changes wanted angles and a wanted
 * distance, and the actual rotation and distance then close part of the gap, which gives the
 * smooth motion. The position is worked out last, from the rotation and distance just updated, so
 * the order of steps in `OnAfterFrame` matters. A drag resets the idle timer, and enough idle
 * frames start a slow drift.
 */
#include "framework/demo/camera_orbit.h"

#include <cmath>
#include <vector>

#include "framework/components/world_entity.h"
#include "platform/input/input.h"
#include "platform/scene/describe.h"

namespace Vorn::World {
namespace {

/// The orbit counts every frame as this many seconds, so that it also moves while the game is paused.
constexpr float kOrbitFrame = 0.02f;
constexpr float kDragZoomShare = 0.125f;
constexpr float kDriftGrowth = 0.005f;

bool IsDragZooming() {
    using enum platform::KeyCode;
    return platform::KeyHeld(MouseMiddle) && platform::KeyHeld(LeftAlt) && platform::KeyHeld(LeftControl);
}

}  // namespace

void VornSmoothCameraOrbit::Describe(platform::Type<VornSmoothCameraOrbit>& type) {
    type.Extends<VornWorldBehaviour>();
    type.Fields(FIELD(CameraTarget), FIELD(CameraTargetOffset), FIELD(Distance), FIELD(DistanceMaximum),
                FIELD(MaxDistance), FIELD(MinDistance), FIELD(HorizontalSpeed), FIELD(HorizontalSpeedMaximum),
                FIELD(VerticalSpeed), FIELD(VerticalSpeedMaximum), FIELD(VerticalMinLimit), FIELD(VerticalMaxLimit),
                FIELD(VerticalLimitsMaximum), FIELD(ZoomRate), FIELD(ZoomRateMaximum), FIELD(ZoomDampening),
                FIELD(ZoomDampeningMaximum), FIELD(AutoRotate), FIELD(AutoRotateMaximum), FIELD(AutoRotateSpeed),
                FIELD(AutoRotateSpeedMaximum));
}

void VornSmoothCameraOrbit::Init() {
    m_IsReady = EnsureTarget();
    if (!m_IsReady) return;
    m_CurrentDistance = m_DesiredDistance = Distance;
    const Transform& eye = GetTransform();
    m_Rotation = eye.Rotation();
    // The angles are read from the present pose, so that turning sets out from there.
    m_HorizontalAngle = SignedAngle(Vec3::Right(), eye.Right(), Vec3::Up());
    m_VerticalAngle = SignedAngle(Vec3::Up(), eye.Up(), eye.Right());
}

bool VornSmoothCameraOrbit::EnsureTarget() {
    if (CameraTarget && CameraTarget->Object().IsActive()) return true;
    const std::vector<VornWorldEntity*> entities = platform::FindComponents<VornWorldEntity>();
    if (entities.empty()) return false;
    CameraTarget = &entities[platform::Rng().Range(0, static_cast<int>(entities.size()))]->GetTransform();
    return true;
}

void VornSmoothCameraOrbit::OnAfterFrame() {
    // Tried again each frame until a target turns up; the check below covers one lost later.
    if (!m_IsReady) Init();
    if (!EnsureTarget()) return;

    if (IsDragZooming()) {
        // This branch neither turns the camera nor advances the idle timer.
        Zoom(platform::InputAxis("Mouse Y") * kDragZoomShare);
    } else if (platform::KeyHeld(platform::KeyCode::MouseLeft)) {
        Drag();
    } else {
        Idle();
    }

    Zoom(platform::InputAxis("Mouse ScrollWheel"));
    m_DesiredDistance = platform::Clamp(m_DesiredDistance, MinDistance, MaxDistance);
    // With `ZoomDampening` 5 the share is 0.1, so a distance of 10 wanted at 5 becomes 9.5.
    m_CurrentDistance = platform::Lerp(m_CurrentDistance, m_DesiredDistance, kOrbitFrame * ZoomDampening);
    const Vec3 view = m_Rotation * Vec3::Forward() * m_CurrentDistance;
    GetTransform().SetPosition(CameraTarget->Position() - (view + CameraTargetOffset));
}

void VornSmoothCameraOrbit::Drag() {
    m_HorizontalAngle += platform::InputAxis("Mouse X") * HorizontalSpeed * kOrbitFrame;
    m_VerticalAngle -= platform::InputAxis("Mouse Y") * VerticalSpeed * kOrbitFrame;
    m_VerticalAngle = platform::Clamp(m_VerticalAngle, VerticalMinLimit, VerticalMaxLimit);
    TurnTowardsAngles(kOrbitFrame * ZoomDampening);
    m_IdleTimer = m_IdleSmoothing = 0;
}

void VornSmoothCameraOrbit::Idle() {
    // Adds a fixed step per frame, so with `AutoRotate` 1 the drift begins after about 50 idle
    // frames, whatever their length.
    m_IdleTimer += kOrbitFrame;
    if (AutoRotate > 0 && m_IdleTimer > AutoRotate) {
        // Grows from its own value, slowly at first: the first step from 0 adds 0.02 * 0.005 =
        // 0.0001.
        m_IdleSmoothing = platform::Clamp01(m_IdleSmoothing + (m_IdleSmoothing + kOrbitFrame) * kDriftGrowth);
        m_HorizontalAngle += m_IdleSmoothing * HorizontalSpeed * AutoRotateSpeed * platform::FrameTime();
    }
    TurnTowardsAngles(2 * kOrbitFrame * ZoomDampening);
}

void VornSmoothCameraOrbit::Zoom(float amount) {
    m_DesiredDistance -= amount * kOrbitFrame * ZoomRate * std::abs(m_DesiredDistance);
}

void VornSmoothCameraOrbit::TurnTowardsAngles(float share) {
    m_Rotation = Lerp(GetTransform().Rotation(), Quat::Euler(m_VerticalAngle, m_HorizontalAngle, 0), share);
    GetTransform().SetRotation(m_Rotation);
}

}  // namespace Vorn::World
