#pragma once

#include <array>

#include "platform/platform.h"

/// The shares of soft forces that wait for the coming physics steps, the next first.
class rk_SoftForceQueue {
public:
    static constexpr int kLength = 120;

    /// Spreads a force over 1 to `kLength` steps and gives the share that is due at once.
    [[nodiscard]] Vec3 Spread(const Vec3& force, float frames);
    /// The share of this step; zero when none waits.
    [[nodiscard]] Vec3 Pop();
    void Clear() { m_Shares.fill({}); }

    auto begin() { return m_Shares.begin(); }
    auto end() { return m_Shares.end(); }

private:
    std::array<Vec3, kLength> m_Shares;
};

/// A damped spring that drives the position, rotation or scale of a transform.
class rk_Spring {
public:
    enum class UpdateMode {
        Position,
        PositionAdditiveLocal,
        PositionAdditiveGlobal,
        PositionAdditiveSelf,
        Rotation,
        RotationAdditiveLocal,
        RotationAdditiveGlobal,
        Scale,
        ScaleAdditiveLocal
    };

    rk_Spring(Transform& transform, UpdateMode mode, bool auto_update = true);

    UpdateMode Mode;
    Vec3 State;
    Vec3 RestState;
    Vec3 Stiffness{0.5f, 0.5f, 0.5f};
    Vec3 Damping{0.75f, 0.75f, 0.75f};  ///< The share of the velocity that a step keeps.
    float MaxVelocity = 10000;
    float MinVelocity = 1e-7f;
    Vec3 MaxState{10000, 10000, 10000};
    Vec3 MinState{-10000, -10000, -10000};

    /// The owner calls this once per physics step.
    void Step();

    // Forces are ignored while time stands still.
    void AddForce(const Vec3& force);
    void AddSoftForce(const Vec3& force, float frames);

    /// The same on every axis; `damping` is the share of the velocity that a step loses.
    void Tune(float stiffness, float damping);
    /// Rests there from now on, with no force pending.
    void SnapTo(const Vec3& state);
    void Stop(bool include_soft_force = false);
    void StopSoftForce() { m_SoftForceFrame.Clear(); }
    void ForceVelocityFadeIn(float seconds);
    void Reset();
    /// Takes up a changed `Mode`, at rest where the transform is. Without automatic update it moves nothing afterwards.
    void RefreshUpdateMode();

private:
    void AddForceInternal(const Vec3& force);
    void Calculate();
    void Move();
    Vec3 ReadTransform() const;
    void WriteTransform(UpdateMode mode) const;

    Ref<Transform> m_Transform;
    bool m_AutoUpdate = true;
    std::optional<UpdateMode> m_UpdateFunc;
    Vec3 m_Velocity;
    float m_VelocityFadeInCap = 1;
    float m_VelocityFadeInEndTime = 0;
    float m_VelocityFadeInLength = 0;
    rk_SoftForceQueue m_SoftForceFrame;
};
