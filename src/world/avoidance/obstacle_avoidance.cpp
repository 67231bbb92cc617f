/*
 * Leads a creature over, under or round what stands in its way. In `Scan`, two rays at different
 * heights first tell `Overcome` whether the obstacle can be crossed; if they settle nothing,
 * `Steer` sweeps both sides for an open line and stores a point to head for. That point is kept
 * between scans, with the zero vector for none. A crossing, once begun, suspends scanning for its
 * expected time.
 */
#include "world/avoidance/obstacle_avoidance.h"

#include "framework/tools/position_tools.h"
#include "framework/world_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

namespace {

constexpr float kCrossOverClearance = 0.075f;
constexpr float kCrossBelowOvershoot = 1.25f;  ///< Times the distance to the obstacle.

/// How far out a sweep looks for a way past an obstacle of this size.
float ObstacleSweepRadius(Vec3 size, float range) {
    // For a size of 3 by 12 by 4 the half diagonal is 6.5 and the footprint's diagonal 5: a range
    // of 10 gives 6.5, a range of 6 gives 5 and a range of 4 stays 4.
    const float half_diagonal = size.Length() * 0.5f;
    if (range > half_diagonal) return half_diagonal;
    const float footprint = size.WithY(0).Length();
    return range > footprint ? footprint : range;
}

}  // namespace

void ObstacleAvoidanceObject::Describe(platform::Type<ObstacleAvoidanceObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(UseOvercomeObstacles), FIELD(UseCrossBelowSpeed), FIELD(CrossBelowStartDistance),
                FIELD(CrossBelowStartDistanceSpeedMultiplier), FIELD(UseCrossOverSpeed), FIELD(CrossOverStartDistance),
                FIELD(CrossOverStartDistanceSpeedMultiplier), FIELD(VerticalRaycastOffset),
                FIELD(VerticalRaycastOffsetMaximum), FIELD(VerticalRaycastOffsetDifference), FIELD(ScanningAngle),
                FIELD(ScanningRange), FIELD(DynamicScanningRangeSpeedMultiplier), FIELD(UseDynamicScanningRange),
                FIELD(CheckDistanceMax), FIELD(UseFixDirection));
}

void ObstacleAvoidanceObject::Copy(const ObstacleAvoidanceObject* source) {
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    UseCrossBelowSpeed = source->UseCrossBelowSpeed;
    UseCrossOverSpeed = source->UseCrossOverSpeed;
    ScanningAngle = source->ScanningAngle;
    ScanningRange = source->ScanningRange;
    UseDynamicScanningRange = source->UseDynamicScanningRange;
    DynamicScanningRangeSpeedMultiplier = source->DynamicScanningRangeSpeedMultiplier;
    CheckDistanceMax = source->CheckDistanceMax;
    UseFixDirection = source->UseFixDirection;
}

void ObstacleAvoidanceObject::Reset() {
    // A crossing under way is not ended by this, as its start and duration are left alone.
    m_ObstacleAvoidancePosition = Vec3::Zero();
    m_FixDirection = PreferedDirectionType::UNDEFINED;
}

float ObstacleAvoidanceObject::AvoidanceMovePositionDistance() const {
    const Transform* owner = OwnerTransform();
    return owner ? PositionTools::GetOverGroundDistance(m_ObstacleAvoidancePosition, owner->Position()) : 0;
}

bool ObstacleAvoidanceObject::AvoidanceMovePositionReached() const {
    // Without a point to reach, or a stopping distance to measure by, the answer is yes, which
    // lets `SteerInTheOpen` set a new point.
    return m_ObstacleAvoidancePosition == Vec3::Zero() || m_StoppingDistance == 0 ||
           AvoidanceMovePositionDistance() <= m_StoppingDistance;
}

Vec3 ObstacleAvoidanceObject::Scan(Transform* transform, Vec3 position, platform::LayerMask mask,
                                   float stopping_distance, float speed) {
    const bool is_blind = UseDynamicScanningRange ? speed == 0 : ScanningRange == 0;
    // During a crossing the goal is passed back unchanged. That return comes before the fields
    // below are cleared, so the kind of action stays set meanwhile.
    const bool is_crossing = platform::GameTime() - m_StartTime <= m_ExpectedActionTime;
    if (!transform || is_blind || is_crossing) return position;

    // `AvoidanceMovePositionDistance` measures from the owner, so the owner has to be the creature
    // being moved.
    if (Owner() != &transform->Object()) SetOwner(&transform->Object());
    m_StoppingDistance = stopping_distance;
    m_ActionType = ObstacleAvoidanceActionType::None;
    m_CrossBelowPossible = false;
    m_CrossOverPossible = false;

    const float range = UseDynamicScanningRange ? DynamicScanningRangeSpeedMultiplier * speed : ScanningRange;
    const Survey survey{*transform, position, mask, range, speed};
    if (!Overcome(survey)) Steer(survey);
    return m_ObstacleAvoidancePosition != Vec3::Zero() ? m_ObstacleAvoidancePosition : position;
}

