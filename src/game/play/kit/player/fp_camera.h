#pragma once

#include <functional>
#include <optional>

#include "game/play/kit/core/component.h"
#include "game/play/kit/core/spring.h"

class CrossHair;
class rk_FPController;
class rk_FPInput;

/// The player's eyes, on a child of the body. It turns with the look input and eases its field of view; three springs
/// give it bob, roll, shakes and impacts. A camera on a child of its own draws the weapon. Angles are degrees.
class rk_FPCamera : public rk_Component {
public:
    static void Describe(platform::Type<rk_FPCamera>& type);

    Ref<rk_FPController> FPController;
    bool iscinematic = true;  ///< For the staging; the camera itself does not read it.

    float RenderingFieldOfView = 60;
    float RenderingZoomDamping = 0.2f;  ///< Seconds that a change of the field of view takes.

    Vec3 PositionOffset{0, 1.75f, 0.1f};  ///< The eye point on the body.
    float PositionGroundLimit = 0.1f;
    float PositionSpringStiffness = 0.01f;
    float PositionSpringDamping = 0.25f;
    float PositionSpring2Stiffness = 0.95f;
    float PositionSpring2Damping = 0.25f;
    float PositionKneeling = 0.025f;
    int PositionKneelingSoftness = 1;  ///< Physics steps.
    float PositionEarthQuakeFactor = 1;
    Vec3 PositionOnDeath;  ///< Zero while alive.
    Vec3 Position3rdPersonOffset{0.5f, 0.1f, 0.75f};

    Vec2 RotationPitchLimit{90, -90};
    Vec2 RotationYawLimit{-360, 360};
    float RotationSpringStiffness = 0.01f;
    float RotationSpringDamping = 0.25f;
    float RotationKneeling = 0.025f;
    int RotationKneelingSoftness = 1;
    float RotationStrafeRoll = 0.01f;
    float RotationEarthQuakeFactor = 0;
    Vec3 LookPoint;

    float ShakeSpeed = 0;
    Vec3 ShakeAmplitude{10, 10, 0};

    // Along the three axes, and then the roll.
    platform::Vec4 BobRate{0, 1.4f, 0, 0.7f};
    platform::Vec4 BobAmplitude{0, 0.25f, 0, 0.5f};
    std::function<void()> BobStepCallback;  ///< Called at the bottom of each bob.
    float BobStepThreshold = 10;

    bool HasCollision = true;
    bool MuteRoll = false;
    bool MuteBob = false;
    bool MuteShakes = false;
    bool MuteEarthquakes = false;
    bool MuteBombShakes = false;
    bool MuteFallImpacts = false;
    bool MuteHeadImpacts = false;
    bool MuteGroundStomps = false;

    float Yaw() const { return m_Yaw; }
    void SetYaw(float yaw) { m_Yaw = yaw; }
    float Pitch() const { return m_Pitch; }
    /// Above 90 counts as looking up, as a transform's angles have it.
    void SetPitch(float pitch) { m_Pitch = pitch > 90 ? pitch - 360 : pitch; }
    /// Pitch and yaw.
    Vec2 Angle() const { return {m_Pitch, m_Yaw}; }
    void SetAngle(Vec2 angles) { SetRotation(angles, false); }
    Vec2 Rotation() const { return Angle(); }
    virtual void SetRotation(Vec2 angles, bool stop = true);
    /// For older callers: the last argument no longer counts.
    void SetRotation(Vec2 angles, bool stop, bool /*obsolete*/) { SetRotation(angles, stop); }

    Vec3 Forward() const { return GetTransform().Forward(); }
    Vec3 SpringState() const;
    /// How far the last collision pushed the camera back; zero without one.
    Vec3 CollisionVector() const { return m_CollisionVector; }
    float ZoomOffset() const { return m_ZoomOffset; }
    void SetZoomOffset(float offset) { m_ZoomOffset = offset; }

    /// On the soft position spring.
    virtual void AddForce(const Vec3& force);
    void AddForce(float x, float y, float z) { AddForce({x, y, z}); }
    /// On the stiff one.
    virtual void AddForce2(const Vec3& force);
    void AddForce2(float x, float y, float z) { AddForce2({x, y, z}); }
    virtual void AddRollForce(float force);
    virtual void DoBomb(const Vec3& position_force, float min_roll_force, float max_roll_force);

    /// Starts easing towards `RenderingFieldOfView`.
    virtual void Zoom();
    virtual void SnapZoom();
    virtual void SnapSprings();
    virtual void StopSprings();
    virtual void Stop();
    void Refresh() override;

protected:
    void OnCreate() override;
    void OnStart() override { Stop(); }
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override;

    virtual void UpdateInput();
    virtual void UpdateZoom();
    virtual void UpdateSwaying();
    virtual void UpdateBob();
    virtual void DetectBobStep(float speed, float up_bob);
    virtual void UpdateEarthQuake();
    virtual void UpdateShakes();
    virtual void UpdateSprings();
    virtual void TryCameraCollision();

private:
    void OnMessage_FallImpact(float impact);
    void OnMessage_HeadImpact(float impact);
    void OnMessage_CameraGroundStomp(float impact);
    void OnMessage_CameraBombShake(float impact);
    void OnMessage_Stop() { Stop(); }
    void OnMessage_CameraToggle3rdPerson();
    void OnStart_Zoom();
    bool CanStart_Run();
    /// The argument is the force of each physics step, until the cause of the quake writes another.
    void OnStart_CameraEarthQuake();
    void OnStart_Dead();
    void OnStop_Dead();
    Vec3 OnValue_LookPoint() const { return LookPoint; }
    Vec3 OnValue_CameraLookDirection() const { return (LookPoint - GetTransform().Position()).Normalized(); }
    Vec3 OnValue_CameraEarthQuakeForce() const { return m_EarthQuakeForce; }
    void SetOnValue_CameraEarthQuakeForce(const Vec3& force) { m_EarthQuakeForce = force; }

    void SetUpCameras();
    bool IsFirstPerson() const;
    Vec3 BodyVelocity() const;
    Vec3 SmoothingOffset() const;
    void Orient();
    void UpdateThirdPerson();
    void WatchOwnBody();
    void RefreshLookPoint();

    // All three exist from the creation on.
    std::optional<rk_Spring> m_PositionSpring;
    std::optional<rk_Spring> m_PositionSpring2;
    std::optional<rk_Spring> m_RotationSpring;
    float m_Pitch = 0;
    float m_Yaw = 0;
    float m_FinalZoomTime = 0;
    float m_ZoomOffset = 0;
    float m_Current3rdPersonBlend = 0;
    Vec3 m_Final3rdPersonCameraOffset;
    Vec3 m_Shake;
    Vec3 m_EarthQuakeForce;
    float m_BobSpeed = 0;
    float m_LastYBob = 0;
    bool m_BobWasElevating = false;
    Vec3 m_CollisionVector;
    rk_Cached<rk_FPInput> m_Input;
    rk_Cached<CrossHair> m_CrossHair;
};

class rk_LocalPlayer {
public:
    /// Null in a scene without a player.
    static rk_FPCamera* Camera() { return platform::FindComponent<rk_FPCamera>(); }
};
