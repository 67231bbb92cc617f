#pragma once

#include "platform/math/quat.h"
#include "platform/scene/component.h"

namespace platform {

// Bits of `RigidBody::Constraints`; the axes are the world's.
inline constexpr int kFreezeNothing = 0;
inline constexpr int kFreezePositionX = 2;
inline constexpr int kFreezePositionY = 4;
inline constexpr int kFreezePositionZ = 8;
inline constexpr int kFreezeRotationX = 16;
inline constexpr int kFreezeRotationY = 32;
inline constexpr int kFreezeRotationZ = 64;
inline constexpr int kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ;
inline constexpr int kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ;
inline constexpr int kFreezeAll = kFreezePosition | kFreezeRotation;

/// Lets the simulation move its object, with the colliders on and below it as its form. It follows a write to its
/// transform. A kinematic body ignores forces and velocities, and every body ignores ones that are not finite.
class RigidBody : public Component {
public:
    static void Describe(Type<RigidBody>& type);

    float Mass = 1;
    float Drag = 0;  ///< Share of the speed lost per second.
    float AngularDrag = 0.05f;
    float Friction = 0.6f;
    float Bounciness = 0;  ///< Share of the speed kept in a rebound.
    bool UseGravity = true;
    bool IsKinematic = false;  ///< Then only its transform moves it.
    int Constraints = kFreezeNothing;

    Vec3 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec3 velocity);
    /// Radians per second.
    Vec3 AngularVelocity() const { return m_AngularVelocity; }
    void SetAngularVelocity(Vec3 velocity);

    /// Changes the velocity at once.
    void AddImpulse(Vec3 impulse);

    // These act throughout the next physics step.
    void AddForce(Vec3 force);
    void AddTorque(Vec3 torque);
    void AddForceAtPoint(Vec3 force, Vec3 point);
    /// Fades to nothing at `radius`, or not at all when that is 0. `lift` lowers the point the push comes from.
    void AddExplosionForce(float force, Vec3 center, float radius, float lift = 0);

    /// The sum of the forces that wait for the next step.
    Vec3 PendingForce() const { return m_Force; }

    void MovePosition(Vec3 position);

    /// In world space: the mean of its colliders' centres.
    Vec3 CenterOfMass() const;
    /// The enabled colliders that belong to this body, triggers aside.
    std::vector<Collider*> SolidColliders() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Dynamics;
    friend class SimulatedBody;

    void Halt();
    float UsableMass() const;
    bool Accepts(Vec3 push) const;

    Vec3 m_Velocity;
    Vec3 m_AngularVelocity;
    Vec3 m_Force;
    Vec3 m_Torque;
};

}  // namespace platform
