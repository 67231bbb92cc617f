#pragma once

#include <optional>
#include <string>

#include "creatures/motion/locomotion_moves.h"

namespace platform {
struct RayHit;
}

namespace Vorn::Creatures::inline Objects {

/// The geometry of a move: where to go, how high the ground is there, and how the body lies on it.
class LocomotionObject : public LocomotionMovesObject {
public:
    using LocomotionMovesObject::LocomotionMovesObject;

    // The move position of each kind of move; the creature's own position when there is no target.
    Vec3 GetEscapePosition();
    Vec3 GetAvoidPosition();
    /// Each call goes one step further round.
    Vec3 GetOrbitPosition();
    Vec3 GetDetourPosition();
    Vec3 GetRandomPosition() const;
    /// The end of the next leg towards `desired`, on the ground.
    Vec3 ModulateMovePosition(Vec3 owner_position, Vec3 desired);

    /// The point's own height where there is no ground, which also sets `OutOfArea`.
    float GetGroundLevelByPosition(Vec3 position);
    /// Looks through the creature's own colliders, and keeps the last level where there is no ground.
    float GetCreatureGroundLevel(Vec3 position);
    float GetCreatureGroundLevel() { return GetCreatureGroundLevel(OwnerPosition()); }
    Quat HandleGroundOrientation(Quat rotation);
    std::string UpdateGroundTextureName();

private:
    /// Null unless both the owner and the target's object exist.
    const Transform* TargetTransform() const;
    void ShiftOrbitRadius();

    std::optional<platform::RayHit> CastDown(Vec3 origin) const;
    std::optional<platform::RayHit> CastDownThroughOwner(Vec3 origin) const;
    float ProbeCreatureGround(Vec3 position);
    float RollAngle() const;
    float GlidePitchAngle() const;
    Vec3 GroundNormal();
    void PlaceFootprint();
    Vec3 GroundNormalByRays();
    Vec3 GroundNormalByTerrain();
    Vec3 FootprintNormal() const;
};

}  // namespace Vorn::Creatures::inline Objects
