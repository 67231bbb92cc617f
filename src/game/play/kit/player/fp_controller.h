#pragma once

#include "game/play/kit/core/spring.h"
#include "game/play/kit/player/controller.h"

namespace platform {
class CapsuleCollider;
}

/// The first-person body: it walks, jumps, crouches and slides, and is thrown about by outside forces.
class rk_FPController : public rk_CharacterController {
public:
    static void Describe(platform::Type<rk_FPController>& type);

    float MotorAcceleration = 0.18f;
    float MotorDamping = 0.17f;
    // Factors on the acceleration.
    float MotorBackwardsSpeed = 0.65f;
    float MotorAirSpeed = 0.35f;
    float MotorSlopeSpeedUp = 1;
    float MotorSlopeSpeedDown = 1;

    float MotorJumpForce = 0.18f;
    float MotorJumpForceDamping = 0.08f;
    float MotorJumpForceHold = 0.003f;  ///< Added in each step for which a rising jump is held.
    float MotorJumpForceHoldDamping = 0.5f;

    float PhysicsForceDamping = 0.05f;
    float PhysicsSlopeSlideLimit = 30;  ///< Degrees.
    float PhysicsSlopeSlidiness = 0.15f;
    float PhysicsWallBounce = 0;
    float PhysicsWallFriction = 0;
    bool PhysicsHasCollisionTrigger = true;

    /// Where the body would be in this frame, between two physics steps.
    Vec3 SmoothPosition() const { return m_SmoothPosition; }
    Vec3 ExternalForce() const { return m_ExternalForce; }

    // Forces are ignored while time stands still.
    void AddForce(const Vec3& force);
    void AddForce(float x, float y, float z) { AddForce({x, y, z}); }
    /// Spread over 1 to 120 physics steps.
    void AddSoftForce(const Vec3& force, float frames);
    void StopSoftForce() { m_SmoothForceFrame.Clear(); }

    void SetPosition(const Vec3& position) override;
    void Stop() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void RefreshCollider() override;

private:
    bool CanStart_Jump();
    void OnStart_Jump();
    bool CanStart_Run();
    bool CanStop_Crouch();
    void OnStart_Crouch();
    void OnStop_Crouch() { RefreshCollider(); }
    void OnStop_Dead();
    void OnMessage_ForceImpact(const Vec3& force) { AddForce(force); }
    Vec3 OnValue_MotorThrottle() const { return m_MotorThrottle; }
    void SetOnValue_MotorThrottle(const Vec3& throttle) { m_MotorThrottle = throttle; }
    bool OnValue_MotorJumpDone() const { return m_MotorJumpDone; }
    bool OnValue_IsFirstPerson() const { return m_IsFirstPerson; }
    void SetOnValue_IsFirstPerson(bool first_person) { m_IsFirstPerson = first_person; }

    void CreateTrigger();
    void SmoothMove();

    void UpdateMotor();
    float SlopeFactor() const;
    void UpdateJump();
    void HoldJump();
    void FlyUpOrDown();
    void EndJump();
    void UpdateForces();
    void UpdateSliding();
    void UpdateOutOfControl();
    void FixedMove();
    std::optional<platform::RayHit> CastUpwards(float distance) const;

    void UpdateCollisions();
    void DeflectDownForce(float fall_impact);
    void DeflectUpForce(const Vec3& ceiling_normal);
    void DeflectHorizontalForce();

    Vec3 m_SmoothPosition;
    bool m_IsFirstPerson = true;
    Ref<platform::CapsuleCollider> m_TriggerCollider;

    Vec3 m_MoveDirection;
    Vec3 m_MotorThrottle;
    int m_MotorJumpForceHoldSkipFrames = 0;
    float m_MotorJumpForceAcc = 0;
    bool m_MotorJumpDone = true;
    std::optional<platform::RayHit> m_CeilingHit;  ///< Held while the head touches something.

    Vec3 m_ExternalForce;
    rk_SoftForceQueue m_SmoothForceFrame;

    bool m_Slide = false;
    bool m_SlideFast = false;
    float m_OnSteepGroundSince = 0;
    float m_SlopeSlideSpeed = 0;

    Vec3 m_MoveStart;
    Vec3 m_PredictedPos;  ///< Where this step's move would have ended with nothing in its way.
};
