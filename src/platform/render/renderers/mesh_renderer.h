#pragma once

#include <vector>

#include "platform/math/quat.h"
#include "platform/render/mesh.h"
#include "platform/render/renderers/renderer.h"

namespace platform {

/// One primitive shape. It has a placement of its own, so that a limb can hang from its joint and children are not
/// stretched with it.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    Shape Form = Shape::Cube;
    Vec3 Size = Vec3::One();
    Vec3 Offset;
    Quat Rotation;

    const Mesh& GetMesh() const { return PrimitiveMesh(Form); }
    /// The mesh's vertices in the object's local frame.
    std::vector<Vec3> LocalVertices() const;
    Placement WorldPlacement() const;
    Bounds WorldBounds() const override { return WorldPlacement().BoundsOf(Form); }
};

/// A new object with only a renderer: one unit wide, and two high for a capsule or a cylinder.
SceneObject& CreatePrimitive(Shape shape);

}  // namespace platform
