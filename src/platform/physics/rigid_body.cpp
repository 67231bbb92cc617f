/*
 * Keeps a rigid body's motion between steps and guards what enters it. Velocities, forces and
 * torques pass through Accepts, so a kinematic body or an overflowing value leaves the old state
 * as it was. An impulse changes the velocity at once, while forces and torques add up for the next
 * step. Enabling the component enters it in Dynamics, and disabling it takes it out and clears its
 * motion.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/collider.h"
#include "platform/physics/dynamics.h"
#include "platform/physics/physics.h"
#include "platform/scene/describe.h"

namespace platform {

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Fields(FIELD(Mass), AMOUNT_FIELD(Drag), AMOUNT_FIELD(AngularDrag), FIELD(Friction), FIELD(Bounciness),
                FIELD(UseGravity), FIELD(IsKinematic), FIELD(Constraints));
    type.Methods(METHOD(AddForce), METHOD(AddImpulse), METHOD(AddTorque));
    type.Properties(PROPERTY(Velocity));
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (Accepts(velocity)) m_Velocity = velocity;
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (Accepts(velocity)) m_AngularVelocity = velocity;
}

// With a mass of 2, an impulse of 10 adds 5 to the speed.
void RigidBody::AddImpulse(Vec3 impulse) { SetVelocity(m_Velocity + impulse / UsableMass()); }

void RigidBody::AddForce(Vec3 force) {
    // The sum is tested, not the push alone: two forces of 1e19 each pass by themselves, but the
    // square of 2e19 overflows a float, so the second is dropped.
    if (Accepts(m_Force + force)) m_Force += force;
}

void RigidBody::AddTorque(Vec3 torque) {
    if (Accepts(m_Torque + torque)) m_Torque += torque;
}

void RigidBody::AddForceAtPoint(Vec3 force, Vec3 point) {
    // Checked first, or a bad point would leave the force applied without its torque.
    if (!IsFinite(point)) return;
    AddForce(force);
    AddTorque(Cross(point - CenterOfMass(), force));
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float lift) {
    const Vec3 target = CenterOfMass();
    // With a radius of 10, a body 4 away gets a share of 0.6 and one at 10 or beyond gets none.
    const float share = radius > 0 ? Clamp01(1 - Distance(center, target) / radius) : 1;
    // A target 3 to the side with a lift of 3 is pushed up at 45 degrees; the share above ignores
    // the lift.
    const Vec3 away = (target - center + Vec3::Up() * lift).Normalized();
    AddForce(away * (force * share));
}

void RigidBody::MovePosition(Vec3 position) { GetTransform().SetPosition(position); }

Vec3 RigidBody::CenterOfMass() const {
    const std::vector<Collider*> colliders = SolidColliders();
    // Also keeps the mean below from dividing by zero.
    if (colliders.empty()) return GetTransform().Position();
    Vec3 sum;
    for (const Collider* collider : colliders) sum += collider->WorldBounds().Center;
    return sum / static_cast<float>(colliders.size());
}

std::vector<Collider*> RigidBody::SolidColliders() const {
    std::vector<Collider*> colliders = Object().GetComponentsInChildren<Collider>();
    // The child search also finds colliders that belong to another body further down; the
    // AttachedBody test leaves them to it.
    std::erase_if(colliders, [this](const Collider* collider) {
        return !collider->IsEnabled() || collider->IsTrigger() || collider->AttachedBody() != this ||
               !IsSound(collider->WorldShape());
    });
    return colliders;
}

void RigidBody::OnEnable() { Engine::State<Physics>().Bodies().Add(*this); }

void RigidBody::OnDisable() {
    Engine::State<Physics>().Bodies().Remove(*this);
    // A body that is enabled again therefore starts at rest.
    Halt();
}

void RigidBody::Halt() { m_Velocity = m_AngularVelocity = m_Force = m_Torque = Vec3::Zero(); }

float RigidBody::UsableMass() const {
    constexpr float kLightest = 1e-4f;
    constexpr float kHeaviest = 1e9f;
    // Zero, negative and NaN masses all fail the comparison and become kLightest, so AddImpulse
    // never divides by zero.
    return Mass > kLightest ? std::min(Mass, kHeaviest) : kLightest;
}

bool RigidBody::Accepts(Vec3 push) const { return !IsKinematic && std::isfinite(push.LengthSquared()); }

}  // namespace platform
