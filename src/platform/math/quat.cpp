/*
 * Builds rotations from angles, axes and directions, measures them and blends between them. Angles
 * are turned into quaternions in double precision and narrowed at the end. The blends normalize
 * their result, so rounding errors do not build up over repeated steps.
 */
#include "platform/math/quat.h"

#include "platform/math/glm_bridge.h"

namespace platform {
namespace {

/// Into [0, 360). Rounding noise just below zero reads as 0, not as almost a full turn.
float ToWrappedDegrees(double radians) {
    constexpr double kNoise = 2e-5;
    const double degrees = glm::degrees(radians);
    if (std::abs(degrees) < kNoise) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

glm::dquat TurnAbout(glm::dvec3 unit_axis, double degrees) { return glm::angleAxis(glm::radians(degrees), unit_axis); }

}  // namespace

Quat Quat::Euler(Vec3 angles) {
    // The rightmost factor acts first, so this order fixes the meaning of the three angles;
    // `EulerAngles` undoes exactly this product.
    return FromGlm(TurnAbout({0, 1, 0}, angles.y) * TurnAbout({1, 0, 0}, angles.x) * TurnAbout({0, 0, 1}, angles.z));
}

Quat Quat::AngleAxis(float angle, Vec3 axis) {
    axis = axis.Normalized();
    return axis == Vec3::Zero() ? Quat() : FromGlm(TurnAbout(ToGlm(axis), angle));
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    forward = forward.Normalized();
    if (!IsFinite(forward) || forward == Vec3::Zero()) return {};
    // An `up` that is zero or parallel to `forward` leaves no right direction; the shortest turn
    // from +z then stands in.
    const Vec3 right = Cross(up.Normalized(), forward).Normalized();
    if (!IsFinite(right) || right == Vec3::Zero()) return TurnBetween(Vec3::Forward(), forward);
    // The columns are where +x, +y and +z end up. Crossing again makes the second one
    // perpendicular even when `up` was slanted.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward)))).Normalized();
}

Quat Quat::TurnBetween(Vec3 from, Vec3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const Vec3 axis = Cross(from, to);
    // The cross product vanishes for equal and for opposite directions. The dot product tells them
    // apart, and a half turn may use any perpendicular axis.
    if (axis.Length() > kVectorEpsilon) return AngleAxis(Angle(from, to), axis);
    return Dot(from, to) < 0 ? AngleAxis(180, Perpendicular(from)) : Quat();
}

Vec3 Quat::EulerAngles() const {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(ToGlm(*this))));
    // The third column is where +z points, and this is its horizontal length. A downward y counts
    // as positive pitch, hence the minus below.
    const double level = std::hypot(m[2].x, m[2].z);
    const float pitch = ToWrappedDegrees(std::atan2(-m[2].y, level));

    // Straight up or down, yaw and roll turn about the same axis: all of it is reported as yaw.
    if (level < 1e-5) return {pitch, ToWrappedDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, ToWrappedDegrees(std::atan2(m[2].x, m[2].z)), ToWrappedDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (!std::isfinite(length) || length < 1e-12f) return {};
    // Leaving a unit rotation alone keeps it bit for bit through repeated assignment.
    if (std::abs(length - 1) < 2e-7f) return *this;
    return {x / length, y / length, z / length, w / length};
}

float Angle(Quat a, Quat b) {
    const Quat turn = a.Normalized().Inverse() * b.Normalized();
    const float sine = Vec3(turn.x, turn.y, turn.z).Length();
    // Opposite signs of a quaternion mean the same rotation, so abs keeps the angle within 180. A
    // quarter turn has sine and w of about 0.707: 2 * 45 = 90 degrees.
    return sine < 1e-6f ? 0 : 2 * std::atan2(sine, std::abs(turn.w)) * kRadToDeg;
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A negative dot product means the long way round, so the sign flips `to` onto the near side.
    return FromGlm(ToGlm(from) * (1 - t) + ToGlm(to) * (t * Sign(Dot(from, to)))).Normalized();
}

Quat Slerp(Quat from, Quat to, float t) { return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))).Normalized(); }

Quat RotateTowards(Quat from, Quat to, float max_degrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, `t` is a third. Close enough returns `to` itself, so
    // repeated steps arrive exactly. The zero test avoids dividing by zero when the limit is
    // negative; otherwise a negative limit clamps to `from`.
    return angle <= max_degrees || angle == 0 ? to : Slerp(from, to, max_degrees / angle);
}

}  // namespace platform
