/*
 * Ties a scene component to the `Walker` that plans and walks for it. Enabling makes the walker
 * and enters the agent in the list of `Navigation`; disabling undoes both. Calls that need the
 * mesh go through `Placed`, and a null from it becomes a harmless answer such as false, zero or an
 * empty path.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/navigation/navigation.h"
#include "platform/navigation/walker.h"
#include "platform/scene/describe.h"

namespace platform {

void NavAgent::Describe(Type<NavAgent>& type) {
    type.Fields(FIELD(Speed), FIELD(Acceleration), FIELD(AngularSpeed), FIELD(StoppingDistance), EXTENT_FIELD(Radius),
                EXTENT_FIELD(Height), FIELD(BaseOffset), FIELD(CrossesLinksItself));
    type.Methods(METHOD(SetDestination), METHOD(ResetPath), METHOD(Stop), METHOD(Resume));
}

// Both are defined here because `unique_ptr` needs the whole `Walker` to destroy it, and the
// header only declares that class.
NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

bool NavAgent::IsOnMesh() const { return Placed() != nullptr; }
Vec3 NavAgent::Velocity() const { return Placed() ? m_Walker->Velocity() : Vec3::Zero(); }

bool NavAgent::SetDestination(Vec3 destination) {
    if (!IsFinite(destination) || !Placed()) return false;
    m_Walker->SetDestination(destination);
    return true;
}

// Asks the walker without `Placed`, so a destination is still reported while the agent is off the
// mesh.
Vec3 NavAgent::Destination() const {
    const Vec3 here = GetTransform().Position();
    return m_Walker ? m_Walker->Destination().value_or(here) : here;
}

void NavAgent::ResetPath() {
    if (m_Walker) m_Walker->ResetPath();
}

bool NavAgent::IsPathPending() const { return Placed() && m_Walker->IsPending(); }
bool NavAgent::HasPath() const { return Placed() && m_Walker->HasPath(); }
PathStatus NavAgent::GetPathStatus() const { return Placed() ? m_Walker->Status() : PathStatus::Invalid; }
std::vector<Vec3> NavAgent::PathCorners() const { return Placed() ? m_Walker->Corners() : std::vector<Vec3>(); }

float NavAgent::RemainingDistance() const {
    const std::vector<Vec3> corners = PathCorners();
    float distance = 0;
    // Corners at (0, 0, 0), (3, 0, 0) and (3, 0, 4) give 3 + 4 = 7; with fewer than two the sum
    // stays 0.
    for (std::size_t i = 1; i < corners.size(); ++i) distance += Distance(corners[i - 1], corners[i]);
    return distance;
}

bool NavAgent::IsOnLink() const { return m_Walker && m_Walker->LinkEnd(); }
Vec3 NavAgent::LinkEnd() const { return IsOnLink() ? *m_Walker->LinkEnd() : GetTransform().Position(); }

void NavAgent::CompleteLink() {
    if (m_Walker) m_Walker->CompleteLink();
}

void NavAgent::OnEnable() {
    m_Walker = std::make_unique<Walker>(*this);
    // The list holds a bare pointer, so `OnDisable` has to take it out again.
    Engine::State<Navigation>().m_Agents.push_back(this);
}

void NavAgent::OnDisable() {
    std::erase(Engine::State<Navigation>().m_Agents, this);
    m_Walker.reset();
    // A stop does not outlast switching off: the agent comes back free to walk.
    m_IsStopped = false;
}

// Looks up the crowd and locates the walker anew at each call. The pointer belongs to `m_Walker`
// and is dead after `OnDisable`, so it is not for keeping.
Walker* NavAgent::Placed() const {
    Crowd* crowd = m_Walker ? Engine::State<Navigation>().BakedCrowd() : nullptr;
    return crowd && m_Walker->Locate(*crowd) ? m_Walker.get() : nullptr;
}

}  // namespace platform
