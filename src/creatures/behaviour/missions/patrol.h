#pragma once

#include <string>

#include "creatures/behaviour/missions/mission.h"
#include "creatures/behaviour/missions/waypoints.h"

namespace Vorn::Creatures::inline Objects {

/// Walks a creature along a route. After any interruption it joins the route again at the nearest waypoint.
class PatrolObject : public MissionObject, public WaypointConduct {
public:
    static void Describe(platform::Type<PatrolObject>& type);

    PatrolObject() : MissionObject(TargetType::WAYPOINT) {}
    explicit PatrolObject(VornWorldBehaviour* owner) : MissionObject(TargetType::WAYPOINT, owner) {}
    /// Unlike `Copy`, takes neither the route nor the conduct.
    explicit PatrolObject(const PatrolObject* source) : MissionObject(TargetType::WAYPOINT, source) {}

    bool WaypointsFoldout = true;

    using MissionObject::Copy;
    void Copy(const PatrolObject* source);

    WaypointList& Waypoints() const { return m_Waypoints; }
    void SetWaypoints(const WaypointList* waypoints) { m_Waypoints.Copy(waypoints); }
    /// Disabled ones count too.
    bool hasWaypoints() const { return !m_Waypoints.Waypoints().empty(); }

    /// The current waypoint. Reading it, as most queries here do, may choose the first.
    WaypointObject* Target() const override { return m_Waypoints.Waypoint(); }
    bool TargetReady() const { return hasWaypoints() && IsEnabledAndReady(); }
    WaypointObject* PrepareTarget(SceneObject* owner, const CreatureObject* creature);

    // What holds for the current waypoint.
    bool GetIsTransitPoint() const { return Conduct().IsTransitPoint; }
    float GetDesiredDurationOfStay() const { return Conduct().DurationOfStay; }
    const std::string& GetBehaviourModeTravel() const { return Conduct().BehaviourModeTravel; }
    const std::string& GetBehaviourModePatrol() const { return Conduct().BehaviourModePatrol; }
    const std::string& GetBehaviourModeLeisure() const { return Conduct().BehaviourModeLeisure; }
    const std::string& GetBehaviourModeRendezvous() const { return Conduct().BehaviourModeRendezvous; }

    // The same by the index among all waypoints.
    const std::string& GetBehaviourModeTravelByIndex(int i) const { return ConductAt(i).BehaviourModeTravel; }
    const std::string& GetBehaviourModePatrolByIndex(int i) const { return ConductAt(i).BehaviourModePatrol; }
    const std::string& GetBehaviourModeLeisureByIndex(int i) const { return ConductAt(i).BehaviourModeLeisure; }
    const std::string& GetBehaviourModeRendezvousByIndex(int i) const { return ConductAt(i).BehaviourModeRendezvous; }

private:
    const WaypointConduct& Conduct() const { return ConductOf(Target()); }
    const WaypointConduct& ConductAt(int index) const;
    const WaypointConduct& ConductOf(const WaypointObject* waypoint) const;

    void UpdateStayTimer(bool in_range);
    // Each may change the current waypoint, and answers the key of the mode to ask for.
    const std::string& JoinRoute(const Vec3& position);
    const std::string& FollowRoute(const CreatureObject& creature, bool in_range);

    mutable WaypointList m_Waypoints;
    float m_DurationOfStayTimer = 0;       ///< Seconds.
    float m_DurationOfStayUpdateTime = 0;  ///< Game time of the last reaction within range; 0 when outside.
};

}  // namespace Vorn::Creatures::inline Objects
