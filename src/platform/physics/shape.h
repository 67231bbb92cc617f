#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/math/quat.h"

// The solids that colliders stand for, in world space, and the exact tests that queries make on them.

namespace platform {

class TerrainData;
struct Triangle;

/// Every point within `Radius` of a segment; a sphere when the two ends coincide.
struct CapsuleShape {
    Vec3 Start;
    Vec3 End;
    float Radius = 0;

    CapsuleShape Moved(Vec3 offset) const { return {Start + offset, End + offset, Radius}; }
};

struct BoxShape {
    Vec3 Center;
    Quat Rotation;
    Vec3 Extents;  ///< Half the size.
};

/// The surface of a terrain, which is never turned or scaled.
struct GroundShape {
    const TerrainData* Data = nullptr;
    Vec3 Origin;
};

using AnyShape = std::variant<CapsuleShape, BoxShape, GroundShape>;

/// A place on a shape's surface, with the normal pointing out of the shape.
struct SurfacePoint {
    float Distance = 0;  ///< Travelled by a ray or sweep; between the surfaces for `Separation`.
    Vec3 Point;
    Vec3 Normal;
};

/// What a sweep makes of a shape that it overlaps from the start.
enum class StartInside { Miss, BlockIfApproaching };

/// False for a shape without volume or with a number that is not finite.
bool IsSound(const AnyShape& shape);

Bounds BoundsOf(const AnyShape& shape);

/// Nothing when the ray starts inside.
std::optional<SurfacePoint> IntersectRay(const AnyShape& shape, const Ray& ray, float max_distance);

/// Where `capsule`, moving along a unit direction, first touches `shape`.
std::optional<SurfacePoint> Sweep(const AnyShape& shape, const CapsuleShape& capsule, Vec3 direction,
                                  float max_distance, StartInside start_inside);

/// The place on `shape` nearest to `capsule`; the distance is negative when they overlap.
/// Of a terrain, only the cells under the capsule are looked at.
SurfacePoint Separation(const AnyShape& shape, const CapsuleShape& capsule);

bool Overlap(const AnyShape& a, const AnyShape& b);

/// The surface, facing outwards. A capsule gives the box around it.
std::vector<Triangle> Triangulate(const AnyShape& shape);

}  // namespace platform
