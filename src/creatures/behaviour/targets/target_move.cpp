/*
 * Works out where around its target a creature should go, as an offset with a fixed and a random
 * part, and smooths the way there. The fixed part is held twice, as a vector and as angle and
 * distance, and the UpdateOffset() overloads keep both in step. UpdateDynamicOffset() swings
 * distance and angle and passes the result through UpdateOffset(), while the timer redraws the
 * random part. RandomizedOffset() adds the two parts, and SmoothPosition() moves a given position
 * towards a new one without changing any state.
 */
#include "creatures/behaviour/targets/target_move.h"

#include <algorithm>
#include <utility>

#include "framework/tools/math_tools.h"
#include "framework/tools/position_tools.h"
#include "framework/world_manager.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {
namespace {

// Degrees by which two offsets of one length may differ and still count as the same.
constexpr float kSameOffsetTolerance = 0.5f;
constexpr float kZeroOffsetTolerance = 0.01f;

// Without chance the goal alternates: with limits 2 and 5, a goal of 0 becomes 5, then 2, then 5
// again.
float NextSwingGoal(float goal, float min, float max, bool at_random) {
    if (at_random) return platform::Rng().Range(min, max);
    return goal >= max ? min : max;
}

/// A swing that has taken no step yet has reached nothing.
bool SwingGoalReached(float value, float goal, float last_step, float margin) {
    // The sign of the last step tells from which side the goal is approached. A margin of one step
    // reports it early: at 88 with a margin of 5, a rising swing has reached a goal of 90, since
    // 93 is past it.
    return (last_step < 0 && value - margin <= goal) || (last_step > 0 && value + margin >= goal);
}

}  // namespace

void TargetMoveObject::Describe(platform::Type<TargetMoveObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(MovePositionType), FIELD(Offset), FIELD(m_OffsetAngle), FIELD(LastKnownPosition),
                FIELD(MoveTargetName), FIELD(FixedRange), FIELD(FixedRangeMaximum), FIELD(UseCheckPosition),
                FIELD(RandomRange), FIELD(RandomRangeMaximum), FIELD(UseRandomRect), FIELD(RandomRangeRect),
                FIELD(StoppingDistance), FIELD(StoppingDistanceMaximum), FIELD(StoppingDistanceZoneRestricted),
                FIELD(IgnoreLevelDifference), FIELD(SmoothingSpeed), FIELD(SmoothingSpeedMaximum),
                FIELD(UseCreatureSpeed));
    type.Fields(FIELD(UseUpdateOffsetOnActivateTarget), FIELD(UseUpdateOffsetOnMovePositionReached),
                FIELD(UseUpdateOffsetOnRandomizedTimer), FIELD(OffsetUpdateTimeMin), FIELD(OffsetUpdateTimeMax));
    type.Fields(FIELD(UseDynamicOffsetAngle), FIELD(UseRandomOffsetAngle), FIELD(MinOffsetAngle), FIELD(MaxOffsetAngle),
                FIELD(DynamicOffsetAngleUpdateSpeed));
    type.Fields(FIELD(UseDynamicOffsetDistance), FIELD(UseRandomOffsetDistance), FIELD(MinOffsetDistance),
                FIELD(MaxOffsetDistance), FIELD(OffsetDistanceMaximum), FIELD(DynamicOffsetDistanceUpdateSpeed));
}

