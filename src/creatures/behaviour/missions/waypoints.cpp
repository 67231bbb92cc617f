/*
 * Keeps a route of waypoints and the creature's place on it. The two choosers, by order and by
 * position, work out an index among the enabled waypoints and hand it to `MakeCurrent`, which also
 * remembers the waypoint left behind. The current waypoint has its own shared pointer, so it stays
 * alive when the list is replaced, until the next choice.
 */
#include "creatures/behaviour/missions/waypoints.h"

#include <algorithm>
#include <utility>

#include "creatures/behaviour/missions/describe_conduct.h"
#include "creatures/behaviour/sequence.h"

namespace Vorn::Creatures::inline Objects {

namespace {

SequenceOrderType AsSequenceOrder(WaypointOrderType order) {
    // Translated by name, since a cast between the two numberings could pick another order.
    // Whatever is neither ping-pong nor cycle becomes random.
    if (order == WaypointOrderType::PINGPONG) return SequenceOrderType::PINGPONG;
    return order == WaypointOrderType::CYCLE ? SequenceOrderType::CYCLE : SequenceOrderType::RANDOM;
}

}  // namespace

void WaypointObject::Describe(platform::Type<WaypointObject>& type) {
    type.Extends<TargetDataObject>();
    type.Fields(FIELD(UseCustomBehaviour), FIELD(BehaviourFoldout), FIELD(WaypointFoldout));
    DescribeConduct(type);
}

WaypointObject::WaypointObject(SceneObject* object) : WaypointObject() {
    Enabled = true;
    AccessType = TargetAccessType::OBJECT;
    OverrideTargetGameObject(object);
}

void WaypointObject::Copy(const WaypointObject* source) {
    if (!source || source == this) return;
    TargetDataObject::Copy(source);
    UseCustomBehaviour = source->UseCustomBehaviour;
    BehaviourFoldout = source->BehaviourFoldout;
    WaypointFoldout = source->WaypointFoldout;
    CopyConduct(*source);
}

void WaypointList::Describe(platform::Type<WaypointList>& type) {
    type.Fields(FIELD(Foldout), FIELD(m_WaypointGroup), FIELD(Identifier), FIELD(Order), FIELD(Ascending),
                FIELD(m_Waypoints));
}

void WaypointList::Copy(const WaypointList* source) {
    if (!source) return;
    Foldout = source->Foldout;
    Identifier = source->Identifier;
    Order = source->Order;
    Ascending = source->Ascending;
    CopyList(m_Waypoints, &source->m_Waypoints);
}

void WaypointList::SetWaypointGroup(SceneObject* group) {
    // Setting the same group again does nothing, so children it has gained since are not picked
    // up.
    if (group == m_WaypointGroup) return;
    m_WaypointGroup = group;
    if (!group || group->Children().empty()) return;

    m_Waypoints.clear();
    for (SceneObject* child : group->Children()) m_Waypoints.push_back(std::make_shared<WaypointObject>(child));
}

WaypointList::List WaypointList::GetEnabledWaypoints() const { return EnabledEntries(m_Waypoints); }

WaypointList::List WaypointList::GetValidWaypoints() const {
    List valid = GetEnabledWaypoints();
    // Erasing shifts the positions, so an index into this list does not fit `MakeCurrent`.
    std::erase_if(valid, [](const auto& waypoint) { return !waypoint->IsValidAndReady(); });
    return valid;
}

WaypointObject* WaypointList::GetLastValidWaypoint() const {
    // Asks for `IsValid` alone, without the readiness that `GetValidWaypoints` demands.
    const auto found = std::find_if(m_Waypoints.rbegin(), m_Waypoints.rend(),
                                    [](const auto& waypoint) { return kIsEnabled(waypoint) && waypoint->IsValid(); });
    return found != m_Waypoints.rend() ? found->get() : nullptr;
}

WaypointObject* WaypointList::GetWaypointByName(std::string_view name) const {
    // The first match wins. The answered pointer outlives this temporary list because
    // `m_Waypoints` shares ownership of the entries.
    for (const auto& waypoint : GetValidWaypoints()) {
        if (waypoint->TargetGameObject()->Name() == name) return waypoint.get();
    }
    return nullptr;
}

WaypointObject* WaypointList::Waypoint() { return m_Waypoint ? m_Waypoint.get() : GetNextWaypoint(); }

WaypointObject* WaypointList::GetNextWaypoint() {
    const int count = CountEnabled(m_Waypoints);
    // With nothing enabled the answer is null, but a waypoint that was current stays so.
    if (count == 0) return nullptr;

    bool backwards = !Ascending;
    const int next = NextInSequence(AsSequenceOrder(Order), m_WaypointIndex, count, backwards);
    // The call may have turned the direction round; storing it lets the next call go on the same
    // way.
    Ascending = !backwards;
    return MakeCurrent(next);
}

WaypointObject* WaypointList::GetWaypointByPosition(const Vec3& position) {
    int nearest = -1;
    float nearest_distance = platform::kInfinity;
    int index = 0;
    for (const auto& waypoint : m_Waypoints) {
        // Disabled entries do not advance `index`. With A disabled, B 8 away and C 3 away, B
        // counts as 0 and C as 1, so C is chosen through index 1.
        if (!kIsEnabled(waypoint)) continue;
        const float distance = Distance(position, waypoint->TargetOffsetPosition());
        // Strictly less, so of two equally near waypoints the earlier in the list is chosen.
        if (distance < nearest_distance) {
            nearest = index;
            nearest_distance = distance;
        }
        ++index;
    }
    return nearest >= 0 ? MakeCurrent(nearest) : m_Waypoint.get();
}

WaypointObject* WaypointList::MakeCurrent(int index) {
    m_WaypointIndex = index;
    // Choosing the current waypoint again makes it the last one too.
    m_LastWaypoint = std::exchange(m_Waypoint, EnabledEntry(m_Waypoints, index));
    return m_Waypoint.get();
}

}  // namespace Vorn::Creatures::inline Objects
