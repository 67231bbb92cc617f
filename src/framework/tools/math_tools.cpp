/*
 * Supplies stateless arithmetic for value ranges, angles, vectors and polygons. The angle
 * functions build on two forms, signed around zero and unsigned up to 360, and switch between them
 * so that a range across zero stays in one piece. SignedAngle and UnsignedAngle correct by a
 * single turn, so inputs further out must be wrapped first, as NormalizeAngle and ClampAngle do.
 */
#include "framework/tools/math_tools.h"

#include <algorithm>

namespace Vorn::World::inline Utilities {
namespace MathTools {
namespace {

/// Orders two angles of 0..360 by their place within their half turn; the order flips between the halves.
bool ComesAfterOnDial(float a, float b) {
    const auto within_half = [](float angle) { return angle > 180 ? angle - 180 : angle; };
    // The effect is to ask whether the shorter turn from `b` to `a` is positive. 10 comes after
    // 350, since 10 < 170 across the halves; 350 does not come after 10. Equal angles do not come
    // after each other.
    return (a > 180) != (b > 180) ? within_half(a) < within_half(b) : within_half(a) > within_half(b);
}

/// `depth` names the coordinate that serves beside x.
template <class Point>
bool CrossesOddly(std::span<const Point> polygon, const Point& point, float Point::*depth) {
    bool inside = false;
    // `previous` starts at the last point, so the closing edge is tested too. For an empty polygon
    // the index wraps, but the loop ends before it is used.
    for (std::size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[previous];
        // Skips edges that lie wholly on one side of the point's depth. This also keeps the
        // divisor below from being zero, and a corner at exactly that depth counts for one side
        // only.
        if ((a.*depth <= point.*depth) == (b.*depth <= point.*depth)) continue;
        // Counts crossings towards +x: in a square from 0 to 4, the point (1, 1) passes only the
        // edge at x = 4, so it is inside.
        if (point.x < (b.x - a.x) * (point.*depth - a.*depth) / (b.*depth - a.*depth) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace

float Normalize(float value, float min, float max) {
    if (max == min) return value >= max ? 1 : 0;
    return (platform::Clamp(value, min, max) - min) / (max - min);
}

float NormalizePeak(float value, float min, float max) {
    const float mid = (min + max) * 0.5f;
    // With bounds 0 and 10, both 2.5 and 7.5 give 0.5. Values outside the bounds fall through to
    // 0.
    if (value >= min && value < mid) return Normalize(value - min, 0, mid - min);
    if (value > mid && value <= max) return Normalize(max - value, 0, mid - min);
    return value == mid ? 1 : 0;
}

float NormalizePeak(float value, float min, float max, float pow) {
    // A `pow` above 1 narrows the peak. A `pow` of 0 gives 1 even outside the bounds, as
    // std::pow(0, 0) is 1.
    return std::pow(NormalizePeak(value, min, max), pow);
}

float NormalizeRange(float value, float min, float max, float fade) {
    const float plateau_start = min + fade;
    const float plateau_end = max - fade;
    if (value >= min && value < plateau_start) return Normalize(value - min, 0, plateau_start - min);
    if (value > plateau_end && value <= max) return Normalize(max - value, 0, plateau_end - min);
    return value >= plateau_start && value <= plateau_end ? 1 : 0;
}

float FixedPercent(float value) {
    // The 100.0 makes the scaling and rounding run in double; the result is cut to float at the
    // end.
    return static_cast<float>(std::nearbyint(platform::Clamp(value, 0, 100) * 100.0) / 100);
}

float NormalizeAngle(float angle) {
    if (!std::isfinite(angle)) return 0;
    const float wrapped = UnsignedAngle(std::fmod(angle, 360.0f));
    // 720 wraps to 0 and is answered as 360, while 0 itself stays 0 and -90 becomes 270.
    return angle > 0 && wrapped == 0 ? 360 : wrapped;
}

float NormalizeAngleInDegree(float angle) {
    const float wrapped = NormalizeAngle(angle);
    return wrapped == 360 ? 0 : wrapped;
}

float ClampAngle180(float angle, float min, float max) {
    const bool near_zero = angle < 90 || angle > 270;
    // Near zero the clamp runs on signed angles: 350 between 355 and 20 becomes -10 between -5 and
    // 20, and the answer is 355.
    return UnsignedAngle(near_zero ? platform::Clamp(SignedAngle(angle), SignedAngle(min), SignedAngle(max))
                                   : platform::Clamp(angle, min, max));
}

// Only the angle is wrapped; the bounds are used as given.
float ClampAngle360(float angle, float min, float max) { return platform::Clamp(NormalizeAngle(angle), min, max); }

float ClampAngle(float angle, float min, float max) {
    angle = platform::Repeat(angle, 360);
    min = platform::Repeat(min, 360);
    max = platform::Repeat(max, 360);
    // With bounds 350 and 20, an angle of 340 does not come after 350 and is raised to it, 5
    // passes both tests, and 30 ends at 20.
    if (!ComesAfterOnDial(angle, min)) angle = min;
    return ComesAfterOnDial(max, angle) ? angle : max;
}

Vec3 EulerToSigned(const Vec3& euler) { return {SignedAngle(euler.x), SignedAngle(euler.y), SignedAngle(euler.z)}; }

Vec3 SignedToEuler(const Vec3& angles) {
    return {UnsignedAngle(angles.x), UnsignedAngle(angles.y), UnsignedAngle(angles.z)};
}

Vec3 ClampSignedEuler(const Vec3& euler, const Vec3& min, const Vec3& max) {
    return Min(Max(euler, Min(min, max)), Max(min, max));
}

Vec3 ClampEuler(const Vec3& euler, const Vec3& min, const Vec3& max) {
    // In signed form the bounds 350 and 10 become -10 and 10, so 355 stays and 20 is cut to 10.
    return SignedToEuler(ClampSignedEuler(EulerToSigned(euler), EulerToSigned(min), EulerToSigned(max)));
}

float SignedVectorAngle(const Vec3& from, const Vec3& to, const Vec3& normal) {
    return Angle(from, to) * platform::Sign(Dot(normal, Cross(from, to)));
}

float VectorAngle(const Vec3& from, const Vec3& to, const Vec3& normal) {
    // Adding a turn before the remainder maps -90 to 270 and leaves 0 at 0.
    return std::fmod(SignedVectorAngle(from, to, normal) + 360, 360.0f);
}

bool CompareVectors(const Vec3& a, const Vec3& b, float angle_error) {
    return platform::Approximately(a.Length(), b.Length()) && Angle(a, b) <= angle_error;
}

float CalculateAngularVelocity(const Vec3& velocity, const Vec3& velocity_max, const Vec3& velocity_default) {
    if (velocity.z == 0) return velocity_default.y;
    const float agility = platform::Clamp(1 - Normalize(std::abs(velocity.z), 0, velocity_max.z), 0.1f, 1);
    // Half the maximum speed gives an agility of 0.5 and so a quarter of the default turning
    // speed.
    return agility * agility * velocity_default.y;
}

Vec2 BezierCurve(float t, Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const float u = 1 - t;
    // The weights sum to 1; `t` is not clamped, so values outside 0..1 run past the end points.
    return u * u * u * p1 + 3 * u * u * t * p2 + 3 * u * t * t * p3 + t * t * t * p4;
}

bool ContainsPoint(std::span<const Vec3> polygon, const Vec3& point) { return CrossesOddly(polygon, point, &Vec3::z); }
bool ContainsPoint(std::span<const Vec2> polygon, Vec2 point) { return CrossesOddly(polygon, point, &Vec2::y); }

Vec3 RotateVectorFromTo(const Quat& from_rotation, const Quat& to_rotation, const Vec3& vector) {
    // The change is expressed in the frame of `from_rotation`, so the vector is taken into that
    // frame, turned, and brought back out.
    const Quat change = SubtractRotation(to_rotation, from_rotation);
    return TransformDirection(from_rotation, change * InverseTransformDirection(from_rotation, vector));
}

}  // namespace MathTools
}  // namespace Vorn::World::inline Utilities
