#pragma once

#include <optional>

#include "framework/objects/settings_objects.h"

namespace platform {
struct RayHit;
}

namespace Vorn::World::inline Objects {

/// Steers a moving creature around what lies in front of it, or has it cross over or below.
class ObstacleAvoidanceObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<ObstacleAvoidanceObject>& type);

    ObstacleAvoidanceObject() = default;
    explicit ObstacleAvoidanceObject(const ObstacleAvoidanceObject* source) { Copy(source); }

    bool UseOvercomeObstacles = false;
    bool UseCrossBelowSpeed = false;  ///< The start distance is the multiplier times the speed.
    float CrossBelowStartDistance = 1.2f;
    float CrossBelowStartDistanceSpeedMultiplier = 1.2f;
    bool UseCrossOverSpeed = false;  ///< The start distance is the multiplier times the speed.
    float CrossOverStartDistance = 1.2f;
    float CrossOverStartDistanceSpeedMultiplier = 1.2f;
    float VerticalRaycastOffset = 1.2f;  ///< Height of the middle ray.
    float VerticalRaycastOffsetMaximum = 3;
    float VerticalRaycastOffsetDifference = 0.5f;  ///< From the middle ray to the upper and the lower.
    int ScanningAngle = 10;                        ///< Degrees between the lines of a sweep.
    float ScanningRange = 15;
    float DynamicScanningRangeSpeedMultiplier = 1.5f;
    bool UseDynamicScanningRange = false;  ///< The range is the multiplier times the speed.
    float CheckDistanceMax = 50;
    bool UseFixDirection = true;  ///< Keeps to the side first taken for as long as it is free.

    using VornOwnerObject::Copy;
    /// Leaves `UseOvercomeObstacles`, the start distances and the heights of the rays.
    void Copy(const ObstacleAvoidanceObject* source);
    /// Gives up the avoidance point and the side that was kept.
    void Reset() override;

    /// Gives the position to head for: the avoidance point while one stands, else `position`.
    /// `Enabled` is the caller's to test.
    Vec3 Scan(Transform* transform, Vec3 position, platform::LayerMask mask, float stopping_distance, float speed);

    /// Zero for none.
    Vec3 ObstacleAvoidancePosition() const { return m_ObstacleAvoidancePosition; }
    Vec3 DesiredCrossOverPosition() const { return m_DesiredCrossOverPosition; }
    Vec3 DesiredCrossBelowPosition() const { return m_DesiredCrossBelowPosition; }
    bool CrossBelowPossible() const { return m_CrossBelowPossible; }
    bool CrossOverPossible() const { return m_CrossOverPossible; }
    bool OvercomeObstaclesPossible() const {
        return UseOvercomeObstacles && (m_CrossBelowPossible || m_CrossOverPossible);
    }
    ObstacleAvoidanceActionType ActionType() const { return m_ActionType; }
    /// Heights are ignored.
    float AvoidanceMovePositionDistance() const;
    bool AvoidanceMovePositionReached() const;

private:
    /// What all rays of one scan have in common.
    struct Survey {
        Transform& Creature;
        Vec3 Goal;
        platform::LayerMask Mask;
        float Range;
        float Speed;

        Vec3 Origin(float height) const { return Creature.Position() + Creature.Up() * height; }
        std::optional<platform::RayHit> Cast(float height, Vec3 direction) const;
        std::optional<platform::RayHit> ObstacleAhead(float height) const;
        bool IsOwnBody(const platform::RayHit& hit) const;
    };

    /// The first free line of a sweep.
    struct Opening {
        Vec3 Point;  ///< Zero for none.
        int Tries = 0;

        bool Exists() const { return Point != Vec3::Zero(); }
    };

    /// True when the nearest obstacle is one to cross rather than to go around, however far off it still is.
    bool Overcome(const Survey& survey);
    void ConsiderCrossingOver(const Survey& survey, const platform::RayHit& obstacle);
    void ConsiderCrossingBelow(const Survey& survey, const platform::RayHit& obstacle);
    void BeginCrossing(ObstacleAvoidanceActionType action, float start_distance, float speed);
    void Steer(const Survey& survey);
    void SteerInTheOpen(const Survey& survey);
    Opening Sweep(const Survey& survey, float radius, PreferedDirectionType side) const;
    void TakeNearerSide(const Opening& right, const Opening& left);
    void KeepSide(const Opening& right, const Opening& left);

    PreferedDirectionType m_FixDirection = PreferedDirectionType::UNDEFINED;
    float m_StoppingDistance = 2;
    Vec3 m_ObstacleAvoidancePosition;
    Vec3 m_DesiredCrossOverPosition;
    Vec3 m_DesiredCrossBelowPosition;
    bool m_CrossBelowPossible = false;
    bool m_CrossOverPossible = false;
    ObstacleAvoidanceActionType m_ActionType = ObstacleAvoidanceActionType::None;
    float m_StartTime = 0;           ///< Game time at which the last crossing began.
    float m_ExpectedActionTime = 0;  ///< Seconds for which that crossing suspends the scan.
};

}  // namespace Vorn::World::inline Objects
