/*
 * Offers the current waypoint of a route as the target and advances along the route as the
 * creature arrives. At each reaction `PrepareTarget` binds that waypoint and updates the stay
 * timer, then follows the route if the creature's active target is a waypoint, or else joins it at
 * the nearest one. Mode keys come from the waypoint's own conduct if it uses one, otherwise from
 * the patrol's.
 */
#include "creatures/behaviour/missions/patrol.h"

#include "creatures/behaviour/missions/describe_conduct.h"
#include "creatures/core/creature.h"

namespace Vorn::Creatures::inline Objects {

void PatrolObject::Describe(platform::Type<PatrolObject>& type) {
    type.Extends<MissionObject>();
    type.Fields(FIELD(m_Waypoints), FIELD(WaypointsFoldout));
    DescribeConduct(type);
}

void PatrolObject::Copy(const PatrolObject* source) {
    if (!source) return;
    MissionObject::Copy(source);
    m_Waypoints.Copy(&source->m_Waypoints);
    CopyConduct(*source);
}

const WaypointConduct& PatrolObject::ConductAt(int index) const {
    const WaypointList::List& waypoints = m_Waypoints.Waypoints();
    // An index outside the list, such as -1, or 3 with three waypoints, gives the patrol's own
    // conduct.
    return ConductOf(index >= 0 && index < std::ssize(waypoints) ? waypoints[index].get() : nullptr);
}

const WaypointConduct& PatrolObject::ConductOf(const WaypointObject* waypoint) const {
    if (waypoint && waypoint->UseCustomBehaviour) return *waypoint;
    return *this;
}

WaypointObject* PatrolObject::PrepareTarget(SceneObject* owner, const CreatureObject* creature) {
    if (!BindTarget(owner, creature) || !hasWaypoints()) return nullptr;

    const Vec3 position = owner->GetTransform().Position();
    // Measured before the route can advance, so it concerns the waypoint bound above.
    const bool in_range = Target()->TargetInMaxRange(position);
    UpdateStayTimer(in_range);

    const TargetObject* active = creature->ActiveTarget();
    const bool is_on_route = active && active->Type() == TargetType::WAYPOINT;
    const std::string& key = is_on_route ? FollowRoute(*creature, in_range) : JoinRoute(position);
    // `Target` is read again because either call may have made another waypoint current, and the
    // key belongs on that one.
    Target()->Behaviour().BehaviourModeKey = key;
    return Target();
}

// Only a reaction out of range resets it: neither going on to the next waypoint nor a pause of the patrol does.
void PatrolObject::UpdateStayTimer(bool in_range) {
    if (!in_range) {
        m_DurationOfStayTimer = m_DurationOfStayUpdateTime = 0;
        return;
    }
    // The first reaction in range only sets the starting time. Reactions at 100, 101.5 and 103
    // seconds bring the timer to 0, 1.5 and 3.
    if (m_DurationOfStayUpdateTime > 0) m_DurationOfStayTimer += platform::GameTime() - m_DurationOfStayUpdateTime;
    m_DurationOfStayUpdateTime = platform::GameTime();
}

const std::string& PatrolObject::JoinRoute(const Vec3& position) {
    m_Waypoints.GetWaypointByPosition(position);
    return GetBehaviourModeTravel();
}

const std::string& PatrolObject::FollowRoute(const CreatureObject& creature, bool in_range) {
    const WaypointConduct& conduct = Conduct();
    if (Target()->TargetMoveComplete()) {
        // With a stay of 3 seconds, a timer at 1.5 keeps the creature here and a timer at 3 lets
        // it go on.
        if (!conduct.IsTransitPoint && m_DurationOfStayTimer < conduct.DurationOfStay)
            return conduct.BehaviourModeRendezvous;
        // After this, `conduct` still refers to the waypoint being left, so the key is fetched
        // anew for the next one.
        m_Waypoints.GetNextWaypoint();
        return GetBehaviourModePatrol();
    }
    if (!conduct.IsTransitPoint && in_range) return conduct.BehaviourModeLeisure;

    // A previous target of another type means that the creature is still on its way to the route.
    // Without a previous target it counts as patrolling.
    const TargetObject* previous = creature.PreviousTarget();
    const bool is_joining = previous && previous->Type() != TargetType::WAYPOINT;
    return is_joining ? conduct.BehaviourModeTravel : conduct.BehaviourModePatrol;
}

}  // namespace Vorn::Creatures::inline Objects
