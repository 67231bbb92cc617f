/*
 * Finds the height of the ground and tilts the body to suit it. Heights come from a fixed level,
 * the active terrain or downward rays, as GroundCheck says; one query serves any point, the other
 * the creature itself and remembers its answer in m_GroundLevel. HandleGroundOrientation takes a
 * rotation and, by body kind, adds a roll towards the move position, a gliding pitch or the slope
 * of the ground. The slope comes from a single point or from four corners, which PlaceFootprint
 * has to set before the normal is computed. Roll and gliding pitch read m_MovePosition, so that
 * must be up to date first.
 */
#include "creatures/behaviour/targets/target.h"
#include "creatures/motion/locomotion.h"
#include "framework/tools/math_tools.h"
#include "framework/tools/position_tools.h"
#include "framework/tools/system_tools.h"
#include "framework/world_manager.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/terrain/terrain.h"

namespace Vorn::Creatures::inline Objects {
namespace {

float SampleTerrainLevel(Vec3 position, float without_terrain) {
    const platform::Terrain* terrain = platform::Terrain::Active();
    // The sampled height is relative to the terrain object, so its own y is added: a sample of 7
    // on a terrain at -5 gives a level of 2.
    return terrain ? terrain->SampleHeight(position) + terrain->GetTransform().Position().y : without_terrain;
}

/// A roll or pitch in 0..360 that answers a deviation.
float LeanAngle(float deviation, float multiplier, float limit) {
    // With multiplier 0.5 and limit 30, a deviation of -1 gives -15, returned as 345, while a
    // deviation of 3 gives 45 and is cut to 30.
    return MathTools::UnsignedAngle(platform::Clamp(deviation * multiplier * limit, -limit, limit));
}

}  // namespace

std::optional<platform::RayHit> LocomotionObject::CastDown(Vec3 origin) const {
    return platform::Raycast(origin, Vec3::Down(), platform::kInfinity, GroundLayerMask(),
                             WorldManager::TriggerInteraction());
}

std::optional<platform::RayHit> LocomotionObject::CastDownThroughOwner(Vec3 origin) const {
    // Dereferences the owner, so callers must have checked that there is one.
    return platform::RaycastPast(*Owner(), origin, Vec3::Down(), platform::kInfinity, GroundLayerMask(),
                                 WorldManager::TriggerInteraction());
}

float LocomotionObject::GetGroundLevelByPosition(Vec3 position) {
    switch (GroundCheck) {
        case GroundCheckType::NONE: return position.y;
        case GroundCheckType::ZERO: return 0;
        case GroundCheckType::CUSTOM: return CustomGroundLevel;
        case GroundCheckType::SAMPLEHEIGHT: return SampleTerrainLevel(position, position.y);
        case GroundCheckType::RAYCAST: break;
    }

    // Starting above the point lets the ray meet ground that lies slightly higher than the point
    // itself.
    const Vec3 origin = position + Vec3::Up() * AutoVerticalRaycastOffset();
    std::optional<platform::RayHit> ground = CastDown(origin);
    // The near ray goes first so that a roof or bridge far above the point is not taken for its
    // ground. With the default offsets and a point at height 0, the rays start at 0.5 and 50.5.
    if (!ground) ground = CastDown(origin + Vec3::Up() * VerticalRaycastOffsetMaximum);
    m_OutOfArea = !ground;
    if (ground) return ground->Point.y;
    // Each miss starts later rays 0.25 higher: after four misses a default offset of 0.5 has
    // become 1.5.
    RaiseGroundRays();
    return position.y;
}

float LocomotionObject::GetCreatureGroundLevel(Vec3 position) {
    switch (GroundCheck) {
        // Here the level lies BaseOffset() below the creature's position, unlike in
        // GetGroundLevelByPosition, which returns the height of the point unchanged.
        case GroundCheckType::NONE: m_GroundLevel = position.y - BaseOffset(); break;
        case GroundCheckType::ZERO: m_GroundLevel = 0; break;
        case GroundCheckType::CUSTOM: m_GroundLevel = CustomGroundLevel; break;
        case GroundCheckType::SAMPLEHEIGHT:
            m_GroundLevel = SampleTerrainLevel(position, position.y - BaseOffset());
            break;
        case GroundCheckType::RAYCAST: m_GroundLevel = ProbeCreatureGround(position); break;
    }
    return m_GroundLevel;
}

float LocomotionObject::ProbeCreatureGround(Vec3 position) {
    const Vec3 origin = position + Vec3::Up() * AutoVerticalRaycastOffset();
    std::optional<platform::RayHit> ground = CastDown(origin);
    if (!ground) {
        // There is no second, higher ray here; the raised start only helps the next call. Until
        // then the previous level stands.
        RaiseGroundRays();
    } else if (Owner() && ground->Object()->IsWithin(*Owner())) {
        // The first hit was the creature or something attached to it. Taking that as ground would
        // make the creature stand on itself, so the ray is cast again past it.
        ground = CastDownThroughOwner(origin);
    }
    return ground ? ground->Point.y : m_GroundLevel;
}

std::string LocomotionObject::UpdateGroundTextureName() {
    constexpr float kTextureRayHeight = 2;
    if (!Owner()) return {};
    return SystemTools::GetGroundTextureName(OwnerPosition(), GroundLayerMask(), m_SurfaceTerrain, m_SurfaceTerrainData,
                                             kTextureRayHeight);
}

Quat LocomotionObject::HandleGroundOrientation(Quat rotation) {
    if (!Owner()) return rotation;
    switch (CurrentBody().Type) {
        case BodyOrientationType::DEFAULT: break;
        // Only the heading survives from the incoming rotation; its pitch and roll are dropped, so
        // a biped stays upright apart from its lean into turns.
        case BodyOrientationType::BIPED: return Quat::Euler(0, rotation.EulerAngles().y, RollAngle());
        case BodyOrientationType::GLIDER: return Quat::Euler(GlidePitchAngle(), rotation.EulerAngles().y, RollAngle());
        // The slope is multiplied on the left, so it tilts the already turned body in world space
        // and the heading is not lost.
        case BodyOrientationType::CRAWLER: return Quat::TurnBetween(Vec3::Up(), GroundNormal()) * rotation;
        case BodyOrientationType::QUADRUPED: {
            // The slope supplies pitch and yaw, but its sideways tilt is replaced by the roll into
            // turns.
            const Vec3 tilted = (Quat::TurnBetween(Vec3::Up(), GroundNormal()) * rotation).EulerAngles();
            return Quat::Euler(tilted.x, tilted.y, RollAngle());
        }
    }
    return rotation;
}

float LocomotionObject::RollAngle() const {
    const BodyDataObject& body = CurrentBody();
    if (!body.UseRollAngle) return 0;
    return LeanAngle(PositionTools::CourseDeviation(OwnerTransform(), m_MovePosition), body.RollAngleMultiplier,
                     body.MaxRollAngle);
}

float LocomotionObject::GlidePitchAngle() const {
    const BodyDataObject& body = CurrentBody();
    if (!body.UsePitch) return 0;

    const MoveAltitudeObject& band = CurrentMove().Altitude();
    const float base_level = band.UseTargetLevel && CurrentTarget() ? CurrentTarget()->TargetMovePosition().y : 0;
    // The aim keeps the move position's x and z but takes its height from the altitude band. With
    // a target level of 12 and a desired altitude of 5 it lies at 17; without a target level it
    // lies at 5.
    const Vec3 aim = m_MovePosition.WithY(base_level + band.DesiredAltitude());
    return LeanAngle(PositionTools::LevelDeviation(OwnerTransform(), aim), body.PitchAngleMultiplier,
                     body.MaxPitchAngle);
}

Vec3 LocomotionObject::GroundNormal() {
    PlaceFootprint();
    // Every kind of ground check other than RAYCAST reads the slope from the active terrain, even
    // one with a fixed level.
    return GroundCheck == GroundCheckType::RAYCAST ? GroundNormalByRays() : GroundNormalByTerrain();
}

void LocomotionObject::PlaceFootprint() {
    BodyDataObject& body = CurrentBody();
    // Called for its side effect: it measures a Width or Length of 0, without which the corners
    // would fall together and span no area.
    body.GetSize(Owner());
    const auto corner = [&](float right, float front) {
        // The corners are laid out in the owner's local space and then moved to the world. Width 2
        // with a WidthOffset of 0.5 puts the right side at x 1.5 and the left at -0.5.
        return OwnerTransform()->TransformPoint(
            {body.WidthOffset + right * body.Width / 2, 0, body.LengthOffset + front * body.Length / 2});
    };
    m_Corners[kBackRight].Position = corner(1, -1);
    m_Corners[kBackLeft].Position = corner(-1, -1);
    m_Corners[kFrontLeft].Position = corner(-1, 1);
    m_Corners[kFrontRight].Position = corner(1, 1);
}

Vec3 LocomotionObject::GroundNormalByRays() {
    if (CurrentBody().UseAdvanced) {
        for (Corner& corner : m_Corners) {
            // A corner whose ray finds nothing keeps its earlier ground point, so the normal can
            // still be formed at an edge.
            if (const auto ground = CastDown(corner.Position + Vec3::Up())) corner.Ground = ground->Point;
        }
        return FootprintNormal();
    }

    const auto ground = CastDown(OwnerPosition());
    if (!ground) return Vec3::Zero();
    const SceneObject& surface = *ground->Object();
    const bool has_form = surface.GetComponent<platform::Terrain>() || surface.GetComponent<platform::MeshRenderer>();
    // Colliders with neither a terrain nor a mesh renderer do not tilt the body; like a miss, they
    // give a zero normal.
    return has_form ? ground->Normal : Vec3::Zero();
}

Vec3 LocomotionObject::GroundNormalByTerrain() {
    const platform::Terrain* terrain = platform::Terrain::Active();
    if (!terrain) return Vec3::Zero();
    if (CurrentBody().UseAdvanced) {
        // These heights leave out the terrain's own y. That does not affect the normal, because
        // FootprintNormal uses only differences between corners and a shared offset cancels out.
        for (Corner& corner : m_Corners) corner.Ground = corner.Position.WithY(terrain->SampleHeight(corner.Position));
        return FootprintNormal();
    }

    const Vec3 place = OwnerPosition() - terrain->GetTransform().Position();
    const Vec3 size = terrain->Data()->Size();
    // The lookup takes shares of the terrain's size, not units: 250 along a terrain 1000 wide is
    // 0.25.
    return terrain->Data()->InterpolatedNormal(place.x / size.x, place.z / size.z);
}

// From the diagonals, which stay exact however far the creature is from the origin.
Vec3 LocomotionObject::FootprintNormal() const {
    // The order of the operands makes the normal point up. On flat ground with sides of 2, (-2, 0,
    // 2) crossed with (2, 0, 2) gives (0, 8, 0); swapped, it would point down.
    return Cross(FrontLeftPositionGround() - BackRightPositionGround(),
                 FrontRightPositionGround() - BackLeftPositionGround())
        .Normalized();
}

}  // namespace Vorn::Creatures::inline Objects
