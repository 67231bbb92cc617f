/*
 * Steers a walking creature by rays cast straight down onto the ground around it. `Scan` first
 * lets the creature slip off ground that is too steep. Otherwise it holds to a standing detour
 * until that is nearly reached, then probes ahead and, if that ground will not do, to both sides.
 * The detour and the extra height that probes gain after a miss are kept from one scan to the
 * next.
 */
#include "world/avoidance/ground_avoidance.h"

#include "framework/tools/position_tools.h"
#include "framework/tools/system_tools.h"
#include "framework/world_manager.h"
#include "platform/physics/queries.h"
#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

namespace {

constexpr float kSlipSpeed = 9.8f;
constexpr float kSlipRayHeight = 1;
constexpr float kProbeLiftPerMiss = 0.25f;
constexpr float kDetourReachedShare = 0.25f;  ///< Of the scanning range.

std::optional<platform::RayHit> GroundBelow(Vec3 origin, platform::LayerMask mask) {
    return platform::Raycast(origin, Vec3::Down(), platform::kInfinity, mask, WorldManager::TriggerInteraction());
}

}  // namespace

void GroundAvoidanceObject::Describe(platform::Type<GroundAvoidanceObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(AvoidWater), FIELD(UseSlopeLimits), FIELD(UseSlipping), FIELD(ScanningRange),
                FIELD(ScanningRangeMaximum), FIELD(ScanningAngle), FIELD(MaxPathSlopeAngle),
                FIELD(MaxSurfaceSlopeAngle));
}

void GroundAvoidanceObject::Copy(const GroundAvoidanceObject* source) {
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    AvoidWater = source->AvoidWater;
    UseSlopeLimits = source->UseSlopeLimits;
    UseSlipping = source->UseSlipping;
    ScanningRange = source->ScanningRange;
    ScanningRangeMaximum = source->ScanningRangeMaximum;
    ScanningAngle = source->ScanningAngle;
    MaxPathSlopeAngle = source->MaxPathSlopeAngle;
    MaxSurfaceSlopeAngle = source->MaxSurfaceSlopeAngle;
}

Vec3 GroundAvoidanceObject::Scan(Transform* transform, Vec3 position, platform::LayerMask ground_mask,
                                 platform::LayerMask water_mask, float offset) {
    if (!transform || ScanningRange == 0 || ScanningAngle <= 0 || !(UseSlopeLimits || AvoidWater)) return position;
    if (!Owner()) SetOwner(&transform->Object());

    // The rays start high so that rising ground still lies below them. The height is fixed here
    // for the whole scan, so a miss lifts only the next one: from 5 to 5.25 with a range of 5 and
    // no offset.
    const Survey survey{*transform, ground_mask, water_mask, m_VerticalRaycastOffset + ScanningRange + offset};
    if (Slip(survey)) return position;

    // With a range of 5 the detour is held until the creature is less than 1.25 away; only then is
    // the ground ahead probed again.
    const bool is_on_detour =
        HasDetour() && Distance(transform->Position(), m_SlopePathPosition) >= ScanningRange * kDetourReachedShare;
    if (!is_on_detour) LookAhead(survey);
    return HasDetour() ? m_SlopePathPosition : position;
}

bool GroundAvoidanceObject::Slip(const Survey& survey) {
    if (!UseSlipping || MaxSurfaceSlopeAngle <= 0) return false;
    const Vec3 position = survey.Creature.Position();
    const auto ground = GroundBelow(position + Vec3::Up() * kSlipRayHeight, survey.GroundMask);
    if (!ground || !IsTooSteep(ground->Normal)) return false;

    m_SlopePathPosition = Vec3::Zero();
    // Only the level part of the normal counts, so steeper ground pushes harder: at 60 degrees its
    // length is 0.87, which makes about 8.5 units a second.
    survey.Creature.SetPosition(position + ground->Normal.WithY(0) * kSlipSpeed * platform::FrameTime());
    return true;
}

void GroundAvoidanceObject::LookAhead(const Survey& survey) {
    const auto ahead = Probe(survey, 0);
    // Where no ground is found a standing detour stays, as it does after a sweep without result.
    if (!ahead) return;
    if (IsPassable(survey, *ahead)) {
        m_SlopePathPosition = Vec3::Zero();
    } else {
        Sweep(survey);
    }
}

void GroundAvoidanceObject::Sweep(const Survey& survey) {
    // A step of 10 tries 10 and 350 degrees, then 20 and 340, up to 180. `Scan` has ruled out
    // steps of 0 and less, with which the angle would not grow.
    for (int angle = ScanningAngle; angle <= 180; angle += ScanningAngle) {
        const Vec3 right = PassablePoint(survey, angle);
        const Vec3 left = PassablePoint(survey, 360 - angle);
        const bool has_right = right != Vec3::Zero();
        const bool has_left = left != Vec3::Zero();
        if (!has_right && !has_left) continue;

        const bool takes_left = has_right && has_left ? platform::Rng().Range(0, 2) == 1 : has_left;
        m_SlopePathPosition = takes_left ? left : right;
        return;
    }
}

std::optional<platform::RayHit> GroundAvoidanceObject::Probe(const Survey& survey, int angle) {
    const Vec3 point = PositionTools::GetDirectionPosition(&survey.Creature, static_cast<float>(angle), ScanningRange);
    auto ground = GroundBelow(point + Vec3::Up() * survey.RayHeight, survey.GroundMask);
    if (!ground) m_VerticalRaycastOffset += kProbeLiftPerMiss;
    return ground;
}

Vec3 GroundAvoidanceObject::PassablePoint(const Survey& survey, int angle) {
    const auto ground = Probe(survey, angle);
    return ground && IsPassable(survey, *ground) ? ground->Point : Vec3::Zero();
}

bool GroundAvoidanceObject::IsPassable(const Survey& survey, const platform::RayHit& ground) const {
    if (IsTooSteep(ground.Normal)) return false;
    // Rise and fall count alike: a point 5 ahead and 5 up lies 135 degrees from straight down, one
    // 5 ahead and 5 below lies at 45, and both give a slope of 45.
    const float path_slope = std::abs(Angle(Vec3::Down(), ground.Point - survey.Creature.Position()) - 90);
    if (MaxPathSlopeAngle > 0 && path_slope > MaxPathSlopeAngle) return false;
    // Water is noticed only if the ground mask lets the ray hit it.
    return !(AvoidWater && SystemTools::IsInLayerMask(ground.Object(), survey.WaterMask));
}

bool GroundAvoidanceObject::IsTooSteep(Vec3 normal) const {
    return MaxSurfaceSlopeAngle > 0 && Angle(normal, Vec3::Up()) > MaxSurfaceSlopeAngle;
}

}  // namespace Vorn::World::inline Objects
