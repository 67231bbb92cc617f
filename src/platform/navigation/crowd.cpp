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
    m_Crowd.requestMoveVelocity(slot, AsFloats(velocity));
}

void Crowd::Displace(int slot, Vec3 position) { dtVcopy(m_Crowd.getEditableAgent(slot)->npos, AsFloats(position)); }

}  // namespace platform
