/*
 * Places a primitive by its own size, rotation and offset, and then by the object's transform.
 * LocalVertices applies just the first part, while WorldPlacement applies both to the unit box's
 * edges.
 */
#include "platform/render/renderers/mesh_renderer.h"

#include "platform/scene/describe.h"
#include "platform/scene/scene.h"

namespace platform {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Extends<Renderer>();
    type.Fields(FIELD_AS("Shape", Form), EXTENT_FIELD(Size), FIELD(Offset), FIELD(Rotation));
}

std::vector<Vec3> MeshRenderer::LocalVertices() const {
    std::vector<Vec3> vertices;
    for (const Mesh::Vertex& each : GetMesh().Vertices)
        vertices.push_back(Offset + Rotation * Scale(each.Position, Size));
    return vertices;
}

Placement MeshRenderer::WorldPlacement() const {
    const Transform& transform = GetTransform();
    const Quat rotation = transform.Rotation();
    const Vec3 scale = transform.WorldScale();
    // Scales before it rotates. The position is left out, as edges are directions; only the centre
    // adds it. A Size.x of 2 under a scale of 3 gives an edge 6 long.
    const auto to_world = [&](Vec3 local) { return rotation * Scale(local, scale); };
    return {transform.Position() + to_world(Offset),
            {to_world(Rotation * Vec3(Size.x, 0, 0)), to_world(Rotation * Vec3(0, Size.y, 0)),
             to_world(Rotation * Vec3(0, 0, Size.z))}};
}

SceneObject& CreatePrimitive(Shape shape) {
    SceneObject& object = CreateObject(std::string(EnumName(shape)));
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.Form = shape;
    // The meshes fill a unit box, so the double height has to come from the size.
    if (shape == Shape::Capsule || shape == Shape::Cylinder) renderer.Size.y = 2;
    return object;
}

}  // namespace platform