void TargetMoveObject::Copy(const TargetMoveObject* source) {
    if (!source || source == this) return;
    VornDataObject::Copy(source);
    m_OverlapPreventionLayerMask = source->OverlapPreventionLayerMask();
    MovePositionType = source->MovePositionType;
    Offset = source->Offset;
    // Angle and distance must come along with the vector, because UpdateOffset() takes an equal
    // angle and distance to mean that Offset is up to date.
    m_OffsetAngle = source->m_OffsetAngle;
    m_OffsetDistance = source->m_OffsetDistance;
    m_RandomizedOffset = source->m_RandomizedOffset;
    LastKnownPosition = source->LastKnownPosition;
    MoveTargetName = source->MoveTargetName;
    FixedRange = source->FixedRange;
    FixedRangeMaximum = source->FixedRangeMaximum;
    UseCheckPosition = source->UseCheckPosition;

    RandomRange = source->RandomRange;
    RandomRangeMaximum = source->RandomRangeMaximum;
    UseRandomRect = source->UseRandomRect;
    RandomRangeRect = source->RandomRangeRect;
    StoppingDistance = source->StoppingDistance;
    StoppingDistanceZoneRestricted = source->StoppingDistanceZoneRestricted;
    IgnoreLevelDifference = source->IgnoreLevelDifference;
    SmoothingSpeed = source->SmoothingSpeed;

    UseUpdateOffsetOnActivateTarget = source->UseUpdateOffsetOnActivateTarget;
    UseUpdateOffsetOnMovePositionReached = source->UseUpdateOffsetOnMovePositionReached;
    UseUpdateOffsetOnRandomizedTimer = source->UseUpdateOffsetOnRandomizedTimer;
    OffsetUpdateTimeMin = source->OffsetUpdateTimeMin;
    OffsetUpdateTimeMax = source->OffsetUpdateTimeMax;

    UseDynamicOffsetAngle = source->UseDynamicOffsetAngle;
    UseRandomOffsetAngle = source->UseRandomOffsetAngle;
    MinOffsetAngle = source->MinOffsetAngle;
    MaxOffsetAngle = source->MaxOffsetAngle;
    DynamicOffsetAngleUpdateSpeed = source->DynamicOffsetAngleUpdateSpeed;

    UseDynamicOffsetDistance = source->UseDynamicOffsetDistance;
    UseRandomOffsetDistance = source->UseRandomOffsetDistance;
    MinOffsetDistance = source->MinOffsetDistance;
    MaxOffsetDistance = source->MaxOffsetDistance;
    OffsetDistanceMaximum = source->OffsetDistanceMaximum;
    DynamicOffsetDistanceUpdateSpeed = source->DynamicOffsetDistanceUpdateSpeed;
}

platform::LayerMask TargetMoveObject::OverlapPreventionLayerMask() const {
    // 0 stands for a mask not fetched yet.
    if (m_OverlapPreventionLayerMask == 0) m_OverlapPreventionLayerMask = WorldManager::OverlapPreventionLayerMask();
    return m_OverlapPreventionLayerMask;
}

bool TargetMoveObject::UpdateOffset(float angle, float distance) {
    if (angle == m_OffsetAngle && distance == m_OffsetDistance) return false;
    m_OffsetAngle = angle;
    m_OffsetDistance = distance;
    Offset = PositionTools::GetPositionByAngleAndRadius(Vec3::Zero(), angle, distance);
    return true;
}

bool TargetMoveObject::UpdateOffset(const ComplexOffsetValue& complex) {
    // An unchanged vector means that only the angle can be new. A changed vector wins over the
    // given angle, which counts only if the vector is zero.
    if (MathTools::CompareVectors(Offset, complex.Offset, kSameOffsetTolerance))
        return UpdateOffset(complex.Angle, m_OffsetDistance);
    const bool has_heading = complex.Offset != Vec3::Zero();
    TakeOffset(complex.Offset, has_heading ? PositionTools::GetNormalizedVectorAngle(complex.Offset) : complex.Angle);
    return true;
}

bool TargetMoveObject::UpdateOffset(const Vec3& offset) {
    if (MathTools::CompareVectors(Offset, offset, kSameOffsetTolerance)) return false;
    const bool has_heading = !MathTools::CompareVectors(offset, Vec3::Zero(), kZeroOffsetTolerance);
    // A vanishing offset keeps the old angle, so a distance given later still points the same way.
    TakeOffset(offset, has_heading ? PositionTools::GetNormalizedVectorAngle(offset) : m_OffsetAngle);
    return true;
}

void TargetMoveObject::TakeOffset(const Vec3& offset, float angle) {
    Offset = offset;
    m_OffsetAngle = angle;
    // Height stays in the vector but does not count in the distance: (3, 2, 4) gives 5.
    m_OffsetDistance = offset.WithY(0).Length();
}

bool TargetMoveObject::UpdateRandomRange(float range) { return std::exchange(RandomRange, range) != range; }

bool TargetMoveObject::UpdateRandomRange(const Vec3& rect) { return std::exchange(RandomRangeRect, rect) != rect; }

Vec3 TargetMoveObject::RandomizedOffset() const {
    if (m_OffsetAngle <= 0) return Offset + m_RandomizedOffset;
    // The drawn area turns with the offset: an angle of 180 turns it by 0, one of 270 by 90.
    const float turn = MathTools::NormalizeAngle(m_OffsetAngle - 180);
    return Offset + PositionTools::RotatePointAroundPivot(Vec3::Zero(), m_RandomizedOffset, turn);
}

