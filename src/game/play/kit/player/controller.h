#pragma once

#include <optional>

#include "game/play/kit/core/component.h"
#include "platform/physics/queries.h"

namespace platform {
class CharacterController;
class RigidBody;
}  // namespace platform

/// A player's body under gravity: it knows the ground, measures falls, rides platforms and pushes loose things.
/// Speeds and forces are distances per sixtieth of a second.
class rk_Controller : public rk_Component {
public:
    enum class PushForceMode { Simplified, Kinetic };

    static void Describe(platform::Type<rk_Controller>& type);

    float PhysicsGravityModifier = 0.2f;
    bool MotorFreeFly = false;
    float PhysicsPushForce = 5;
    PushForceMode PhysicsPushMode = PushForceMode::Simplified;
    float PhysicsPushInterval = 0.1f;  ///< Seconds.
    float PhysicsCrouchHeightModifier = 0.5f;
    Vec3 PositionOnPlatform;

    bool Grounded() const { return m_Grounded; }
    /// Zero in the air.
    Vec3 GroundNormal() const { return m_GroundHit.Normal; }
    /// Degrees.
    float GroundAngle() const { return Angle(GroundNormal(), Vec3::Up()); }

    /// A jump to that place, which counts neither as speed nor as a fall.
    virtual void SetPosition(const Vec3& position);
    virtual void Stop();

    void OnControllerHit(const platform::ControllerHit& hit) override;

protected:
    static constexpr float kSkinWidth = 0.08f;

    void OnCreate() override;

    /// `rise` is what lifts the body in this step, gravity aside.
    void UpdateGravity(float rise);
    void StoreGroundInfo();
    /// Sends the impact and gives it, in the step in which a fall ends.
    std::optional<float> UpdateLanding();
    void CarryWithPlatform();
    void UpdatePlatformRotation();
    void UpdatePlatformMove();
    bool PlatformHasMoved() const;
    void UpdateVelocity();

    bool m_Grounded = false;
    float m_FallSpeed = 0;  ///< Negative downwards.
    Ref<Transform> m_Platform;
    Vec3 m_LastPlatformPos;

private:
    void OnStart_Dead() { m_Platform = nullptr; }
    void OnStart_Climb() { m_FallStartHeight.reset(); }
    void OnMessage_Stop() { Stop(); }
    bool OnValue_IsLocal() const { return true; }
    Vec3 OnValue_Position() const { return GetTransform().Position(); }
    Vec3 OnValue_Velocity() const { return m_Velocity; }
    float OnValue_FallSpeed() const { return m_FallSpeed; }
    void SetOnValue_FallSpeed(float speed) { m_FallSpeed = speed; }
    Ref<Transform> OnValue_Platform() const { return m_Platform; }
    Vec3 OnValue_PositionOnPlatform() const { return PositionOnPlatform; }

    void Push(platform::RigidBody& body, const Vec3& direction, const Vec3& point);

    platform::RayHit m_GroundHit;
    bool m_WasGrounded = false;
    std::optional<float> m_FallStartHeight;
    float m_NextAllowedPushTime = 0;
    Vec3 m_Velocity;  ///< Units a second.
    Vec3 m_PrevPosition;
    float m_LastPlatformAngle = 0;
};

/// A body that is the engine's capsule, standing on the object's position.
class rk_CharacterController : public rk_Controller {
public:
    static void Describe(platform::Type<rk_CharacterController>& type);

    platform::CharacterController* CharacterController() const;

protected:
    /// Adds a capsule to an object that has none.
    void OnCreate() override;

    /// Sizes the capsule for standing or crouching.
    virtual void RefreshCollider();
    float StepOffset() const;
    float SlopeLimit() const;
    float Radius() const;
    float Height() const;

    float m_NormalHeight = 0;

private:
    void OnMessage_Move(const Vec3& motion);

    rk_Cached<platform::CharacterController> m_CharacterController;
};
