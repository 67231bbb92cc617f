#pragma once

// For the source files of this folder, and the benchmark of the bare libraries.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <span>

#include "platform/physics/shape.h"

namespace platform {

class NavMeshSettings;

// Recast and Detour take a vector as three floats in a row.
static_assert(sizeof(Vec3) == 3 * sizeof(float));
inline const float* AsFloats(const Vec3& v) { return reinterpret_cast<const float*>(&v); }
inline float* AsFloats(Vec3& v) { return reinterpret_cast<float*>(&v); }
inline Vec3 FromFloats(const float* v) { return {v[0], v[1], v[2]}; }

struct MeshPlace {
    dtPolyRef Polygon = 0;
    Vec3 Point;
};

/// A link in world space.
struct LinkSpan {
    Vec3 Start;
    Vec3 End;
    bool IsTwoWay = true;
};

/// A baked navigation mesh and the means to search it.
class NavMesh {
public:
    /// Null when nothing is walkable.
    static std::unique_ptr<NavMesh> Bake(std::span<const AnyShape> scenery, std::span<const LinkSpan> links,
                                         const NavMeshSettings& settings);

    /// The nearest place no farther than `reach` along each axis.
    std::optional<MeshPlace> Nearest(Vec3 point, Vec3 reach) const;

    dtNavMesh Polygons;
    dtNavMeshQuery Query;
    dtQueryFilter Filter;
};

}  // namespace platform
