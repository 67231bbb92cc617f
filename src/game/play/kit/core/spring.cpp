/*
 * Simulates a damped spring on a vector and writes the result to a transform. Forces change the
 * velocity and move the state at once; Step then adds the waiting share of soft forces, pulls the
 * state towards rest and writes the pose. Velocity is capped, and the state is held between
 * MinState and MaxState on every move.
 */
#include "game/play/kit/core/spring.h"

#include <algorithm>

Vec3 rk_SoftForceQueue::Spread(const Vec3& force, float frames) {
    frames = platform::Clamp(frames, 1, kLength);
    const Vec3 share = force / frames;
    // One share is returned for immediate use, so one fewer is queued. A force of 10 over 5 frames
    // returns 2 and adds 2 to the first four slots, on top of what already waits there.
    for (int i = 0; i < platform::RoundToInt(frames) - 1; ++i) m_Shares[i] += share;
    return share;
}

Vec3 rk_SoftForceQueue::Pop() {
    const Vec3 share = m_Shares.front();
    if (share == Vec3::Zero()) return {};
    std::shift_left(m_Shares.begin(), m_Shares.end(), 1);
    m_Shares.back() = {};
    return share;
}

// The refresh runs while m_AutoUpdate still has its initial value of true, so the spring drives
// the transform from the start. A false auto_update takes effect at the next RefreshUpdateMode.
rk_Spring::rk_Spring(Transform& transform, UpdateMode mode, bool auto_update) : Mode(mode), m_Transform(&transform) {
    RefreshUpdateMode();
    m_AutoUpdate = auto_update;
}

void rk_Spring::Step() {
    const float fade_left = m_VelocityFadeInEndTime - platform::GameTime();
    // Rises evenly from 0 to 1: with 0.5 seconds left of 2, forces count for 0.75. A length of
    // zero never reaches the division.
    m_VelocityFadeInCap = fade_left > 0 ? platform::Clamp01(1 - fade_left / m_VelocityFadeInLength) : 1;

    if (const Vec3 share = m_SoftForceFrame.Pop(); share != Vec3::Zero()) AddForceInternal(share);
    Calculate();
    if (m_UpdateFunc && m_Transform) WriteTransform(*m_UpdateFunc);
}

void rk_Spring::AddForce(const Vec3& force) {
    if (platform::TimeScale() < 1) return AddSoftForce(force, 1);
    AddForceInternal(force);
}

void rk_Spring::AddSoftForce(const Vec3& force, float frames) {
    if (platform::TimeScale() == 0) return;
    // Move scales each step by the time scale, so the force is divided by it first: at 0.5 it is
    // doubled. The zero test above keeps this division finite.
    AddForceInternal(m_SoftForceFrame.Spread(force / platform::TimeScale(), frames));
}

void rk_Spring::Tune(float stiffness, float damping) {
    Stiffness = Vec3::One() * stiffness;
    Damping = Vec3::One() * (1 - damping);
}

void rk_Spring::SnapTo(const Vec3& state) {
    State = RestState = state;
    Stop(true);
}

void rk_Spring::Stop(bool include_soft_force) {
    m_Velocity = {};
    if (include_soft_force) StopSoftForce();
}

void rk_Spring::ForceVelocityFadeIn(float seconds) {
    m_VelocityFadeInCap = 0;
    m_VelocityFadeInEndTime = platform::GameTime() + seconds;
    m_VelocityFadeInLength = seconds;
}

void rk_Spring::Reset() {
    State = RestState;
    m_Velocity = {};
}

void rk_Spring::RefreshUpdateMode() {
    m_UpdateFunc = m_AutoUpdate ? std::optional(Mode) : std::nullopt;
    if (m_Transform) State = RestState = ReadTransform();
}

void rk_Spring::AddForceInternal(const Vec3& force) {
    // The fade-in weakens only the new force, not the velocity already there.
    m_Velocity = ClampLength(m_Velocity + force * m_VelocityFadeInCap, MaxVelocity);
    Move();
}

void rk_Spring::Calculate() {
    if (State == RestState) return;
    // With the default tuning, a state 1 away from rest at 0 gets velocity -0.5, damped to -0.375,
    // and moves to 0.625 at full time scale.
    m_Velocity += platform::Scale(RestState - State, Stiffness);
    m_Velocity = ClampLength(platform::Scale(m_Velocity, Damping), MaxVelocity);
    // Ends the endless tail of ever smaller steps by landing exactly on the rest state, which lets
    // later calls return early.
    if (m_Velocity.LengthSquared() <= platform::Square(MinVelocity)) return Reset();
    Move();
}

void rk_Spring::Move() {
    State += m_Velocity * platform::TimeScale();
    for (int axis = 0; axis < 3; ++axis) State[axis] = platform::Clamp(State[axis], MinState[axis], MaxState[axis]);
}

Vec3 rk_Spring::ReadTransform() const {
    using enum UpdateMode;
    switch (Mode) {
        case Position:
        case PositionAdditiveLocal: return m_Transform->LocalPosition();
        case PositionAdditiveGlobal:
        case PositionAdditiveSelf: return m_Transform->Position();
        case Rotation:
        case RotationAdditiveLocal: return m_Transform->LocalEulerAngles();
        case RotationAdditiveGlobal: return m_Transform->EulerAngles();
        case Scale:
        case ScaleAdditiveLocal: return m_Transform->LocalScale();
    }
    return {};
}

void rk_Spring::WriteTransform(UpdateMode mode) const {
    using enum UpdateMode;
    Transform& pose = *m_Transform;
    switch (mode) {
        case Position: return pose.SetLocalPosition(State);
        // The additive modes add the state to whatever pose is there, so offsets pile up from step
        // to step unless something sets the base pose in between.
        case PositionAdditiveLocal: return pose.SetLocalPosition(pose.LocalPosition() + State);
        case PositionAdditiveGlobal: return pose.SetPosition(pose.Position() + State);
        case PositionAdditiveSelf: return pose.Translate(State);
        case Rotation: return pose.SetLocalEulerAngles(State);
        case RotationAdditiveLocal: return pose.SetLocalEulerAngles(pose.LocalEulerAngles() + State);
        case RotationAdditiveGlobal: return pose.SetEulerAngles(pose.EulerAngles() + State);
        case Scale: return pose.SetLocalScale(State);
        case ScaleAdditiveLocal: return pose.SetLocalScale(pose.LocalScale() + State);
    }
}
