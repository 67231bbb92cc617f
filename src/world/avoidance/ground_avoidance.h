#pragma once

#include <optional>

#include "framework/objects/settings_objects.h"

namespace platform {
struct RayHit;
}

namespace Vorn::World::inline Objects {

/// Keeps a walking creature off ground that is too steep and, if asked, out of water.
class GroundAvoidanceObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<GroundAvoidanceObject>& type);

    GroundAvoidanceObject() = default;
    explicit GroundAvoidanceObject(const GroundAvoidanceObject* source) { Copy(source); }

    bool AvoidWater = false;
    bool UseSlopeLimits = false;  ///< Either this or `AvoidWater` switches on the whole scan, slopes included.
    bool UseSlipping = false;
    float ScanningRange = 5;
    float ScanningRangeMaximum = 10;
    int ScanningAngle = 10;           ///< Degrees between the probes of a sweep.
    float MaxPathSlopeAngle = 35;     ///< Degrees, of the line to a probed point; 0 is no limit.
    float MaxSurfaceSlopeAngle = 45;  ///< Degrees, of the ground itself; 0 is no limit.

    using VornOwnerObject::Copy;
    void Copy(const GroundAvoidanceObject* source);
    /// Gives up the detour.
    void Reset() override { m_SlopePathPosition = Vec3::Zero(); }

    /// Gives the position to move to: a detour while one stands, else `position`. It probes along the creature's
    /// heading, wherever `position` lies. `offset` lifts the probes. `Enabled` is the caller's to test.
    Vec3 Scan(Transform* transform, Vec3 position, platform::LayerMask ground_mask, platform::LayerMask water_mask,
              float offset);

    /// The detour; zero for none.
    Vec3 SlopePathPosition() const { return m_SlopePathPosition; }

private:
    /// What all probes of one scan have in common.
    struct Survey {
        Transform& Creature;
        platform::LayerMask GroundMask;
        platform::LayerMask WaterMask;
        float RayHeight;
    };

    bool HasDetour() const { return m_SlopePathPosition != Vec3::Zero(); }
    bool Slip(const Survey& survey);
    void LookAhead(const Survey& survey);
    void Sweep(const Survey& survey);
    std::optional<platform::RayHit> Probe(const Survey& survey, int angle);
    Vec3 PassablePoint(const Survey& survey, int angle);
    bool IsPassable(const Survey& survey, const platform::RayHit& ground) const;
    bool IsTooSteep(Vec3 normal) const;

    float m_VerticalRaycastOffset = 0;  ///< Grows with every probe that finds no ground, and never shrinks.
    Vec3 m_SlopePathPosition;
};

}  // namespace Vorn::World::inline Objects
