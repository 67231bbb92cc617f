/*
 * Bakes the active scene's static colliders and links into a mesh on first need, answers queries
 * on it and moves the agents each frame. BakedCrowd is the gate to all of this: it bakes, makes or
 * enlarges the crowd, and must be called before m_Mesh is used. A frame locates every agent, plans
 * and steers each, moves the crowd once, and then has the agents take over the result.
 * InvalidateMesh drops mesh and crowd, and the next call of BakedCrowd builds them again.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/walker.h"
#include "platform/physics/collider.h"
#include "platform/scene/describe.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type_registry.h"

namespace platform {
namespace {

constexpr int kSmallestCrowd = 64;

/// Spreads the cost when a whole horde's quarry has moved on.
constexpr int kSpareSearchesPerFrame = 16;

std::unique_ptr<NavMesh> BakeActiveScene() {
    std::vector<AnyShape> scenery;
    for (const Collider* collider : FindComponents<Collider>()) {
        if (!collider->IsStatic || !collider->IsEnabled() || collider->IsTrigger()) continue;
        if (const AnyShape shape = collider->WorldShape(); IsSound(shape)) scenery.push_back(shape);
    }
    std::vector<LinkSpan> links;
    for (const NavLink* link : FindComponents<NavLink>()) {
        const Transform& frame = link->GetTransform();
        const LinkSpan span{frame.TransformPoint(link->Start), frame.TransformPoint(link->End), link->IsTwoWay};
        if (link->IsEnabled() && IsFinite(span.Start) && IsFinite(span.End)) links.push_back(span);
    }
    const NavMeshSettings defaults;
    const NavMeshSettings* settings = FindComponent<NavMeshSettings>();
    return NavMesh::Bake(scenery, links, settings ? *settings : defaults);
}

}  // namespace

void NavMeshSettings::Describe(Type<NavMeshSettings>& type) {
    type.Fields(FIELD(AgentRadius), FIELD(AgentHeight), FIELD(StepHeight), FIELD(MaxSlope), FIELD(CellSize));
}

void NavLink::Describe(Type<NavLink>& type) { type.Fields(FIELD(Start), FIELD(End), FIELD(IsTwoWay)); }

// The mesh goes both before a scene's creation hooks, which must not meet the old one, and after them, since they
// may switch scenery on.
Navigation::Navigation() { Engine::State<Scenes>().Emptied.Subscribe(*this, &Navigation::InvalidateMesh); }

Navigation::~Navigation() = default;

std::optional<Vec3> Navigation::SamplePosition(Vec3 position, float max_distance) {
    if (!(max_distance >= 0) || !BakedCrowd()) return std::nullopt;
    const std::optional<MeshPlace> place = m_Mesh->Nearest(position, Vec3::One() * max_distance);
    // Nearest searches a box, whose corners lie beyond the distance: with 1, a point 0.9 away
    // along both x and z can be found but is refused, being 1.27 away.
    return place && Distance(place->Point, position) <= max_distance ? std::optional(place->Point) : std::nullopt;
}

std::vector<Vec3> Navigation::FindPath(Vec3 from, Vec3 to) {
    constexpr Vec3 kStartReach{2, 2, 2};
    const std::optional<MeshPlace> start = BakedCrowd() ? m_Mesh->Nearest(from, kStartReach) : std::nullopt;
    if (!start) return {};
    Route route(*m_Mesh, *start);
    route.Plan(to);
    return route.Corners();
}

void Navigation::InvalidateMesh() {
    // The crowd and the walkers' routes refer to the mesh, so they go first.
    DisbandCrowd();
    m_Mesh.reset();
    m_IsBaked = false;
}

void Navigation::Navigate() {
    if (!m_IsBaked && FindComponent<NavMeshSettings>()) BakedCrowd();
    if (m_Agents.empty() || !BakedCrowd()) return;
    int spare_searches = kSpareSearchesPerFrame;
    const float seconds = FrameTime();
    for (const NavAgent* agent : m_Agents) agent->m_Walker->Locate(*m_Crowd);
    for (const NavAgent* agent : m_Agents) {
        Walker& walker = *agent->m_Walker;
        walker.Plan(spare_searches);
        // A frame of no length still plans, so new destinations get their status, but Steer and
        // Advance divide by the seconds.
        if (seconds > 0) walker.Steer(seconds);
    }
    if (seconds <= 0) return;
    m_Crowd->Move(seconds);
    for (const NavAgent* agent : m_Agents) agent->m_Walker->Advance(seconds);
}

Crowd* Navigation::BakedCrowd() {
    if (!m_IsBaked) m_Mesh = BakeActiveScene();
    // Set even when the bake gave null, or a scene without walkable ground would be baked again at
    // each call.
    m_IsBaked = true;

    const int needed = static_cast<int>(m_Agents.size());
    if (m_Crowd && m_Crowd->Capacity() < needed) DisbandCrowd();
    // The spare room keeps rebuilding rare: 100 agents get 64 + 150 = 214 places, and only the
    // 215th makes a larger crowd necessary.
    if (m_Mesh && !m_Crowd) m_Crowd = std::make_unique<Crowd>(*m_Mesh, kSmallestCrowd + needed * 3 / 2);
    return m_Crowd.get();
}

void Navigation::DisbandCrowd() {
    for (const NavAgent* agent : m_Agents) agent->m_Walker->LeaveCrowd();
    m_Crowd.reset();
}

void RegisterNavigationTypes(TypeRegistry& registry) {
    registry.Add<NavAgent, NavLink, NavMeshSettings>();
    registry.PutFirst<NavAgent>();
}

}  // namespace platform
