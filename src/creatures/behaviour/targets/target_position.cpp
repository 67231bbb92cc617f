/*
 * Works out where a creature should go for its target and how far positions are from the points
 * around it. UpdateTargetMovePositionData refreshes the offset, builds the desired position,
 * pushes it clear of obstacles and glides the stored move position towards it; the reached test
 * reads that stored result. A zero move position, like a zero last known position, means that
 * nothing is stored yet, so the const getter then computes one on demand.
 */
#include <array>

#include "creatures/behaviour/targets/target.h"
#include "creatures/core/register/register_facade.h"
#include "framework/tools/math_tools.h"
#include "framework/tools/position_tools.h"
#include "framework/tools/system_tools.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"

namespace Vorn::Creatures::inline Objects {
namespace {

// A point this near to a collider's bounds, or to its surface, gives no direction to push in.
constexpr float kOnObstacleBounds = 0.05f;
constexpr float kOnObstacleSurface = 0.01f;

// Finds a point that gives a direction to push away from. A position within 0.05 of the bounds
// tries the surface instead, and one within 0.01 of the result falls back on the obstacle's own
// position.
Vec3 ObstaclePointNear(const platform::Collider& obstacle, const Vec3& position) {
    Vec3 point = obstacle.ClosestPointOnBounds(position);
    if (platform::Distance(point, position) < kOnObstacleBounds)
        point = SystemTools::ClosestPointOnSurface(&obstacle, position);
    return platform::Distance(point, position) < kOnObstacleSurface ? obstacle.GetTransform().Position() : point;
}

}  // namespace

Vec3 TargetObject::TargetOffsetPosition() const {
    const Transform* transform = TargetTransform();
    return transform ? PositionTools::FixTransformPoint(transform, Move().Offset) : Vec3::Zero();
}

// Adds the target's yaw to make a world heading: an offset angle of 30 at yaw 45 gives 75.
float TargetObject::TargetOffsetAngle() const {
    const Transform* transform = TargetTransform();
    return transform ? MathTools::NormalizeAngle(Move().OffsetAngle() + transform->EulerAngles().y) : 0;
}

Vec3 TargetObject::TargetLastKnownPosition() const {
    if (!IsValid()) return Vec3::Zero();
    const bool is_sensed = m_IsVisible || m_IsAudible || m_IsSmellable;
    const Vec3& last_known = Move().LastKnownPosition;
    // The stored place counts only while no sense has the target; zero there means that it was
    // never sensed, so the current position is used.
    return is_sensed || last_known == Vec3::Zero() ? TargetTransformPosition() : last_known;
}

Vec3 TargetObject::DesiredTargetMovePosition() const {
    if (!IsValid()) return Vec3::Zero();
    // Stored before the obstacle check, because OtherTargetPosition returns it when it finds
    // nobody; a pushed position would be pushed again on each call.
    m_DesiredTargetMovePosition = UncheckedMovePosition();
    return CheckPosition(m_DesiredTargetMovePosition);
}

Vec3 TargetObject::UncheckedMovePosition() const {
    using enum TargetMovePositionType;
    const TargetMoveObject& move = Move();
    const Vec3 position = TargetTransformPosition();
    if (!move.Enabled) return position;
    if (move.MovePositionType == LastKnownPosition) return TargetLastKnownPosition();
    if (move.MovePositionType == OtherTarget && !move.MoveTargetName.empty()) return OtherTargetPosition();
    if (move.MovePositionType == Range && Owner()) {
        const Vec3 to_owner = Owner()->GetTransform().Position() - position;
        return PositionTools::GetPositionByDirectionAndRadius(position, to_owner, move.FixedRange);
    }
    // Also reached by OtherTarget without a name and by Range without an owner. The offset, random
    // part included, dates from the last UpdateTargetMovePositionData.
    return PositionTools::FixTransformPoint(TargetTransform(), m_TargetMovePositionOffset);
}

Vec3 TargetObject::OtherTargetPosition() const {
    const SceneObject* other =
        CreatureRegister::FindNearestTargetByName(Owner(), Move().MoveTargetName, platform::kInfinity, false);
    return other ? other->GetTransform().Position() : m_DesiredTargetMovePosition;
}

Vec3 TargetObject::CheckPosition(Vec3 position) const {
    const TargetMoveObject& move = Move();
    if (!move.Enabled || !move.UseCheckPosition || !Owner() || !IsValid()) return position;
    const float clearance = move.StoppingDistance;
    for (const auto* obstacle : platform::OverlapSphere(position, clearance, move.OverlapPreventionLayerMask())) {
        // The creature and its target would otherwise push the position away from themselves.
        if (obstacle->Object().IsWithin(*Owner()) || obstacle->Object().IsWithin(*TargetGameObject())) continue;
        const Vec3 to_obstacle = PositionTools::OverGroundHeading(position, ObstaclePointNear(*obstacle, position));
        // Goes to the obstacle's point and back by the clearance: with a clearance of 2 and the
        // point 0.5 away, the position retreats 1.5. Each push starts from where the last one
        // ended.
        position += to_obstacle - to_obstacle.Normalized() * clearance;
    }
    return position;
}

Vec3 TargetObject::TargetMovePosition() const {
    if (m_TargetMovePosition == Vec3::Zero()) m_TargetMovePosition = DesiredTargetMovePosition();
    return m_TargetMovePosition;
}

void TargetObject::UpdateTargetMovePositionData(float speed, bool randomize) {
    TargetMoveObject& move = Move();
    if (move.Enabled) {
        move.UpdateDynamicOffset();
        // The timer is asked first, and before randomize is looked at, so that it advances on each
        // enabled call.
        const bool is_due =
            move.UpdateOffsetOnRandomizedTimer() || (move.UseUpdateOffsetOnMovePositionReached && m_TargetMoveComplete);
        m_TargetMovePositionOffset = randomize || is_due ? move.UpdateRandomOffset() : move.RandomizedOffset();
    }
    const Vec3 desired = DesiredTargetMovePosition();
    const bool is_computed = m_TargetMovePosition != Vec3::Zero();
    // The first position is taken as it is; gliding from zero would start at the world origin.
    m_TargetMovePosition =
        is_computed ? move.SmoothPosition(m_TargetMovePosition, desired, speed, m_TargetMoveComplete) : desired;
}

bool TargetObject::TargetInMaxRange(const Vec3& position) const {
    if (Move().UseRandomRect) return IsInRandomRect(position);
    // Measured from the offset point without its random part: range 10 and stopping distance 2
    // accept up to 12.
    return TargetOffsetPositionDistanceTo(position) <= Move().RandomRange + Move().StoppingDistance;
}

// Half the stopping distance lands on each edge: a side of 10 with a distance of 2 gives a half
// side of 6. The corners must run round the rectangle in order to form its outline.
bool TargetObject::IsInRandomRect(const Vec3& position) const {
    const float x = (Move().RandomRangeRect.x + Move().StoppingDistance) / 2;
    const float z = (Move().RandomRangeRect.z + Move().StoppingDistance) / 2;
    const Vec3 centre = TargetOffsetPosition();
    const float angle = TargetOffsetAngle();
    std::array corners{Vec3(-x, 0, -z), Vec3(-x, 0, z), Vec3(x, 0, z), Vec3(x, 0, -z)};
    for (Vec3& corner : corners) corner = PositionTools::RotatePointAroundPivot(centre, centre + corner, angle);
    return MathTools::ContainsPoint(corners, position);
}

bool TargetObject::TargetMovePositionReached(const Vec3& position) const {
    return TargetMovePositionDistanceTo(position) <= Move().StoppingDistance;
}

bool TargetObject::TargetMovePositionReached(const SceneObject* owner) const {
    return owner && TargetMovePositionReached(owner->GetTransform().Position());
}

float TargetObject::TargetDistanceTo(const Vec3& position) const {
    return DistanceBetween(TargetTransformPosition(), position);
}

float TargetObject::TargetOffsetPositionDistanceTo(const Vec3& position) const {
    return DistanceBetween(TargetOffsetPosition(), position);
}

float TargetObject::TargetMovePositionDistanceTo(const Vec3& position) const {
    return DistanceBetween(TargetMovePosition(), position);
}

float TargetObject::TargetLastKnownPositionDistanceTo(const Vec3& position) const {
    return DistanceBetween(TargetLastKnownPosition(), position);
}

float TargetObject::DistanceBetween(const Vec3& a, const Vec3& b) const {
    return PositionTools::GetDistance(a, b, Move().IgnoreLevelDifference);
}

}  // namespace Vorn::Creatures::inline Objects
