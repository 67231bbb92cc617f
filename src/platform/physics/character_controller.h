#pragma once

#include "platform/physics/collider.h"

namespace platform {

/// Where a character controller touched something during a move.
struct CollisionFlags {
    bool Sides = false;
    bool Above = false;
    bool Below = false;
};

/// An upright capsule that moves by sweeps: it slides along walls, climbs steps and follows the ground downhill.
/// Triggers and the colliders below its own object do not stop it.
class CharacterController : public CapsuleCollider {
public:
    static void Describe(Type<CharacterController>& type);

    float SlopeLimit = 45;    ///< Degrees.
    float StepOffset = 0.3f;  ///< The highest step it climbs.
    float SkinWidth = 0.08f;  ///< The gap it keeps to everything, the ground included.

    /// Moves as far as it can, then raises `OnControllerHit` for what it touched. Applies no gravity, and does
    /// nothing while the controller is switched off.
    CollisionFlags Move(Vec3 motion);
    /// One frame's move at a level velocity, under gravity. Answers whether it ends on the ground.
    bool SimpleMove(Vec3 velocity);

    // Each as of the last move.
    CollisionFlags Flags() const { return m_Flags; }
    bool IsGrounded() const { return m_Flags.Below; }
    Vec3 Velocity() const { return m_Velocity; }

    AnyShape WorldShape() const override;

private:
    CollisionFlags m_Flags;
    Vec3 m_Velocity;
    float m_FallSpeed = 0;
};

}  // namespace platform
