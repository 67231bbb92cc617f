#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/geometry.h"

namespace platform {

/// Each fills the unit box around the origin. Round ones stand along y, a plane faces up, a quad faces -z, and a
/// wedge is a ramp that rises towards +z.
enum class Shape { Sphere, Capsule, Cylinder, Cube, Plane, Quad, Cone, Wedge };
inline constexpr int kShapeCount = 8;

/// Triangles, clockwise when seen from outside.
struct Mesh {
    struct Vertex {
        Vec3 Position;
        Vec3 Normal;
        Vec2 Uv;  ///< From the picture's top left corner.
    };

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
};

/// Where the unit box has been put: its centre, and its three edges.
struct Placement {
    Vec3 Center;
    std::array<Vec3, 3> Edges;

    Bounds BoundsOf(Shape shape) const;
};

enum class MeshDetail { Fine, Coarse };

const Mesh& PrimitiveMesh(Shape shape, MeshDetail detail = MeshDetail::Fine);

}  // namespace platform
