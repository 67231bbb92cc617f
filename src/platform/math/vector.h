/*
 * Defines float vectors of two, three and four components and the arithmetic on them. The compound
 * operators and the free functions build on the plain operators, so a change to one of those
 * reaches them all. One tolerance runs through the comparisons: `Normalized` gives zero for a
 * vector no longer than `kVectorEpsilon`, and `==` accepts a difference whose squared length is
 * below 1e-10, the square of the same number.
 */
#pragma once

#include "platform/math/scalar.h"

namespace platform {

/// Vectors no longer than this have no direction; vectors nearer to each other than this are equal.
inline constexpr float kVectorEpsilon = 1e-5f;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    static constexpr Vec2 Zero() { return {0, 0}; }
    static constexpr Vec2 One() { return {1, 1}; }

    // Saves the root where only a comparison is needed; the limit must then be squared as well.
    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    // A NaN length fails the test and gives zero too. So does a vector so long that its squared
    // length overflows, since it is divided by infinity.
    Vec2 Normalized() const {
        const float length = Length();
        return length > kVectorEpsilon ? *this / length : Zero();
    }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // The divisor is not tested here; `Normalized` checks the length before it divides.
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec2& operator/=(float divisor) { return *this = *this / divisor; }
    // Nearness does not carry over: of 0, 0.8e-5 and 1.6e-5 along x, each equals its neighbour but
    // the outer two differ. A vector with a NaN or infinite component does not even equal itself.
    constexpr bool operator==(const Vec2& other) const { return (*this - other).LengthSquared() < 1e-10f; }
};

/// Left-handed: x right, y up, z forward.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}

    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Down() { return {0, -1, 0}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Left() { return {-1, 0, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Back() { return {0, 0, -1}; }

    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    Vec3 Normalized() const {
        const float length = Length();
        return length > kVectorEpsilon ? *this / length : Zero();
    }

    // Gives a changed copy; `WithY(0)` flattens an offset onto the ground plane.
    constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    constexpr Vec3 WithZ(float value) const { return {x, y, value}; }

    // Axes are 0, 1 and 2, and the last test falls through to z, so the caller has to keep the
    // index in that range.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr Vec3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec3& operator/=(float divisor) { return *this = *this / divisor; }
    // The tolerance does not grow with the coordinates. Near 1000, neighbouring floats already lie
    // 6e-5 apart, so there only identical coordinates compare equal.
    constexpr bool operator==(const Vec3& other) const { return (*this - other).LengthSquared() < 1e-10f; }
};

// Carries just the arithmetic that `Lerp` and `==` call for, with no root and no division.
struct Vec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vec4() = default;
    constexpr Vec4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Vec4 Zero() { return {}; }

    constexpr float LengthSquared() const { return x * x + y * y + z * z + w * w; }

    constexpr Vec4 operator+(Vec4 other) const { return {x + other.x, y + other.y, z + other.z, w + other.w}; }
    constexpr Vec4 operator-(Vec4 other) const { return {x - other.x, y - other.y, z - other.z, w - other.w}; }
    constexpr Vec4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
    constexpr bool operator==(const Vec4& other) const { return (*this - other).LengthSquared() < 1e-10f; }
};

constexpr Vec2 operator*(float factor, Vec2 v) { return v * factor; }
constexpr Vec3 operator*(float factor, Vec3 v) { return v * factor; }

// Positive for an angle below 90 degrees, 0 at a right angle and negative beyond. For unit vectors
// it is the cosine.
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order counts: `Cross(Up(), Forward())` has x = 1 * 1 - 0 * 0 = 1, which is right, and
// swapping the two gives left. Parallel vectors give zero.
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

/// The product, component by component.
constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// A comparison with NaN is false and picks `b`, so a NaN in `a` gives way to `b` while one in `b`
// stays. `Max` does the same.
constexpr Vec3 Min(Vec3 a, Vec3 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z}; }
constexpr Vec3 Max(Vec3 a, Vec3 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z}; }
inline Vec3 Abs(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

// A single NaN or infinity would spread through every sum and length computed from the vector.
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// Equality without the tolerance of `==`.
constexpr bool Identical(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// With `t` cut to 0..1 the result does not run past the ends. At 1 it can still miss `to` by
// rounding: from 1e8 to 1 the difference rounds to -1e8 and the sum is 0.
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
constexpr Vec4 Lerp(Vec4 from, Vec4 to, float t) { return from + (to - from) * Clamp01(t); }

/// Turns the direction at an even rate and interpolates the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// Degrees in 0..180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);

/// Degrees in -180..180, positive when the turn is a positive one about `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// The part of `v` along `onto`, which may have any length.
Vec3 Project(Vec3 v, Vec3 onto);
// The normal may have any length; with one too short to have a direction, `v` comes back
// unchanged.
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }
// Takes the part along the normal away twice: (1, -1, 0) against up has a dot of -1 and becomes
// (1, 1, 0). The normal enters the product twice, so one of length 2 would count four times.
constexpr Vec3 Reflect(Vec3 v, Vec3 unit_normal) { return v - unit_normal * (2 * Dot(v, unit_normal)); }

/// Some unit vector at a right angle to `v`.
Vec3 Perpendicular(Vec3 v);

// Only shortens. An infinite limit changes nothing, which is how the default `max_speed` of
// `SmoothDamp` lifts the limit; a negative one would turn the vector round.
Vec2 ClampLength(Vec2 v, float max_length);
Vec3 ClampLength(Vec3 v, float max_length);
// Lands exactly on the target once it is within `max_distance`, so repeated calls come to rest.
Vec3 MoveTowards(Vec3 current, Vec3 target, float max_distance);

// Reads `velocity` and writes it back, so the caller keeps one for each damped value from step to
// step and leaves it alone in between.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float delta_time,
                float max_speed = kInfinity);

}  // namespace platform
