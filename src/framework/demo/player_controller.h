#pragma once

#include <memory>
#include <vector>

#include "framework/components/world_behaviour.h"
#include "framework/demo/mouse_look.h"
#include "platform/input/key_code.h"
#include "platform/math/curve.h"
#include "platform/physics/character_controller.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace Vorn::World {

/// A first-person walker for trying creatures out. It moves its object's character controller and turns the main
/// camera.
class VornWorldPlayerController : public VornWorldBehaviour {
public:
    using Sound = std::shared_ptr<platform::AudioClip>;

    static void Describe(platform::Type<VornWorldPlayerController>& type);

    bool IsRunning = false;
    float WalkSpeed = 3;
    float RunSpeed = 7;
    float RunstepLenghten = 7;  ///< Has no effect.
    float JumpSpeed = 20;
    float StickToGroundForce = 7;  ///< The downward speed while on the ground.
    float GravityMultiplier = 9.82f;
    VornMouseLook MouseLook;

    float StepInterval = 0;    ///< Seconds between footsteps, as last read from `Interval`.
    platform::Curve Interval;  ///< Over the speed; where it is 0, the walker falls silent.
    std::vector<Sound> FootstepSounds;
    Sound JumpSound;
    Sound LandSound;

    bool UseDebugMode = false;  ///< Allows the flight mode.
    platform::KeyCode KeyFlightMode = platform::KeyCode::Q;
    platform::KeyCode KeyUp = platform::KeyCode::ArrowUp;
    platform::KeyCode KeyDown = platform::KeyCode::ArrowDown;
    int FlightSpeedMultiplier = 10;

    bool FlightMode() const { return m_FlightMode; }

    /// Pushes the bodies that the walker runs into.
    void OnControllerHit(const platform::ControllerHit& hit) override;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void WatchGround();
    float Speed() const;
    void Steer();
    void JumpOrFall();
    void Fly();
    void UpdateStepCycle();
    void PlayFootstep();
    void UpdateCameraHeight();
    void Play(const Sound& sound);
    bool IsStandingStill() const { return m_CharacterController->Velocity() == Vec3::Zero(); }

    Ref<platform::CharacterController> m_CharacterController;
    Ref<platform::AudioSource> m_AudioSource;
    Ref<Transform> m_Camera;
    Vec3 m_CameraStartPosition;
    Vec2 m_Input;
    Vec3 m_Move;  ///< Units a second.
    platform::CollisionFlags m_CollisionFlags;
    float m_StepTimer = 0;
    bool m_JumpRequested = false;
    bool m_IsJumping = false;
    bool m_WasGrounded = false;
    bool m_FlightMode = false;
};

}  // namespace Vorn::World
