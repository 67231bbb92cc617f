#pragma once

#include "platform/math/vector.h"

namespace platform {

/// A rotation. All angles are degrees; positive yaw turns +z to +x, positive pitch is nose down.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quat() = default;
    constexpr Quat(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quat Identity() { return {}; }

    /// Turns about z, then x, then y.
    static Quat Euler(Vec3 angles);
    static Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }

    /// The identity for a zero axis.
    static Quat AngleAxis(float angle, Vec3 axis);

    /// Points +z along `forward` and +y as near to `up` as that allows; the identity for a zero `forward`.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());

    /// The shortest turn from one direction to the other; the identity when either is zero.
    static Quat TurnBetween(Vec3 from, Vec3 to);

    /// Each in [0, 360).
    Vec3 EulerAngles() const;

    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }

    /// The identity when the length is zero or not finite.
    Quat Normalized() const;

    /// Turns by `other` first, then by this.
    constexpr Quat operator*(Quat other) const {
        return {w * other.x + x * other.w + y * other.z - z * other.y,
                w * other.y + y * other.w + z * other.x - x * other.z,
                w * other.z + z * other.w + x * other.y - y * other.x,
                w * other.w - x * other.x - y * other.y - z * other.z};
    }
    constexpr Quat& operator*=(Quat other) { return *this = *this * other; }

    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis(x, y, z);
        const Vec3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }

    /// Equal within about a sixth of a degree.
    constexpr bool operator==(const Quat& other) const {
        return x * other.x + y * other.y + z * other.z + w * other.w > 0.999999f;
    }
};

constexpr float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

/// Equality without the tolerance of `==`.
constexpr bool Identical(Quat a, Quat b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

inline bool IsFinite(Quat q) { return IsFinite(Vec3(q.x, q.y, q.z)) && std::isfinite(q.w); }

/// Degrees in 0..180.
float Angle(Quat a, Quat b);

/// Both take the short way round and clamp `t`.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);

Quat RotateTowards(Quat from, Quat to, float max_degrees);

}  // namespace platform
