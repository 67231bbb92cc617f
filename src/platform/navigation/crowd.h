#pragma once

// For the source files of this folder only.

#include <DetourCrowd.h>

#include "platform/navigation/nav_mesh.h"

namespace platform {

class NavAgent;

/// Moves agents at the velocities they wish for, as far as their acceleration, the mesh and each other allow.
class Crowd {
public:
    Crowd(NavMesh& mesh, int capacity);

    NavMesh& Mesh() const { return m_Mesh; }
    int Capacity() const { return m_Crowd.getAgentCount(); }

    /// Gives the agent's slot; there must be room.
    int Add(const NavAgent& agent, Vec3 position);
    void Remove(int slot) { m_Crowd.removeAgent(slot); }

    void Steer(int slot, const NavAgent& agent, Vec3 velocity);
    /// A short way; the next move keeps it on the mesh.
    void Displace(int slot, Vec3 position);
    void Move(float seconds) { m_Crowd.update(seconds, nullptr); }

    Vec3 Position(int slot) { return FromFloats(m_Crowd.getAgent(slot)->npos); }
    Vec3 Velocity(int slot) { return FromFloats(m_Crowd.getAgent(slot)->vel); }

private:
    Vec3 YieldToNeighbours(const dtCrowdAgent& self, Vec3 velocity);

    NavMesh& m_Mesh;
    dtCrowd m_Crowd;
};

}  // namespace platform
