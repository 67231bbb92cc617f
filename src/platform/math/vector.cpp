/*
 * Computes angles, turns, projections and damped motion for vectors. `Slerp` makes a rotation out
 * of `Angle` and an axis, which comes from `Perpendicular` when the cross product vanishes.
 * `Slerp` and `Project` first test for vectors too short to have a direction.
 */
#include "platform/math/vector.h"

#include <algorithm>

#include "platform/math/quat.h"

namespace platform {
namespace {

/// The axis of the shortest turn between two directions; any will do for parallel ones.
Vec3 TurningAxis(Vec3 from, Vec3 to) {
    const Vec3 axis = Cross(from.Normalized(), to.Normalized()).Normalized();
    return axis == Vec3::Zero() ? Perpendicular(from) : axis;
}

bool HasDirection(Vec3 v) { return v.Length() > kVectorEpsilon; }

}  // namespace

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (!HasDirection(from) || !HasDirection(to)) return Lerp(from, to, t);
    const Quat turn = Quat::AngleAxis(Angle(from, to) * Clamp01(t), TurningAxis(from, to));
    return turn * from.Normalized() * Lerp(from.Length(), to.Length(), t);
}

float Angle(Vec3 a, Vec3 b) {
    // Unlike the arc cosine, this keeps its precision near 0 and 180 degrees.
    const double sine = Cross(a, b).Length();
    const double cosine = Dot(a, b);
    // The negated test also catches NaN, which fails the comparison and gives 0.
    if (!(std::hypot(sine, cosine) > 1e-15)) return 0;
    return static_cast<float>(std::atan2(sine, cosine) * (180 / M_PI));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Vec3 Project(Vec3 v, Vec3 onto) {
    return HasDirection(onto) ? onto * (Dot(v, onto) / onto.LengthSquared()) : Vec3::Zero();
}

Vec3 Perpendicular(Vec3 v) {
    const Vec3 level = ProjectOnPlane(Vec3::Up(), v);
    // Up leaves little on the plane when `v` is nearly vertical, so below a length of 0.1 right
    // takes its place. A zero `v` gives up itself.
    return (level.LengthSquared() > 0.01f ? level : ProjectOnPlane(Vec3::Right(), v)).Normalized();
}

Vec2 ClampLength(Vec2 v, float max_length) { return v.Length() > max_length ? v.Normalized() * max_length : v; }
Vec3 ClampLength(Vec3 v, float max_length) { return v.Length() > max_length ? v.Normalized() * max_length : v; }

Vec3 MoveTowards(Vec3 current, Vec3 target, float max_distance) {
    const float distance = Distance(current, target);
    // The test for 0 guards the division below when `max_distance` is negative, which moves the
    // point away from the target.
    if (distance <= max_distance || distance == 0) return target;
    return current + (target - current) / distance * max_distance;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float delta_time, float max_speed) {
    smooth_time = std::max(smooth_time, 1e-4f);
    const float frequency = 2 / smooth_time;
    const float decay = std::exp(-frequency * delta_time);
    const Vec3 offset = ClampLength(current - target, max_speed * smooth_time);
    const Vec3 drift = (velocity + offset * frequency) * delta_time;
    // `current - offset` is the target, or a nearer point if the offset was cut. From 0 to 10 at
    // rest, with a smooth time of 1 and a step of 0.5, offset and drift are both -10 and the decay
    // is 0.368, which gives 2.64.
    const Vec3 result = current - offset + (offset + drift) * decay;
    velocity = (velocity - drift * frequency) * decay;

    // Past the target, the way to it and the way beyond it point to the same side. The velocity is
    // then cleared, so that the next step starts at rest.
    const bool overshot = Dot(target - current, result - target) > 0;
    if (!overshot) return result;
    velocity = Vec3::Zero();
    return target;
}

}  // namespace platform
