/*
 * Does the geometry of movement: distances, bearings, steering deviations, random and rotated
 * points, frame conversions and ground height. Bearings come from one arctangent, and the circle
 * functions turn them back into an offset with the sine on x and the cosine on z. The random
 * points draw from the platform's generator, so the number and order of draws shape what later
 * calls get. Nothing here keeps state of its own; ground height alone depends on the scene,
 * through rays and the active terrain.
 */
#include "framework/tools/position_tools.h"

#include "framework/tools/math_tools.h"
#include "framework/world_manager.h"
#include "platform/terrain/terrain.h"

namespace Vorn::World::inline Utilities {
namespace PositionTools {
namespace {

float DrawOffsetAlong(float size, bool centered) {
    // A flat or negative side yields no offset and uses up no random number.
    if (size <= 0) return 0;
    return centered ? platform::Rng().Range(-size / 2, size / 2) : platform::Rng().Range(0.0f, size);
}

float TerrainLevelAt(const Vec3& position) {
    const platform::Terrain* terrain = platform::Terrain::Active();
    // The sample is relative to the terrain's base: a sample of 3 on a terrain placed at y = 10
    // means level 13.
    return terrain ? terrain->SampleHeight(position) + terrain->GetTransform().Position().y : position.y;
}

}  // namespace

float GetDistance(const Vec3& a, const Vec3& b, bool ignore_level) {
    return ignore_level ? GetOverGroundDistance(a, b) : Distance(a, b);
}

bool PositionReached(const Vec3& a, const Vec3& b, float distance, bool ignore_level) {
    return GetDistance(a, b, ignore_level) <= distance;
}

Vec3 Direction(const Vec3& heading) { return heading == Vec3::Zero() ? Vec3::Zero() : heading / heading.Length(); }

// Taking x before z makes +z the zero bearing: (1, 0, 0) gives 90 and (-1, 0, 0) gives -90. The
// height plays no part.
float GetVectorAngleInDegree(const Vec3& vector) { return std::atan2(vector.x, vector.z) * 57.29578f; }

float GetNormalizedVectorAngle(const Vec3& vector) { return MathTools::NormalizeAngle(GetVectorAngleInDegree(vector)); }

float DirectionAngle(const Vec3& forward, const Vec3& direction) {
    return MathTools::SignedVectorAngle(forward, direction) / 180;
}

float DirectionAngle(const Vec3& forward, const Vec3& up, const Vec3& heading) {
    return Dot(Cross(forward, heading), up);
}

float DirectionAngleExt(const Vec3& forward, const Vec3& up, const Vec3& heading) {
    const float turn = DirectionAngle(forward, up, heading);
    // Unit vectors never get past 1, so this is meant for a heading with its length: a target 2
    // units to the right gives 1, one half a unit aside gives 0.
    return std::abs(turn) > 1 ? platform::Sign(turn) : 0;
}

float GetDirectionAngleByPosition(const Transform* transform, const Vec3& target) {
    if (!transform) return 0;
    return DirectionAngle(transform->Forward(), Direction(OverGroundHeading(transform->Position(), target)));
}

float GetSignedDirectionAngle(const Transform* transform, const Vec3& position) {
    if (!transform) return 0;
    // The bearing is brought to 0..360 before the yaw is taken off, and the difference again
    // before it gets a sign: bearing 10 at yaw 350 gives -340, then 20, a turn to the right.
    const float angle = GetNormalizedVectorAngle(position - transform->Position()) - transform->EulerAngles().y;
    return MathTools::SignedAngle(MathTools::NormalizeAngle(angle));
}

float GetPositionAngle(const Transform* transform, const Vec3& position) {
    return GetNormalizedVectorAngle(FixInverseTransformPoint(transform, position));
}

float LevelDeviation(const Transform* transform, const Vec3& position) {
    return transform ? transform->Position().y - position.y : 0;
}

float CourseDeviation(const Quat& origin, const Quat& target) {
    // The relative rotation is taken first, so the wrap at 360 does no harm: from yaw 350 to yaw
    // 10 the result is 20, not 340.
    return std::abs(MathTools::SignedAngle((origin.Inverse() * target).EulerAngles().y));
}

float CourseDeviation(const Transform* transform, const Vec3& position) {
    if (!transform) return 0;
    const Vec3 forward = transform->Forward();
    // Crossing `forward` with itself gives zero, so only the subtracted unit heading counts, and
    // its sign is flipped: a target squarely to the right gives -1.
    return DirectionAngle(forward, transform->Up(), forward - (position - transform->Position()).Normalized());
}

void ComputeSpeedDirection(const Transform* root, const Vec3& target, float& speed, float& direction) {
    speed = root ? Speed(Direction(OverGroundHeading(root->Position(), target))) : 0;
    // `speed` must be set first, as it tells whether there is a heading at all; without one no
    // angle is asked for.
    direction = speed > 0.01f ? GetDirectionAngleByPosition(root, target) : 0;
}

Vec3 GetPositionByAngleAndRadius(const Vec3& origin, float angle, float radius) {
    const float radians = angle * platform::kDegToRad;
    return origin + Vec3(std::sin(radians) * radius, 0, std::cos(radians) * radius);
}

Vec3 GetPositionByDirectionAndRadius(const Vec3& origin, const Vec3& direction, float radius) {
    // Going through the bearing drops the vertical part, so the point keeps the origin's height
    // and lies the full radius away over ground.
    return GetPositionByAngleAndRadius(origin, GetVectorAngleInDegree(direction), radius);
}

Vec3 GetDirectionPosition(const Transform* transform, float angle, float distance) {
    if (!transform) return Vec3::Zero();
    const float yaw = transform->EulerAngles().y + angle;
    // Sine and cosine repeat every turn, so a negative yaw needs no wrapping; 300 + 90 becomes 30.
    return GetPositionByAngleAndRadius(transform->Position(), yaw > 360 ? yaw - 360 : yaw, distance);
}

Vec3 GetRandomCirclePosition(const Vec3& origin, float radius) {
    const Vec2 offset = platform::Rng().PointInDisc() * radius;
    return origin + Vec3(offset.x, 0, offset.y);
}

Vec3 GetRandomCirclePosition(const Vec3& origin, float min, float max) {
    const float radius = platform::Rng().Range(min, max);
    return GetPositionByAngleAndRadius(origin, static_cast<float>(platform::Rng().Range(0, 360)), radius);
}

Vec3 GetRandomRectPosition(const Vec3& origin, const Vec3& size, bool centered) {
    if (platform::Approximately(size.Length(), 0)) return origin;
    // The draws run x, z, y. Another order would give different points for the same seed.
    const float x = DrawOffsetAlong(size.x, centered);
    const float z = DrawOffsetAlong(size.z, centered);
    const float y = DrawOffsetAlong(size.y, centered);
    return origin + Vec3(x, y, z);
}

Vec3 GetRandomRectPosition(const Vec3& origin, float x, float z, bool centered) {
    return GetRandomRectPosition(origin, Vec3(x, 0, z), centered);
}

Vec3 GetRandomRectPosition(float x, float z, bool centered) {
    return GetRandomRectPosition(Vec3::Zero(), x, z, centered);
}

Vec3 GetRandomRectPosition(const Transform* transform, const Vec3& size) {
    // The box is drawn around zero and then turned and moved as a whole, so its sides follow the
    // transform's facing.
    return FixTransformPoint(transform, GetRandomRectPosition(Vec3::Zero(), size, true));
}

Vec3 GetRandomPosition(const Vec3& position, float radius) {
    if (radius == 0) return position;
    // The ground is looked up under the centre, not under the drawn point, so on a slope the
    // result can lie above or below the surface there.
    return GetRandomCirclePosition(position, radius).WithY(GetGroundLevel(position));
}

Vec3 RotatePointAroundPivot(const Vec3& pivot, const Vec3& point, const Vec3& angles) {
    // With pivot (1, 0, 0), point (1, 0, 1) and a yaw of 90, the offset (0, 0, 1) turns to (1, 0,
    // 0) and the result is (2, 0, 0).
    return Quat::Euler(angles) * (point - pivot) + pivot;
}

Vec3 RotatePointAroundPivot(const Vec3& pivot, const Vec3& point, float angle) {
    return RotatePointAroundPivot(pivot, point, Vec3(0, angle, 0));
}

std::vector<Vec3>& RotatePointAroundPivot(const Vec3& pivot, std::vector<Vec3>& points, float angle) {
    for (Vec3& point : points) point = RotatePointAroundPivot(pivot, point, angle);
    return points;
}

Vec3 GetClampedPosition(const Vec3& start, const Vec3& end, float level, float step_angle) {
    // This yaw counts from +x towards -z, unlike the bearings elsewhere, hence the cosine on x and
    // the minus on z below. From zero to (4, 0, -3) it is about 36.9; a step of 45 snaps it to 45,
    // and at distance 5 the point is about (3.54, level, -3.54).
    float yaw = Quat::TurnBetween(Vec3::Right(), end - start).EulerAngles().y;
    if (step_angle != 0) yaw = platform::Round(yaw / step_angle) * step_angle;
    const float radians = yaw * platform::kDegToRad;
    const float distance = Distance(start, end);
    return {start.x + distance * std::cos(radians), level, start.z - distance * std::sin(radians)};
}

Vec3 FixTransformPoint(const Transform* transform, const Vec3& point) {
    return transform ? transform->Position() + transform->TransformDirection(point) : point;
}

Vec3 FixInverseTransformPoint(const Transform* transform, const Vec3& point) {
    return transform ? transform->InverseTransformDirection(point - transform->Position()) : point;
}

float GetGroundLevel(const Vec3& position, float min_offset, float max_offset, float base_offset) {
    return GetGroundLevel(position, GroundCheckType::RAYCAST, platform::kDefaultRayLayers, min_offset, max_offset,
                          base_offset);
}

float GetGroundLevel(const Vec3& position, GroundCheckType type, platform::LayerMask mask, float min_offset,
                     float max_offset, float base_offset) {
    if (type == GroundCheckType::NONE) return position.y;
    if (type == GroundCheckType::RAYCAST) {
        const platform::TriggerMode triggers = WorldManager::TriggerInteraction();
        // The low ray goes first so that a roof or bridge overhead is not taken for the ground;
        // the high one helps when the position is itself below the surface. At y = 2 with the
        // default offsets they start at 2.5 and 1002.
        for (const float offset : {min_offset, max_offset}) {
            const Vec3 start = position.WithY(position.y + offset - base_offset);
            if (const auto hit = Raycast(start, Vec3::Down(), platform::kInfinity, mask, triggers)) return hit->Point.y;
        }
    }
    return TerrainLevelAt(position);
}

}  // namespace PositionTools
}  // namespace Vorn::World::inline Utilities
