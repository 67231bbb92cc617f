#pragma once

#include <span>

#include "framework/forward.h"

/// Pure arithmetic. Angles are degrees.
namespace Vorn::World::inline Utilities {
namespace MathTools {

/// 0 at `min`, 1 at `max`, clamped. An empty range is a step: 1 from `max` on.
float Normalize(float value, float min, float max);
constexpr float Denormalize(float normalized, float min, float max) { return (max - min) * normalized + min; }
/// A triangle that is 1 halfway between the bounds.
float NormalizePeak(float value, float min, float max);
float NormalizePeak(float value, float min, float max, float pow);
/// A plateau with a ramp of width `fade` at each end. The falling ramp is flatter than the rising one.
float NormalizeRange(float value, float min, float max, float fade);
/// Clamped to 0..100 and rounded to two decimals, halves to even.
float FixedPercent(float value);

constexpr float DegreeToRadian(float angle) { return angle * platform::kPi / 180; }
constexpr float RadianToDegree(float angle) { return angle * 57.295776f; }
/// Into 0..360; positive whole turns give 360.
float NormalizeAngle(float angle);
/// Into 0..360; whole turns give 0.
float NormalizeAngleInDegree(float angle);
float ClampAngle180(float angle, float min, float max);
float ClampAngle360(float angle, float min, float max);
float ClampAngle(float angle, float min, float max);
constexpr float SignedAngle(float angle) { return angle > 180 ? angle - 360 : angle; }
constexpr float UnsignedAngle(float angle) { return angle < 0 ? angle + 360 : angle; }
Vec3 EulerToSigned(const Vec3& euler);
Vec3 SignedToEuler(const Vec3& angles);
/// The bounds of each axis may come in either order.
Vec3 ClampSignedEuler(const Vec3& euler, const Vec3& min, const Vec3& max);
Vec3 ClampEuler(const Vec3& euler, const Vec3& min, const Vec3& max);

/// -180..180, positive for a positive turn about `normal`.
float SignedVectorAngle(const Vec3& from, const Vec3& to, const Vec3& normal = Vec3::Up());
/// The same in 0..360.
float VectorAngle(const Vec3& from, const Vec3& to, const Vec3& normal);
/// Of about the same length, and at most `angle_error` apart.
bool CompareVectors(const Vec3& a, const Vec3& b, float angle_error = 0);
/// The turning speed (y), which falls with the forward speed (z) to a hundredth of the default.
float CalculateAngularVelocity(const Vec3& velocity, const Vec3& velocity_max, const Vec3& velocity_default);
Vec2 BezierCurve(float t, Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
/// Even-odd test on the ground plane.
bool ContainsPoint(std::span<const Vec3> polygon, const Vec3& point);
bool ContainsPoint(std::span<const Vec2> polygon, Vec2 point);

inline Quat AddRotation(const Quat& a, const Quat& b) { return a * b; }
inline Quat AddRotation(const Quat& rotation, const Vec3& euler) { return rotation * Quat::Euler(euler); }
inline Quat SubtractRotation(const Quat& b, const Quat& a) { return a.Inverse() * b; }
inline Quat SubtractRotation(const Quat& rotation, const Vec3& euler) {
    return Quat::Euler(euler).Inverse() * rotation;
}
inline Vec3 TransformDirection(const Quat& rotation, const Vec3& vector) { return rotation * vector; }
inline Vec3 InverseTransformDirection(const Quat& rotation, const Vec3& vector) { return rotation.Inverse() * vector; }
/// Turns the vector by the change from one rotation to the other.
Vec3 RotateVectorFromTo(const Quat& from_rotation, const Quat& to_rotation, const Vec3& vector);

}  // namespace MathTools
}  // namespace Vorn::World::inline Utilities
