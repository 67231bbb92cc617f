/*
 * Takes one agent through a frame: Locate ties it to a crowd slot and a route, Plan deals with a
 * pending destination, Steer hands the crowd a wished velocity, and Advance copies the crowd's
 * result to the transform. m_KnownPosition tells the walker's own writes from those of others,
 * which Locate must react to. While m_LinkEnd is set the agent has neither slot nor route, and
 * Advance carries it across the link instead.
 */
#include "platform/navigation/walker.h"

#include <algorithm>

#include "platform/scene/transform.h"

namespace platform {
namespace {

/// How far from the mesh an agent may stand and still be put on it.
constexpr Vec3 kPlacementReach{1.5f, 2, 1.5f};

/// A write to the transform up to this far is walked along the mesh; a longer one is a jump.
constexpr float kLongestShove = 0.5f;

// How far the destination may drift from the one searched for: unnoticed, before a search is due, and at the most.
constexpr float kTrivialDrift = 0.5f;
constexpr float kTolerableDrift = 3;
constexpr float kLongestDrift = 10;

constexpr float kArrivalDistance = 0.02f;
constexpr float kLinkEntryDistance = 0.3f;
constexpr float kSlowestTurningSpeed = 0.05f;

float HeadingOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

}  // namespace

bool Walker::Locate(Crowd& crowd) {
    const Vec3 position = m_Agent.GetTransform().Position();
    if (m_LinkEnd) return true;
    // An agent that found no mesh is not searched for again until it is moved or LeaveCrowd
    // forgets the position.
    if (m_KnownPosition && Identical(position, *m_KnownPosition)) return m_Route.has_value();

    if (m_Route && Distance(Feet(), m_Route->Position()) <= kLongestShove) {
        crowd.Displace(m_Slot, Feet());
        m_Route->MoveStart(Feet());
    } else {
        LeaveCrowd();
        if (const std::optional<MeshPlace> place = crowd.Mesh().Nearest(Feet(), kPlacementReach)) {
            m_Crowd = &crowd;
            m_Slot = crowd.Add(m_Agent, place->Point);
            m_Route.emplace(crowd.Mesh(), *place);
        }
    }
    // Comes after LeaveCrowd, which clears it.
    m_KnownPosition = position;
    return m_Route.has_value();
}

void Walker::LeaveCrowd() {
    // The slot is valid only while there is a route, so a second call, such as the destructor's,
    // removes nothing.
    if (m_Route) m_Crowd->Remove(m_Slot);
    m_Route.reset();
    m_KnownPosition.reset();
    m_PlannedFor.reset();
    m_Velocity = Vec3::Zero();
    // An agent under way needs a new search once it is placed again; one that has arrived is not
    // sent off anew.
    m_IsPending = m_IsPending || m_HasPath;
}

void Walker::Plan(int& spare_searches) {
    if (!m_Route || !m_IsPending) return;
    m_IsPending = false;
    if (CanKeepRoute(spare_searches)) return;
    m_Status = m_Route->Plan(*m_Destination);
    m_HasPath = m_Status != PathStatus::Invalid;
    m_PlannedFor = m_Destination;
}

bool Walker::CanKeepRoute(int& spare_searches) {
    if (!m_HasPath || !m_PlannedFor) return false;
    const float drift = Distance(*m_Destination, *m_PlannedFor);
    if (drift > kLongestDrift) return false;
    const bool leads_there = m_Status == PathStatus::Complete && m_Route->MoveEnd(*m_Destination);
    if (!leads_there) return drift < kTrivialDrift;
    return drift < kTolerableDrift || spare_searches-- <= 0;
}

void Walker::Steer(float seconds) {
    if (!m_Route) return;
    m_Wish = Vec3::Zero();
    if (m_HasPath && !m_Agent.IsStopped()) {
        const Route::Outlook outlook = m_Route->LookAhead();
        // At least one frame's travel, or a fast agent could overshoot the entry: 12 per second
        // over 0.05 seconds gives 0.6.
        const float link_reach = std::max(kLinkEntryDistance, m_Velocity.Length() * seconds);
        // Returns without steering, since EnterLink has given up the slot.
        if (outlook.Link && LevelDistance(outlook.NextCorner, Feet()) < link_reach) return EnterLink(outlook.Link);
        if (outlook.Remaining < kArrivalDistance && m_Status == PathStatus::Complete) m_HasPath = false;
        m_Wish = WishedVelocity(outlook, seconds);
    }
    m_Crowd->Steer(m_Slot, m_Agent, m_Wish);
}

// The lowest of three speeds wins. With acceleration 8 and 2 left to go, braking allows sqrt(16) =
// 4. With 0.025 left and a frame of 0.1 seconds, it would allow 0.45, but 0.25 already covers the
// way in that frame.
Vec3 Walker::WishedVelocity(const Route::Outlook& outlook, float seconds) const {
    const float way_left = outlook.Remaining - std::max(0.0f, m_Agent.StoppingDistance);
    if (!(way_left >= kArrivalDistance)) return Vec3::Zero();

    // Braking with half its acceleration leaves the agent enough to turn in with, so it never circles the goal.
    const float speed = std::min({m_Agent.Speed, std::sqrt(m_Agent.Acceleration * way_left), way_left / seconds});
    const Vec3 direction = (outlook.NextCorner - m_Route->Position()).WithY(0).Normalized();
    return speed > 0 && std::isfinite(speed) ? direction * speed : Vec3::Zero();
}

void Walker::Advance(float seconds) {
    if (m_LinkEnd) return CrossLink(seconds);
    if (!m_Route) return;
    const Vec3 feet = m_Crowd->Position(m_Slot);
    if (!Identical(feet, m_Route->Position())) m_Route->MoveStart(feet);
    m_Velocity = m_Crowd->Velocity(m_Slot);
    WritePose(feet, seconds);
}

void Walker::SetDestination(Vec3 destination) {
    m_Destination = destination;
    m_IsPending = true;
}

void Walker::ResetPath() {
    m_Destination.reset();
    m_IsPending = m_HasPath = false;
    m_Status = PathStatus::Complete;
}

// The far end must be read before LeaveCrowd destroys the route. If the link cannot be passed,
// m_LinkEnd stays empty and the next Locate places the agent again.
void Walker::EnterLink(dtPolyRef link) {
    m_LinkEnd = m_Route->PassLink(link);
    LeaveCrowd();
}

void Walker::CrossLink(float seconds) {
    m_Velocity = Vec3::Zero();
    if (!m_Agent.CrossesLinksItself || m_Agent.IsStopped() || !(m_Agent.Speed > 0)) return;
    const Vec3 feet = MoveTowards(Feet(), *m_LinkEnd, m_Agent.Speed * seconds);
    m_Wish = m_Velocity = (feet - Feet()) / seconds;
    WritePose(feet, seconds);
    if (feet == *m_LinkEnd) CompleteLink();
}

void Walker::CompleteLink() {
    if (!m_LinkEnd) return;
    WritePose(*m_LinkEnd, 0);
    m_LinkEnd.reset();
    // WritePose has just stored the position; left so, Locate would take the agent as already
    // looked at and never give it a route.
    m_KnownPosition.reset();
}

std::vector<Vec3> Walker::Corners() const {
    if (m_LinkEnd) return {Feet(), *m_LinkEnd, m_Destination.value_or(*m_LinkEnd)};
    // m_HasPath outlives the route, but LeaveCrowd clears m_PlannedFor with it, so both together
    // mean that a route exists.
    return m_HasPath && m_PlannedFor ? m_Route->Corners() : std::vector<Vec3>();
}

Vec3 Walker::Feet() const { return m_Agent.GetTransform().Position() - Vec3::Up() * m_Agent.BaseOffset; }

void Walker::WritePose(Vec3 feet, float turn_seconds) {
    Transform& transform = m_Agent.GetTransform();
    const Vec3 position = feet + Vec3::Up() * m_Agent.BaseOffset;
    const float max_turn = m_Agent.AngularSpeed * turn_seconds;
    if (max_turn > 0 && m_Wish.WithY(0).Length() > kSlowestTurningSpeed) {
        const float heading = MoveTowardsAngle(HeadingOf(transform.Forward()), HeadingOf(m_Wish), max_turn);
        transform.SetPose(position, Quat::AngleAxis(heading, Vec3::Up()));
    } else if (position != transform.Position()) {
        transform.SetPosition(position);
    }
    // Read back from the transform because Locate compares exactly, and a rounding difference
    // would pass for someone else's write.
    m_KnownPosition = transform.Position();
}

}  // namespace platform
