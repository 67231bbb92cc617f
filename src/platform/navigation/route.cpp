/*
 * Keeps a Detour corridor of polygons from a walker's place to its destination. Plan fills it by a
 * search from the corridor's own start, which the constructor sets; MoveStart and MoveEnd then
 * shift the ends without searching. LookAhead reads the next corners from it for steering, and
 * PassLink takes the start over a link that LookAhead has reported.
 */
#include "platform/navigation/route.h"

#include <array>

namespace platform {
namespace {

constexpr int kLongestCorridor = 512;
constexpr int kCornersAhead = 4;
constexpr unsigned kLooksPerStraightening = 8;
constexpr float kStraighteningRange = 15;
constexpr float kSamePlace = 0.01f;

/// A destination this near to the mesh counts as on it: agents keep their radius from a wall, targets need not.
constexpr Vec3 kDestinationReach{1, 4, 1};

}  // namespace

Route::Route(NavMesh& mesh, const MeshPlace& start) : m_Mesh(mesh) {
    // The buffer must exist before the reset, which leaves a corridor of one polygon that ends
    // where it starts.
    m_Corridor.init(kLongestCorridor);
    m_Corridor.reset(start.Polygon, AsFloats(start.Point));
}

PathStatus Route::Plan(Vec3 destination) {
    const std::optional<MeshPlace> near_goal = m_Mesh.Nearest(destination, kDestinationReach);
    // The second search has no limit, so a destination far off the mesh still gets a goal, but the
    // route to it is Partial at best.
    const std::optional<MeshPlace> goal = near_goal ? near_goal : m_Mesh.Nearest(destination, Vec3::One() * kInfinity);
    if (!goal) return PathStatus::Invalid;

    // One less than the corridor's capacity, since setCorridor wants a count below it. A way of
    // more than 511 polygons is cut off there and comes out as Partial.
    std::array<dtPolyRef, kLongestCorridor - 1> polygons;
    int count = 0;
    m_Mesh.Query.findPath(m_Corridor.getFirstPoly(), goal->Polygon, m_Corridor.getPos(), AsFloats(goal->Point),
                          &m_Mesh.Filter, polygons.data(), &count, polygons.size());
    if (count == 0) return PathStatus::Invalid;

    const dtPolyRef last = polygons[count - 1];
    Vec3 end = goal->Point;
    // The search stopped short of the goal, so the route ends at the point of its last polygon
    // that is closest to the goal.
    if (last != goal->Polygon) m_Mesh.Query.closestPointOnPoly(last, AsFloats(goal->Point), AsFloats(end), nullptr);
    m_Corridor.setCorridor(AsFloats(end), polygons.data(), count);
    return near_goal && last == goal->Polygon ? PathStatus::Complete : PathStatus::Partial;
}

bool Route::MoveEnd(Vec3 destination) {
    m_Corridor.moveTargetPosition(AsFloats(destination), &m_Mesh.Query, &m_Mesh.Filter);
    const Vec3 end = FromFloats(m_Corridor.getTarget());
    // Level distance is strict, as the end may have caught on a wall. Height is loose, as a target
    // may hover: 1.5 above the mesh passes, 2 does not.
    return LevelDistance(end, destination) < kSamePlace && std::abs(end.y - destination.y) < kDestinationReach.y / 2;
}

void Route::MoveStart(Vec3 position) { m_Corridor.movePosition(AsFloats(position), &m_Mesh.Query, &m_Mesh.Filter); }

Route::Outlook Route::LookAhead() {
    if (const std::optional<Outlook> link = LinkAtStart()) return *link;
    std::array<Vec3, kCornersAhead> corners;
    std::array<unsigned char, kCornersAhead> kinds;
    std::array<dtPolyRef, kCornersAhead> polygons;
    const int count = m_Corridor.findCorners(AsFloats(corners[0]), kinds.data(), polygons.data(), kCornersAhead,
                                             &m_Mesh.Query, &m_Mesh.Filter);
    // No corner left means the end is reached: the remaining distance is 0.
    if (count == 0) return {Position()};

    // The counter advances only when there is a second corner to aim at. The corners returned
    // below were found before the cut, which shows at the next look.
    const bool cuts_corner = count > 1 && ++m_LooksAhead % kLooksPerStraightening == 0;
    if (cuts_corner)
        m_Corridor.optimizePathVisibility(AsFloats(corners[1]), kStraighteningRange, &m_Mesh.Query, &m_Mesh.Filter);

    Outlook outlook{corners[0], kInfinity, kinds[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION ? polygons[0] : 0};
    if (kinds[count - 1] & DT_STRAIGHTPATH_END) {
        outlook.Remaining = LevelDistance(Position(), corners[0]);
        for (int i = 1; i < count; ++i) outlook.Remaining += LevelDistance(corners[i - 1], corners[i]);
    }
    return outlook;
}

std::optional<Route::Outlook> Route::LinkAtStart() const {
    if (m_Corridor.getPathCount() < 2) return std::nullopt;
    const dtPolyRef* path = m_Corridor.getPath();
    Vec3 start;
    Vec3 end;
    const dtStatus status =
        m_Mesh.Polygons.getOffMeshConnectionPolyEndPoints(path[0], path[1], AsFloats(start), AsFloats(end));
    // The call fails unless the second polygon is a link, so an ordinary neighbour ends here too.
    if (dtStatusFailed(status) || LevelDistance(start, Position()) >= kSamePlace) return std::nullopt;
    return Outlook{start, kInfinity, path[1]};
}

std::vector<Vec3> Route::Corners() const {
    // Room for a corner at each edge between polygons and for both ends, with one to spare.
    std::vector<Vec3> corners(m_Corridor.getPathCount() + 2);
    int count = 0;
    m_Mesh.Query.findStraightPath(m_Corridor.getPos(), m_Corridor.getTarget(), m_Corridor.getPath(),
                                  m_Corridor.getPathCount(), AsFloats(corners[0]), nullptr, nullptr, &count,
                                  static_cast<int>(corners.size()));
    corners.resize(count);
    return corners;
}

std::optional<Vec3> Route::PassLink(dtPolyRef link) {
    dtPolyRef passed[2];
    Vec3 start;
    Vec3 end;
    const bool is_passed =
        m_Corridor.moveOverOffmeshConnection(link, passed, AsFloats(start), AsFloats(end), &m_Mesh.Query);
    return is_passed ? std::optional(end) : std::nullopt;
}

}  // namespace platform