bool ObstacleAvoidanceObject::Overcome(const Survey& survey) {
    if (!UseOvercomeObstacles) return false;
    const auto low = survey.ObstacleAhead(VerticalRaycastOffset - VerticalRaycastOffsetDifference);
    const auto high = survey.ObstacleAhead(VerticalRaycastOffset + VerticalRaycastOffsetDifference);
    m_CrossOverPossible = low.has_value();
    m_CrossBelowPossible = high.has_value();

    // A ray without a hit counts as infinitely far. Low at 2 and high at nothing means something
    // to go over; high nearer than low means something to go under. Equal distances, as with two
    // misses, decide nothing and leave the matter to `Steer`.
    const float low_distance = low ? low->Distance : platform::kInfinity;
    const float high_distance = high ? high->Distance : platform::kInfinity;
    if (low_distance < high_distance) ConsiderCrossingOver(survey, *low);
    if (high_distance < low_distance) ConsiderCrossingBelow(survey, *high);
    // True as soon as the distances differ, even if the obstacle is still too far off to begin
    // crossing. `Steer` is then left out, and a stored point stays as it was.
    return low_distance != high_distance;
}

void ObstacleAvoidanceObject::ConsiderCrossingOver(const Survey& survey, const platform::RayHit& obstacle) {
    const float start_distance =
        UseCrossOverSpeed ? CrossOverStartDistanceSpeedMultiplier * survey.Speed : CrossOverStartDistance;
    if (obstacle.Distance >= start_distance) return;

    // The height above the obstacle's centre goes by the creature's own size, not the obstacle's.
    const auto* body = survey.Creature.Object().GetComponent<platform::Collider>();
    const float body_extent = body ? body->WorldBounds().Extents.y : 0;
    // With the obstacle's centre at 1 and body extents of 0.8 the height is 1 + 0.4 + 0.075 =
    // 1.475.
    const float height = obstacle.HitCollider->WorldBounds().Center.y + 0.5f * body_extent + kCrossOverClearance;
    m_DesiredCrossOverPosition = obstacle.Point.WithY(height);
    BeginCrossing(ObstacleAvoidanceActionType::CrossOver, start_distance, survey.Speed);
}

void ObstacleAvoidanceObject::ConsiderCrossingBelow(const Survey& survey, const platform::RayHit& obstacle) {
    const float start_distance =
        UseCrossBelowSpeed ? CrossBelowStartDistanceSpeedMultiplier * survey.Speed : CrossBelowStartDistance;
    if (obstacle.Distance >= start_distance) return;

    m_DesiredCrossBelowPosition = survey.Goal + survey.Creature.Forward() * (kCrossBelowOvershoot * obstacle.Distance);
    BeginCrossing(ObstacleAvoidanceActionType::CrossBelow, start_distance, survey.Speed);
}

void ObstacleAvoidanceObject::BeginCrossing(ObstacleAvoidanceActionType action, float start_distance, float speed) {
    m_ActionType = action;
    m_StartTime = platform::GameTime();
    // Allows for twice the start distance at the present speed: 3 at a speed of 2 takes 3 seconds.
    // A speed of 0 counts as 1, to avoid dividing by zero.
    m_ExpectedActionTime = 2 * start_distance / (speed > 0 ? speed : 1);
}

void ObstacleAvoidanceObject::Steer(const Survey& survey) {
    const auto obstacle = survey.Cast(VerticalRaycastOffset, survey.Creature.Forward());
    if (!obstacle) {
        SteerInTheOpen(survey);
        return;
    }
    // A ray that meets the creature's own body says nothing about the way, so the stored point and
    // side stay.
    if (survey.IsOwnBody(*obstacle)) return;

    const Vec3 position = survey.Creature.Position();
    // The goal lies before the obstacle, so no detour is needed.
    if (Distance(survey.Goal, position) < Distance(obstacle->Point, position)) {
        Reset();
        return;
    }

    const float radius = ObstacleSweepRadius(obstacle->HitCollider->WorldBounds().Size(), survey.Range);
    const Opening right = Sweep(survey, radius, PreferedDirectionType::RIGHT);
    const Opening left = Sweep(survey, radius, PreferedDirectionType::LEFT);
    TakeNearerSide(right, left);
    if (UseFixDirection) KeepSide(right, left);
}

