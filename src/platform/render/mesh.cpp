/*
 * Builds the primitive shapes as triangle meshes that fit the unit box. Flat shapes are put
 * together from convex faces and round ones by turning an outline about the y axis. Both helpers
 * append to the mesh they are given, so a shape can be made of several pieces. PrimitiveMesh
 * builds a fine and a coarse set once and hands out references into them.
 */
#include "platform/render/mesh.h"

#include <array>
#include <initializer_list>
#include <span>

namespace platform {
namespace {

/// A point of the outline that is turned about the y axis, with its normal.
struct Ring {
    Vec2 Point;
    Vec2 Normal;
};

/// A flat, convex face. The corners run clockwise from the picture's top left.
void AddFace(Mesh& mesh, std::initializer_list<Vec3> corners) {
    // One entry per corner, so a face can have at most four; at least three are needed for the
    // normal.
    constexpr std::array<Vec2, 4> kCornerUvs{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    const std::span<const Vec3> at(corners);
    const Vec3 normal = Cross(at[1] - at[0], at[2] - at[0]).Normalized();
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    for (std::uint32_t i = 0; i < at.size(); ++i) {
        mesh.Vertices.push_back({at[i], normal, kCornerUvs[i]});
        // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3.
        if (i >= 2) mesh.Indices.insert(mesh.Indices.end(), {first, first + i - 1, first + i});
    }
}

/// A unit square that faces `normal`, `distance` away from the origin.
void AddSquare(Mesh& mesh, Vec3 normal, float distance) {
    // The up vector must not be parallel to the normal, or the cross product would be zero;
    // squares that face up or down take the forward axis instead.
    const Vec3 up = normal.y == 0 ? Vec3::Up() : Vec3::Forward();
    const Vec3 right = Cross(normal, up);
    const auto corner = [&](float x, float y) { return normal * distance + (right * x + up * y) / 2; };
    AddFace(mesh, {corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)});
}

/// Turns an outline, given from the top down, about the y axis.
void AddLathe(Mesh& mesh, const std::vector<Ring>& outline, std::uint32_t sides) {
    // A row has sides + 1 vertices, because the last repeats the position of the first with a u of
    // 1 instead of 0, which lets the texture close at the seam. The rows must run from the top
    // down, or the triangles would face inwards.
    for (std::size_t row = 0; row < outline.size(); ++row) {
        const auto& [point, normal] = outline[row];
        for (std::uint32_t side = 0; side <= sides; ++side) {
            const float turn = static_cast<float>(side) / static_cast<float>(sides);
            const Vec3 out(-std::sin(turn * 2 * kPi), 0, std::cos(turn * 2 * kPi));
            const auto here = static_cast<std::uint32_t>(mesh.Vertices.size());
            mesh.Vertices.push_back({(out * point.x).WithY(point.y), (out * normal.x).WithY(normal.y).Normalized(),
                                     Vec2(turn, 0.5f - point.y)});
            if (row == 0 || side == 0) continue;
            // The vertex one row up in the same column: with 16 sides a row holds 17, so it lies
            // 17 back.
            const std::uint32_t above = here - sides - 1;
            // A cell between two rows takes two triangles. Where a row has shrunk to a point on
            // the axis, the triangle with its edge on that row would have no area and is left out.
            if (outline[row - 1].Point.x > kVectorEpsilon)
                mesh.Indices.insert(mesh.Indices.end(), {above - 1, above, here});
            if (point.x > kVectorEpsilon) mesh.Indices.insert(mesh.Indices.end(), {above - 1, here, here - 1});
        }
    }
}

/// Two half ellipsoids of height `cap`, and the straight side between them.
std::vector<Ring> RoundedOutline(float cap, std::uint32_t steps) {
    std::vector<Ring> outline;
    for (const std::uint32_t half : {0u, 1u}) {
        // The centres of the two halves: 0.25 and -0.25 for a cap of 0.25, and both 0 for a cap of
        // 0.5.
        const float centre = half == 0 ? 0.5f - cap : cap - 0.5f;
        // When the centres coincide, the second half skips its first ring, which would repeat the
        // equator. Four steps thus give 9 rings for a sphere and 10 for a capsule, whose two
        // middle rings bound the straight side.
        for (std::uint32_t step = half == 1 && centre == 0 ? 1 : 0; step <= steps; ++step) {
            const float angle = kPi / 2 * (static_cast<float>(half) + static_cast<float>(step) / steps);
            // The normal is the ellipse's gradient, with half axes 0.5 and cap; AddLathe
            // normalizes it.
            outline.push_back(
                {{std::sin(angle) / 2, centre + std::cos(angle) * cap}, {std::sin(angle) * 2, std::cos(angle) / cap}});
        }
    }
    return outline;
}

void AddCone(Mesh& mesh, float top_radius, std::uint32_t sides) {
    const Vec2 up(0, 1);
    // At right angles to the side, which runs outwards by 0.5 - top_radius over a height of 1. A
    // cylinder gets (1, 0) and a cone (1, 0.5).
    const Vec2 slope(1, 0.5f - top_radius);
    // Caps and side are separate lathes, so that the vertices on a rim are not shared and the edge
    // stays sharp. A cone has no top cap.
    if (top_radius > 0) AddLathe(mesh, {{{0, 0.5f}, up}, {{top_radius, 0.5f}, up}}, sides);
    AddLathe(mesh, {{{top_radius, 0.5f}, slope}, {{0.5f, -0.5f}, slope}}, sides);
    AddLathe(mesh, {{{0.5f, -0.5f}, -up}, {{0, -0.5f}, -up}}, sides);
}

void AddCube(Mesh& mesh) {
    for (const Vec3 axis : {Vec3::Right(), Vec3::Up(), Vec3::Forward()}) {
        AddSquare(mesh, axis, 0.5f);
        AddSquare(mesh, -axis, 0.5f);
    }
}

void AddWedge(Mesh& mesh) {
    const auto top = [](float x) { return Vec3(x, 1, 1) / 2; };
    const auto toe = [](float x) { return Vec3(x, -1, -1) / 2; };
    const auto heel = [](float x) { return Vec3(x, -1, 1) / 2; };
    AddSquare(mesh, Vec3::Down(), 0.5f);
    AddSquare(mesh, Vec3::Forward(), 0.5f);
    // The ramp, from the top edge at y = z = 0.5 down to the toe at y = z = -0.5; the two
    // triangles after it close the sides.
    AddFace(mesh, {top(-1), top(1), toe(1), toe(-1)});
    AddFace(mesh, {top(1), heel(1), toe(1)});
    AddFace(mesh, {top(-1), toe(-1), heel(-1)});
}

Mesh BuildPrimitive(Shape shape, std::uint32_t sides) {
    Mesh mesh;
    switch (shape) {
        // Adding 2 rounds to the nearest quarter: 6 sides give 2 steps, where plain division would
        // give 1 and a sphere of just three rings.
        case Shape::Sphere: AddLathe(mesh, RoundedOutline(0.5f, (sides + 2) / 4), sides); break;
        case Shape::Capsule: AddLathe(mesh, RoundedOutline(0.25f, sides / 4), sides); break;
        case Shape::Cylinder: AddCone(mesh, 0.5f, sides); break;
        case Shape::Cube: AddCube(mesh); break;
        case Shape::Plane: AddSquare(mesh, Vec3::Up(), 0); break;
        case Shape::Quad: AddSquare(mesh, Vec3::Back(), 0); break;
        case Shape::Cone: AddCone(mesh, 0, sides); break;
        case Shape::Wedge: AddWedge(mesh); break;
    }
    return mesh;
}

std::array<Mesh, kShapeCount> BuildPrimitives(std::uint32_t sides) {
    std::array<Mesh, kShapeCount> meshes;
    for (int shape = 0; shape < kShapeCount; ++shape) meshes[shape] = BuildPrimitive(static_cast<Shape>(shape), sides);
    return meshes;
}

}  // namespace

Bounds Placement::BoundsOf(Shape shape) const {
    // The box around a tilted one is, per axis, the sum of its edges' absolute parts. Edges of
    // (0.7, 0, 0.7) and (0.7, 0, -0.7) span 1.4 in x and z. A plane has no thickness along its y
    // edge, nor a quad along its z edge.
    Vec3 size = Abs(Edges[0]);
    if (shape != Shape::Plane) size += Abs(Edges[1]);
    if (shape != Shape::Quad) size += Abs(Edges[2]);
    return Bounds::FromSize(Center, size);
}

const Mesh& PrimitiveMesh(Shape shape, MeshDetail detail) {
    // Both sets are built on the first call, whichever detail it asks for, and live until the
    // program ends, so the returned reference stays valid.
    static const auto fine = BuildPrimitives(16);
    static const auto coarse = BuildPrimitives(6);
    // A shape value outside the enum takes the nearest end instead of reading past the array: 9
    // gives the wedge.
    return (detail == MeshDetail::Fine ? fine : coarse)[Clamp(static_cast<int>(shape), 0, kShapeCount - 1)];
}

}  // namespace platform
