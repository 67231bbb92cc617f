#pragma once

#include <vector>

#include "framework/enum_types.h"

/// Geometry of positions and headings. Angles are degrees, measured on the ground from +z towards +x.
namespace Vorn::World::inline Utilities {
namespace PositionTools {

/// How far above a position the first and the second ground ray usually start.
inline constexpr float kGroundRayLow = 0.5f;
inline constexpr float kGroundRayHigh = 1000;

// Distances and headings.

constexpr Vec3 Heading(const Vec3& origin, const Vec3& target) { return target - origin; }
constexpr Vec3 OverGroundHeading(const Vec3& origin, const Vec3& target) { return (target - origin).WithY(0); }
inline float GetOverGroundDistance(const Vec3& a, const Vec3& b) { return OverGroundHeading(b, a).Length(); }
float GetDistance(const Vec3& a, const Vec3& b, bool ignore_level);
/// True at exactly `distance` too.
bool PositionReached(const Vec3& a, const Vec3& b, float distance, bool ignore_level);
Vec3 Direction(const Vec3& heading);
inline float Speed(const Vec3& direction) { return platform::Clamp01(direction.Length()); }
/// -180..180.
float GetVectorAngleInDegree(const Vec3& vector);
/// 0..360.
float GetNormalizedVectorAngle(const Vec3& vector);

// Deviations. A null transform gives 0.

/// The signed angle in half turns: -1..1, positive to the right.
float DirectionAngle(const Vec3& forward, const Vec3& direction);
/// For unit vectors the sine of the turn about `up`, positive to the right.
float DirectionAngle(const Vec3& forward, const Vec3& up, const Vec3& heading);
/// 1 or -1 where `DirectionAngle` lies beyond them, otherwise 0.
float DirectionAngleExt(const Vec3& forward, const Vec3& up, const Vec3& heading);
/// In half turns, over ground.
float GetDirectionAngleByPosition(const Transform* transform, const Vec3& target);
/// -180..180, positive to the right.
float GetSignedDirectionAngle(const Transform* transform, const Vec3& position);
/// 0..360 in the transform's own frame; in the world's for a null transform.
float GetPositionAngle(const Transform* transform, const Vec3& position);
/// How far the transform is above the position.
float LevelDeviation(const Transform* transform, const Vec3& position);
/// The yaw between two rotations: 0..180.
float CourseDeviation(const Quat& origin, const Quat& target);
/// The sine of the yaw error, positive to the LEFT.
float CourseDeviation(const Transform* transform, const Vec3& position);
/// `speed` is 1 unless the target is on the spot; `direction` is in half turns.
void ComputeSpeedDirection(const Transform* root, const Vec3& target, float& speed, float& direction);

// Points on circles and in boxes.

Vec3 GetPositionByAngleAndRadius(const Vec3& origin, float angle, float radius);
Vec3 GetPositionByDirectionAndRadius(const Vec3& origin, const Vec3& direction, float radius);
/// `angle` is relative to the facing. Zero for a null transform.
Vec3 GetDirectionPosition(const Transform* transform, float angle, float distance);
Vec3 GetRandomCirclePosition(const Vec3& origin, float radius);
/// In a ring, at a whole-degree bearing.
Vec3 GetRandomCirclePosition(const Vec3& origin, float min, float max);
Vec3 GetRandomRectPosition(const Vec3& origin, const Vec3& size, bool centered);
Vec3 GetRandomRectPosition(const Vec3& origin, float x, float z, bool centered);
Vec3 GetRandomRectPosition(float x, float z, bool centered);
Vec3 GetRandomRectPosition(const Transform* transform, const Vec3& size);
/// In a circle, at the height of the ground under its centre.
Vec3 GetRandomPosition(const Vec3& position, float radius);
Vec3 RotatePointAroundPivot(const Vec3& pivot, const Vec3& point, const Vec3& angles);
Vec3 RotatePointAroundPivot(const Vec3& pivot, const Vec3& point, float angle);
/// In place.
std::vector<Vec3>& RotatePointAroundPivot(const Vec3& pivot, std::vector<Vec3>& points, float angle);
/// `end` at height `level`, with its bearing from `start` snapped to a multiple of `step_angle` unless that is 0.
Vec3 GetClampedPosition(const Vec3& start, const Vec3& end, float level, float step_angle);

// Conversions between a transform's frame and the world that ignore its scale. A null transform changes nothing.

Vec3 FixTransformPoint(const Transform* transform, const Vec3& point);
Vec3 FixInverseTransformPoint(const Transform* transform, const Vec3& point);
/// Includes the transform's position, as for a point.
inline Vec3 FixTransformDirection(const Transform* transform, const Vec3& direction) {
    return FixTransformPoint(transform, direction);
}
inline Vec3 FixInverseTransformDirection(const Transform* transform, const Vec3& direction) {
    return FixInverseTransformPoint(transform, direction);
}
inline Vec3 GetWorldPosition(const Transform* transform, const Vec3& offset) {
    return FixTransformPoint(transform, offset);
}
inline Vec3 GetRelativePosition(const Transform* transform, const Vec3& position) {
    return FixInverseTransformPoint(transform, position);
}

// Ground level: a ray down from `min_offset` above the position, then one from `max_offset` (both lowered by
// `base_offset`), then the terrain, and failing all the position's own height.

float GetGroundLevel(const Vec3& position, float min_offset = kGroundRayLow, float max_offset = kGroundRayHigh,
                     float base_offset = 0);
/// NONE keeps the height; every kind but that and RAYCAST samples the terrain only.
float GetGroundLevel(const Vec3& position, GroundCheckType type, platform::LayerMask mask,
                     float min_offset = kGroundRayLow, float max_offset = kGroundRayHigh, float base_offset = 0);

}  // namespace PositionTools
}  // namespace Vorn::World::inline Utilities