void ObstacleAvoidanceObject::SteerInTheOpen(const Survey& survey) {
    m_FixDirection = PreferedDirectionType::UNDEFINED;
    const Vec3 position = survey.Creature.Position();
    // The way ahead is clear, yet the way to the goal may not be. The creature then goes straight
    // on by one range, and gets a new point only after reaching the last, until the ray towards
    // the goal finds nothing.
    const bool goal_is_blocked = survey.Cast(VerticalRaycastOffset, survey.Goal - position).has_value();
    if (!goal_is_blocked) {
        m_ObstacleAvoidancePosition = Vec3::Zero();
    } else if (AvoidanceMovePositionReached()) {
        m_ObstacleAvoidancePosition = position + survey.Creature.Forward() * survey.Range;
    }
}

ObstacleAvoidanceObject::Opening ObstacleAvoidanceObject::Sweep(const Survey& survey, float radius,
                                                                PreferedDirectionType side) const {
    if (ScanningAngle <= 0) return {};

    // Only the sweep to the right comes full circle.
    const bool is_right = side == PreferedDirectionType::RIGHT;
    // At 90 degrees a step, the right tries 90, 180, 270 and 360, the left 270, 180 and 90. The
    // number of the line that got through is what `TakeNearerSide` compares.
    const int lines = (is_right ? 360 : 359) / ScanningAngle;
    const Vec3 origin = survey.Origin(VerticalRaycastOffset);
    for (int line = 1; line <= lines; ++line) {
        const int angle = is_right ? line * ScanningAngle : 360 - line * ScanningAngle;
        const Vec3 point = PositionTools::GetDirectionPosition(&survey.Creature, static_cast<float>(angle), radius);
        if (!platform::Linecast(origin, point, survey.Mask)) return {point, line};
    }
    return {Vec3::Zero(), lines};
}

// The side that needed fewer lines wins, and a tie is settled by chance. With no opening on either
// side the last point stays.
void ObstacleAvoidanceObject::TakeNearerSide(const Opening& right, const Opening& left) {
    if (right.Exists() && left.Exists()) {
        const bool takes_left = left.Tries == right.Tries ? platform::Rng().Range(0, 2) == 1 : left.Tries < right.Tries;
        m_ObstacleAvoidancePosition = takes_left ? left.Point : right.Point;
    } else if (right.Exists()) {
        m_ObstacleAvoidancePosition = right.Point;
    } else if (left.Exists()) {
        m_ObstacleAvoidancePosition = left.Point;
    }
}

void ObstacleAvoidanceObject::KeepSide(const Opening& right, const Opening& left) {
    // A fixed side overrides the nearer one as long as it has an opening, which keeps the creature
    // from swinging to and fro. Without one, the point from `TakeNearerSide` stands for now, but
    // the side remains fixed.
    if (m_FixDirection != PreferedDirectionType::UNDEFINED) {
        const Opening& kept = m_FixDirection == PreferedDirectionType::RIGHT ? right : left;
        if (kept.Exists()) m_ObstacleAvoidancePosition = kept.Point;
    } else if (m_ObstacleAvoidancePosition == right.Point) {
        m_FixDirection = PreferedDirectionType::RIGHT;
    } else if (m_ObstacleAvoidancePosition == left.Point) {
        m_FixDirection = PreferedDirectionType::LEFT;
    }
}

std::optional<platform::RayHit> ObstacleAvoidanceObject::Survey::Cast(float height, Vec3 direction) const {
    return platform::Raycast(Origin(height), direction, Range, Mask, WorldManager::TriggerInteraction());
}

std::optional<platform::RayHit> ObstacleAvoidanceObject::Survey::ObstacleAhead(float height) const {
    const auto hit = Cast(height, Creature.Forward());
    // A hit on the creature's own body counts as no hit, so that `Overcome` does not try to cross
    // it.
    return hit && !IsOwnBody(*hit) ? hit : std::nullopt;
}

bool ObstacleAvoidanceObject::Survey::IsOwnBody(const platform::RayHit& hit) const {
    return hit.Object()->IsWithin(Creature.Object());
}

}  // namespace Vorn::World::inline Objects
