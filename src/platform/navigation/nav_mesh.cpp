/*
 * Bakes a navigation mesh out of solid shapes and finds the nearest place on it. Recast turns the
 * triangles into solid cells, then floors, regions, outlines and polygons; Detour packs these and
 * the links into a single tile. `MeshBaker` has to finish `Run` before `Store`, since each step
 * reads what the one before left in the members. Empty scenery or a step that reports failure
 * gives null instead of a mesh.
 */
#include "platform/navigation/nav_mesh.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>

#include "platform/navigation/navigation.h"
#include "platform/physics/convex.h"

namespace platform {
namespace {

constexpr float kCellHeight = 0.05f;
constexpr float kFinestCell = 0.05f;
constexpr float kMostCellsPerSide = 1024;
constexpr int kSearchNodes = 4096;

/// What an unlimited reach is cut to; Detour computes with finite numbers only.
constexpr float kFarthestReach = 1e5f;

// In cells, but for the last.
constexpr int kSmallestIsland = 16;
// An area, like the island size: 400 cells are a patch of 20 by 20.
constexpr int kSmallestUnmergedRegion = 400;
constexpr int kLongestEdge = 48;
constexpr float kOutlineError = 1;
constexpr float kHeightSampleSpacing = 6;
constexpr float kHeightError = 0.1f;

// Recast's objects must go back through its own free functions, so each pointer carries the
// matching one.
template <class T>
using RecastPtr = std::unique_ptr<T, void (*)(T*)>;

/// Recast's steps from solids to polygons.
class MeshBaker {
public:
    // The scenery must not be empty, as its first shape starts the bounds. Scenery and settings
    // are only referred to and must outlive the baker.
    MeshBaker(std::span<const AnyShape> scenery, const NavMeshSettings& settings)
        : m_Scenery(scenery), m_Settings(settings) {
        Bounds bounds = BoundsOf(scenery.front());
        for (const AnyShape& shape : scenery) bounds.Encapsulate(BoundsOf(shape));
        // The margin keeps the shapes off the border of the grid and gives even a flat floor a
        // volume with some height.
        m_Min = bounds.Min() - Vec3::One();
        m_Max = bounds.Max() + Vec3::One();
        // From a whole number up, whole heights fall on a cell boundary as long as cells are 0.05
        // high, 20 to the unit.
        m_Min.y = std::floor(m_Min.y);

        const Vec3 size = m_Max - m_Min;
        // Large scenery gets coarser cells than the settings ask for: a side of 2048 makes them at
        // least 2 wide, which bounds the grid's memory.
        m_Cell = std::max({kFinestCell, settings.CellSize, std::max(size.x, size.z) / kMostCellsPerSide});
        // Recast stores span heights in a few bits, so very tall scenery needs higher cells to
        // stay within its largest number.
        m_CellHeight = std::max(kCellHeight, size.y / RC_SPAN_MAX_HEIGHT);
        // Rounded up, so that the agent really fits; Recast asks for 3 cells at least.
        m_Headroom = std::max(CeilToInt(settings.AgentHeight / m_CellHeight), 3);
        // On a slope that is walkable, one cell must not count as a step.
        const float slope_rise = m_Cell * std::tan(Clamp(settings.MaxSlope, 0, 80) * kDegToRad);
        // With cells 0.2 wide and 0.05 high, a slope of 30 degrees rises 0.115 per cell, which
        // rounds up to 3; a step of 0.1 alone would give 2 and break the slope apart. The cut at
        // 80 degrees keeps the tangent from running away near 90.
        m_Climb = std::max(RoundToInt(settings.StepHeight / m_CellHeight), CeilToInt(slope_rise / m_CellHeight));
    }

    bool Run() { return Rasterize() && FindFloors() && BuildPolygons(); }