Vec3 TargetMoveObject::UpdateRandomOffset() {
    // The rectangle takes precedence over the circle. With neither in use the random part stays as
    // it was.
    if (UseRandomRect) {
        m_RandomizedOffset = PositionTools::GetRandomRectPosition(Vec3::Zero(), RandomRangeRect, true);
    } else if (RandomRange > 0) {
        m_RandomizedOffset = PositionTools::GetRandomCirclePosition(Vec3::Zero(), RandomRange);
    }
    return RandomizedOffset();
}

bool TargetMoveObject::UpdateOffsetOnRandomizedTimer() {
    if (!Enabled || !UseUpdateOffsetOnRandomizedTimer) return false;
    m_OffsetTimer += platform::FrameTime();
    if (m_OffsetTimer < m_OffsetTime) return false;

    UpdateRandomOffset();
    m_OffsetTimer = 0;
    // Each wait is drawn anew: with limits 5 and 10, a draw of 7 puts the next update in the first
    // frame in which the timer reaches 7.
    m_OffsetTime = platform::Rng().Range(OffsetUpdateTimeMin, OffsetUpdateTimeMax);
    return true;
}

void TargetMoveObject::UpdateDynamicOffset() {
    if (!Enabled) return;
    const bool swings_distance = UseDynamicOffsetDistance && (MinOffsetDistance > 0 || MaxOffsetDistance > 0);
    const float distance = swings_distance ? SwingDistance(m_OffsetDistance) : m_OffsetDistance;
    // The distance comes first because the angle swings only if the offset has a length; at
    // distance 0 a turn would move nothing.
    const float angle = UseDynamicOffsetAngle && distance > 0 ? SwingAngle(m_OffsetAngle) : m_OffsetAngle;
    UpdateOffset(angle, distance);
}

float TargetMoveObject::SwingDistance(float distance) {
    float& goal = m_DynamicOffsetDistance;
    float& step = m_DynamicOffsetDistanceUpdateSpeed;
    // Equal limits leave nothing to swing between, so the setting itself is changed: 4 and 4
    // become 0 and 4.
    if (MinOffsetDistance == MaxOffsetDistance) MinOffsetDistance = 0;
    if (MinOffsetDistance < MaxOffsetDistance && SwingGoalReached(distance, goal, step, 0))
        goal = NextSwingGoal(goal, MinOffsetDistance, MaxOffsetDistance, UseRandomOffsetDistance);

    // The speed is a step per call. At 4 with goal 5 and speed 1 this gives 5; the next call finds
    // the goal reached and, without random goals, turns back to 4.
    step = distance < goal ? DynamicOffsetDistanceUpdateSpeed : -DynamicOffsetDistanceUpdateSpeed;
    return distance + step;
}

float TargetMoveObject::SwingAngle(float angle) {
    float& goal = m_DynamicOffsetAngle;
    float& step = m_DynamicOffsetAngleUpdateSpeed;
    if (MinOffsetAngle == MaxOffsetAngle) {
        goal = MinOffsetAngle;
    } else if (MinOffsetAngle > MaxOffsetAngle) {
        // A minimum above the maximum means full circles: the angle stays below the goal of 360
        // because it wraps, 358 plus 5 giving 3.
        goal = 360;
    } else if (SwingGoalReached(angle, goal, step, DynamicOffsetAngleUpdateSpeed)) {
        goal = NextSwingGoal(goal, MinOffsetAngle, MaxOffsetAngle, UseRandomOffsetAngle);
    }

    step = angle < goal ? DynamicOffsetAngleUpdateSpeed : -DynamicOffsetAngleUpdateSpeed;
    angle += step;
    return angle >= 360 ? angle - 360 : angle;
}

Vec3 TargetMoveObject::SmoothPosition(const Vec3& current, const Vec3& target, float speed, bool reached) const {
    if (!Enabled || SmoothingSpeed == 0 || target == current) return target;
    // Never slower than the creature itself: with smoothing 2 and speed 4 the rate is 4, or 6 if
    // the creature's speed is added.
    const float step = std::max(SmoothingSpeed + (UseCreatureSpeed ? speed : 0), speed) * platform::FrameTime();
    // Taking the target when it is no more than a step away keeps the last step from overshooting.
    if (platform::Distance(current, target) <= std::max(step, StoppingDistance)) return target;
    // Once the creature has reached the position, it moves on by the whole stopping distance; a
    // smaller step could leave the creature within that distance, as if already there.
    return PositionTools::GetPositionByDirectionAndRadius(current, target - current, reached ? StoppingDistance : step);
}

}  // namespace Vorn::Creatures::inline Objects
