#pragma once

#include "framework/components/world_behaviour.h"

namespace Vorn::World {

/// A camera that circles a target: dragged with the left button, zoomed with the wheel, and drifting when left alone.
/// The `Maximum` fields only bound an inspector.
class VornSmoothCameraOrbit : public VornWorldBehaviour {
public:
    static void Describe(platform::Type<VornSmoothCameraOrbit>& type);

    Ref<Transform> CameraTarget;  ///< One that is missing or inactive gives way to a random entity.
    Vec3 CameraTargetOffset;      ///< Subtracted from the camera's position.
    float Distance = 5;           ///< At the start.
    float DistanceMaximum = 100;
    float MaxDistance = 20;
    float MinDistance = 0.6f;
    float HorizontalSpeed = 200;
    float HorizontalSpeedMaximum = 500;
    float VerticalSpeed = 200;
    float VerticalSpeedMaximum = 500;
    int VerticalMinLimit = -80;  ///< Degrees; negative is below the target.
    int VerticalMaxLimit = 80;
    int VerticalLimitsMaximum = 200;
    int ZoomRate = 40;
    int ZoomRateMaximum = 100;
    float ZoomDampening = 5;  ///< How quickly distance and rotation follow.
    float ZoomDampeningMaximum = 10;
    float AutoRotate = 1;  ///< Idle seconds before the drift; 0 is never.
    float AutoRotateMaximum = 10;
    float AutoRotateSpeed = 0.1f;
    float AutoRotateSpeedMaximum = 1;

protected:
    void OnStart() override { Init(); }
    void OnEnable() override { Init(); }
    void OnAfterFrame() override;

private:
    void Init();
    /// False when the scene has nothing to circle.
    bool EnsureTarget();
    void Drag();
    void Idle();
    void Zoom(float amount);
    void TurnTowardsAngles(float share);

    bool m_IsReady = false;
    float m_HorizontalAngle = 0;
    float m_VerticalAngle = 0;
    float m_CurrentDistance = 0;
    float m_DesiredDistance = 0;
    Quat m_Rotation;
    float m_IdleTimer = 0;
    float m_IdleSmoothing = 0;  ///< The share of its full speed that the drift has reached.
};

}  // namespace Vorn::World