    bool Store(dtNavMesh& mesh, std::span<const LinkSpan> links) {
        std::vector<Vec3> ends;
        std::vector<unsigned char> directions;
        for (const LinkSpan& link : links) {
            ends.insert(ends.end(), {link.Start, link.End});
            directions.push_back(link.IsTwoWay ? DT_OFFMESH_CON_BIDIR : 0);
        }
        // Erosion draws the mesh back from edges by about the agent's radius, so a link that
        // starts at a ledge must reach further than that. A radius of 0.5 and cells of 0.2 give
        // 1.4.
        const std::vector<float> snap_radii(links.size(), 2 * (m_Settings.AgentRadius + m_Cell));
        const std::vector<unsigned char> areas(links.size(), RC_WALKABLE_AREA);
        const std::vector<unsigned short> flags(links.size(), 1);

        // The tile only points into the vectors above and Recast's meshes, so they must live until
        // `dtCreateNavMeshData` has copied them.
        dtNavMeshCreateParams tile = DescribePolygons();
        tile.offMeshConCount = static_cast<int>(links.size());
        // Start and end lie next to each other, and a `Vec3` is three floats in a row, so each
        // link reads as the six floats Detour expects.
        tile.offMeshConVerts = reinterpret_cast<const float*>(ends.data());
        tile.offMeshConDir = directions.data();
        tile.offMeshConRad = snap_radii.data();
        tile.offMeshConAreas = areas.data();
        tile.offMeshConFlags = flags.data();

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&tile, &data, &size)) return false;
        // With `DT_TILE_FREE_DATA` the mesh owns the block once `init` succeeds; after a failure
        // it is still ours to free.
        if (dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA))) return true;
        dtFree(data);
        return false;
    }

