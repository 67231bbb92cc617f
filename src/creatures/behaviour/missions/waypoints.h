#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "creatures/behaviour/targets/target.h"

namespace Vorn::Creatures {

inline namespace EnumTypes {
/// Stored numbers differ from those of `SequenceOrderType`.
enum class WaypointOrderType { PINGPONG, CYCLE, RANDOM };
}  // namespace EnumTypes

inline namespace Objects {

/// How a creature behaves on its way to a waypoint and there. A patrol sets it for all; a waypoint may have its own.
struct WaypointConduct {
    bool IsTransitPoint = true;           ///< The creature goes on as soon as it arrives.
    float DurationOfStay = 0;             ///< Seconds, counted within the waypoint's range.
    std::string BehaviourModeTravel;      ///< On the way to the route.
    std::string BehaviourModePatrol;      ///< Along the route.
    std::string BehaviourModeLeisure;     ///< Within range of a waypoint to stay at.
    std::string BehaviourModeRendezvous;  ///< During the stay.

protected:
    template <class Holder>
    static void DescribeConduct(platform::Type<Holder>& type);
    void CopyConduct(const WaypointConduct& source) { *this = source; }
};

/// One stop of a patrol.
class WaypointObject : public TargetObject, public WaypointConduct {
public:
    static void Describe(platform::Type<WaypointObject>& type);

    WaypointObject() : TargetObject(TargetType::WAYPOINT) {}
    /// Enabled, and bound to this very object whatever others share its name.
    explicit WaypointObject(SceneObject* object);
    explicit WaypointObject(const WaypointObject* source) : WaypointObject() { Copy(source); }

    bool UseCustomBehaviour = false;  ///< Its own conduct counts, not the patrol's.
    bool BehaviourFoldout = false;
    bool WaypointFoldout = false;

    using TargetObject::Copy;
    void Copy(const WaypointObject* source);
};

/// A route, and where on it the creature is. Only enabled waypoints are chosen, and indexes count only those.
class WaypointList : public VornObject {
public:
    using List = SettingsList<WaypointObject>;

    static void Describe(platform::Type<WaypointList>& type);

    WaypointList() = default;
    explicit WaypointList(const WaypointList* source) { Copy(source); }

    bool Foldout = true;
    std::string Identifier;
    WaypointOrderType Order = WaypointOrderType::PINGPONG;
    bool Ascending = true;  ///< PINGPONG keeps its current direction here.

    /// Leaves the group and the place on the route.
    void Copy(const WaypointList* source);
    void Reset() override { m_Waypoints.clear(); }

    List& Waypoints() { return m_Waypoints; }
    const List& Waypoints() const { return m_Waypoints; }
    SceneObject* WaypointGroup() const { return m_WaypointGroup; }
    /// The children of a new group, if it has any, replace the waypoints.
    void SetWaypointGroup(SceneObject* group);

    List GetEnabledWaypoints() const;
    List GetValidWaypoints() const;
    WaypointObject* GetLastValidWaypoint() const;
    WaypointObject* GetWaypointByName(std::string_view name) const;

    /// The current one; when there is none, the next is chosen.
    WaypointObject* Waypoint();
    WaypointObject* LastWaypoint() const { return m_LastWaypoint.get(); }
    // Both make the waypoint that they answer current.
    WaypointObject* GetNextWaypoint();
    WaypointObject* GetWaypointByPosition(const Vec3& position);

private:
    WaypointObject* MakeCurrent(int index);

    Ref<SceneObject> m_WaypointGroup;
    List m_Waypoints;
    int m_WaypointIndex = 0;
    std::shared_ptr<WaypointObject> m_Waypoint;
    std::shared_ptr<WaypointObject> m_LastWaypoint;
};

}  // namespace Objects
}  // namespace Vorn::Creatures
