#include "platform/navigation/crowd.h"

#include <DetourCommon.h>

#include "platform/navigation/nav_agent.h"

namespace platform {
namespace {

/// Sets the grain of the search for neighbours; wider agents work too.
constexpr float kUsualAgentRadius = 0.5f;

/// Agents notice each other within this many radii, and give way this strongly.
constexpr float kPersonalSpace = 4;
constexpr float kSeparationWeight = 2;

/// An agent takes no less than this many seconds to close the gap to another.
constexpr float kClosingTime = 0.2f;

/// The share of the speed given up that turns to the right, so that two who meet head-on get past each other.
constexpr float kVeer = 0.1f;

/// Into `least`..`most`; NaN gives `least`.
float UsableSetting(float value, float least, float most) { return value > least ? std::min(value, most) : least; }

dtCrowdAgentParams CrowdSettingsOf(const NavAgent& agent) {
    dtCrowdAgentParams settings{};
    settings.radius = UsableSetting(agent.Radius, 0.01f, 10);
    settings.height = UsableSetting(agent.Height, 0.01f, 100);
    settings.maxSpeed = UsableSetting(agent.Speed, 0, 1e3f);
    settings.maxAcceleration = UsableSetting(agent.Acceleration, 0, 1e6f);
    settings.collisionQueryRange = settings.radius * kPersonalSpace;
    settings.separationWeight = kSeparationWeight;
    settings.updateFlags = DT_CROWD_SEPARATION;
    return settings;
}

}  // namespace

Crowd::Crowd(NavMesh& mesh, int capacity) : m_Mesh(mesh) { m_Crowd.init(capacity, kUsualAgentRadius, &mesh.Polygons); }

int Crowd::Add(const NavAgent& agent, Vec3 position) {
    const dtCrowdAgentParams settings = CrowdSettingsOf(agent);
    return m_Crowd.addAgent(AsFloats(position), &settings);
}

void Crowd::Steer(int slot, const NavAgent& agent, Vec3 velocity) {
    const dtCrowdAgentParams settings = CrowdSettingsOf(agent);
    m_Crowd.updateAgentParameters(slot, &settings);
    velocity = YieldToNeighbours(*m_Crowd.getAgent(slot), velocity);
    m_Crowd.requestMoveVelocity(slot, AsFloats(velocity));
}

// Detour parts overlapping agents only gently: on its own, a crowd that presses on squeezes those in the middle.
Vec3 Crowd::YieldToNeighbours(const dtCrowdAgent& self, Vec3 velocity) {
    for (const dtCrowdNeighbour& neighbour : std::span(self.neis, self.nneis)) {
        const dtCrowdAgent& other = *m_Crowd.getAgent(neighbour.idx);
        const Vec3 offset = (FromFloats(other.npos) - FromFloats(self.npos)).WithY(0);
        if (!other.active || Dot(velocity, offset) <= 0) continue;

        const Vec3 towards = offset.Normalized();
        const float gap = std::max(offset.Length() - self.params.radius - other.params.radius, 0.0f);
        const float excess = Dot(velocity, towards) - gap / kClosingTime;
        if (excess > 0) velocity += (Cross(Vec3::Up(), towards) * kVeer - towards) * excess;
    }
    return velocity;
}

void Crowd::Displace(int slot, Vec3 position) { dtVcopy(m_Crowd.getEditableAgent(slot)->npos, AsFloats(position)); }

}  // namespace platform
