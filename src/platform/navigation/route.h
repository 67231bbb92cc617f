#pragma once

// For the source files of this folder only.

#include <DetourPathCorridor.h>

#include <vector>

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"

namespace platform {

/// A walker's way over the mesh: a corridor of polygons whose two ends can move without a new search.
class Route {
public:
    /// What lies ahead.
    struct Outlook {
        Vec3 NextCorner;
        float Remaining = 0;  ///< Level distance to the end; infinite while that is several corners away.
        dtPolyRef Link = 0;   ///< Set when the next corner is the start of a link.
    };

    Route(NavMesh& mesh, const MeshPlace& start);

    /// Searches anew.
    PathStatus Plan(Vec3 destination);
    /// Drags the end along the mesh; answers whether it got there.
    bool MoveEnd(Vec3 destination);
    void MoveStart(Vec3 position);

    Vec3 Position() const { return FromFloats(m_Corridor.getPos()); }
    /// Now and then also cuts a corner that pushing and dragging have left in the corridor.
    Outlook LookAhead();
    std::vector<Vec3> Corners() const;
    /// Moves the start across a link and gives its far end.
    std::optional<Vec3> PassLink(dtPolyRef link);

private:
    /// The link that starts right where the route does, which the search for corners passes over.
    std::optional<Outlook> LinkAtStart() const;

    NavMesh& m_Mesh;
    dtPathCorridor m_Corridor;
    unsigned m_LooksAhead = 0;
};

inline float LevelDistance(Vec3 a, Vec3 b) { return (a - b).WithY(0).Length(); }

}  // namespace platform