private:
    bool Rasterize() {
        int width = 0;
        int length = 0;
        rcCalcGridSize(AsFloats(m_Min), AsFloats(m_Max), m_Cell, &width, &length);
        if (!rcCreateHeightfield(&m_Context, *m_Solid, width, length, AsFloats(m_Min), AsFloats(m_Max), m_Cell,
                                 m_CellHeight)) {
            return false;
        }

        // Recast rounds heights up; sinking everything by half a cell makes that a rounding to the nearest.
        const Vec3 sink = Vec3::Down() * (m_CellHeight / 2);
        // The y of a unit normal is the cosine of the slope, so a limit of 45 degrees asks for
        // 0.707. Walls have 0 and undersides less, and both fail.
        const float walkable_rise = std::cos(m_Settings.MaxSlope * kDegToRad);
        for (const AnyShape& shape : m_Scenery) {
            for (const Triangle& face : Triangulate(shape)) {
                const unsigned char area = face.Normal().y >= walkable_rise ? RC_WALKABLE_AREA : RC_NULL_AREA;
                rcRasterizeTriangle(&m_Context, AsFloats(face.A + sink), AsFloats(face.B + sink),
                                    AsFloats(face.C + sink), area, *m_Solid, m_Climb);
            }
        }
        return true;
    }

    bool FindFloors() {
        // Low obstacles on a walkable floor become walkable first; then floors with too little
        // room above are struck out. Both must come before the compact field, which takes over
        // walkable spans only.
        rcFilterLowHangingWalkableObstacles(&m_Context, m_Climb, *m_Solid);
        rcFilterWalkableLowHeightSpans(&m_Context, m_Headroom, *m_Solid);
        if (!rcBuildCompactHeightfield(&m_Context, m_Headroom, m_Climb, *m_Solid, *m_Floors)) return false;
        for (const AnyShape& shape : m_Scenery) {
            if (const auto* box = std::get_if<BoxShape>(&shape)) CloseInterior(*box);
        }
        // Comes after the boxes are closed, so that agents keep their distance from those areas
        // too. A radius of 0.5 with cells of 0.2 takes off 3 cells, and the limit of 100 fits the
        // unsigned char that Recast takes.
        return rcErodeWalkableArea(&m_Context, Clamp(CeilToInt(m_Settings.AgentRadius / m_Cell), 0, 100), *m_Floors);
    }

    /// Recast sees only faces, and would take the ground inside a tall upright box for a room.
    void CloseInterior(const BoxShape& box) {
        // Only an upright box has the same outline at every height; a turn about the vertical does
        // no harm.
        if (box.Rotation * Vec3::Up() != Vec3::Up()) return;
        const auto corner = [&](float x, float z) { return box.Center + box.Rotation * Scale(box.Extents, {x, 0, z}); };
        const Vec3 outline[] = {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
        const float bottom = box.Center.y - box.Extents.y - m_CellHeight;
        // Stops an agent's height below the upper face, so the floor on top stays open. For a box
        // from 0 to 3 and an agent of 2 this closes up to 1; a box of 1.5 gives -0.5, below
        // `bottom`, and needs no closing.
        const float top = box.Center.y + box.Extents.y - m_Settings.AgentHeight;
        if (top > bottom)
            rcMarkConvexPolyArea(&m_Context, AsFloats(outline[0]), 4, bottom, top, RC_NULL_AREA, *m_Floors);
    }

    bool BuildPolygons() {
        const RecastPtr<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        // Regions grow out of the distance field, so it comes first. The outlines are dropped at
        // the end, while polygons and heights stay for `Store`. No polygons at all counts as a
        // failure.
        return rcBuildDistanceField(&m_Context, *m_Floors) &&
               rcBuildRegions(&m_Context, *m_Floors, 0, kSmallestIsland, kSmallestUnmergedRegion) &&
               rcBuildContours(&m_Context, *m_Floors, kOutlineError, kLongestEdge, *outlines) &&
               rcBuildPolyMesh(&m_Context, *outlines, DT_VERTS_PER_POLYGON, *m_Polygons) && m_Polygons->npolys > 0 &&
               rcBuildPolyMeshDetail(&m_Context, *m_Polygons, *m_Floors, kHeightSampleSpacing * m_Cell, kHeightError,
                                     *m_Heights);
    }

    dtNavMeshCreateParams DescribePolygons() {
        rcPolyMesh& polygons = *m_Polygons;
        // Detour's filters pass over a polygon without flags; links get the same 1 in `Store`.
        std::fill_n(polygons.flags, polygons.npolys, 1);

        dtNavMeshCreateParams tile{};
        tile.verts = polygons.verts;
        tile.vertCount = polygons.nverts;
        tile.polys = polygons.polys;
        tile.polyAreas = polygons.areas;
        tile.polyFlags = polygons.flags;
        tile.polyCount = polygons.npolys;
        tile.nvp = polygons.nvp;
        tile.detailMeshes = m_Heights->meshes;
        tile.detailVerts = m_Heights->verts;
        tile.detailVertsCount = m_Heights->nverts;
        tile.detailTris = m_Heights->tris;
        tile.detailTriCount = m_Heights->ntris;
        // These three are in world units, unlike `m_Headroom` and `m_Climb`, which count cells.
        tile.walkableHeight = m_Settings.AgentHeight;
        tile.walkableRadius = m_Settings.AgentRadius;
        tile.walkableClimb = m_Settings.StepHeight;
        rcVcopy(tile.bmin, polygons.bmin);
        rcVcopy(tile.bmax, polygons.bmax);
        tile.cs = m_Cell;
        tile.ch = m_CellHeight;
        // The tree lets Detour find polygons near a point without testing each one.
        tile.buildBvTree = true;
        return tile;
    }

    std::span<const AnyShape> m_Scenery;
    const NavMeshSettings& m_Settings;
    Vec3 m_Min;
    Vec3 m_Max;
    float m_Cell;
    float m_CellHeight;
    int m_Headroom;  ///< In cell heights, like `m_Climb`.
    int m_Climb;

    // False switches off Recast's logging and timing.
    rcContext m_Context{false};
    RecastPtr<rcHeightfield> m_Solid{rcAllocHeightfield(), rcFreeHeightField};
    RecastPtr<rcCompactHeightfield> m_Floors{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    RecastPtr<rcPolyMesh> m_Polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    RecastPtr<rcPolyMeshDetail> m_Heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

std::unique_ptr<NavMesh> NavMesh::Bake(std::span<const AnyShape> scenery, std::span<const LinkSpan> links,
                                       const NavMeshSettings& settings) {
    if (scenery.empty()) return nullptr;
    MeshBaker baker(scenery, settings);
    // Made on the heap before it is filled, because the query keeps a pointer to `Polygons`, which
    // therefore must not move.
    auto mesh = std::make_unique<NavMesh>();
    const bool is_built = baker.Run() && baker.Store(mesh->Polygons, links) &&
                          dtStatusSucceed(mesh->Query.init(&mesh->Polygons, kSearchNodes));
    return is_built ? std::move(mesh) : nullptr;
}

std::optional<MeshPlace> NavMesh::Nearest(Vec3 point, Vec3 reach) const {
    reach = Min(reach, Vec3::One() * kFarthestReach);
    // Negated so that a NaN point is turned away along with the distant ones.
    if (!(point.Length() < kFarthestReach)) return std::nullopt;
    MeshPlace place;
    Query.findNearestPoly(AsFloats(point), AsFloats(reach), &Filter, &place.Polygon, AsFloats(place.Point));
    // Detour picks polygons whose bounds touch the search box, so the nearest point on one can
    // still lie outside it and is tested itself.
    const bool is_in_reach = place.Polygon && Bounds{point, reach}.Contains(place.Point);
    return is_in_reach ? std::optional(place) : std::nullopt;
}

}  // namespace platform
