// Sizes, surface points and ground textures.

#include "framework/tools/system_tools.h"

#include <algorithm>
#include <numeric>

#include "framework/tools/position_tools.h"
#include "framework/world_manager.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/terrain/terrain.h"

namespace Vorn::World::inline Utilities {
namespace SystemTools {
namespace {

Vec3 ClosestPointOnBox(const platform::BoxCollider& box, const Vec3& position) {
    const Transform& frame = box.GetTransform();
    const Vec3 half = box.Size() / 2;
    // In the box's own frame, centred on zero, this clamps an outside point onto the surface and
    // leaves an inside point as it is.
    Vec3 point =
        platform::Bounds{Vec3::Zero(), half}.ClosestPoint(frame.InverseTransformPoint(position) - box.Center());

    // For each axis, the gap to the nearer of its two faces. A point clamped from outside has a
    // gap of 0 on some axis, so the loop cannot move it off the surface.
    const Vec3 to_face = Min(Abs(half - point), Abs(half + point));
    for (int axis = 0; axis < 3; ++axis) {
        // Being strictly smallest, at most one axis passes. With half sizes (2, 1, 3) and point
        // (1.5, 0, 0) the gaps are 0.5, 1 and 3, so x moves to 2.
        const bool is_nearest = to_face[axis] < to_face[(axis + 1) % 3] && to_face[axis] < to_face[(axis + 2) % 3];
        if (is_nearest) point[axis] = half[axis] * platform::Sign(point[axis]);
    }
    return frame.TransformPoint(point + box.Center());
}

Vec3 ClosestPointOnSphere(const platform::SphereCollider& sphere, const Vec3& position) {
    const Transform& frame = sphere.GetTransform();
    const Vec3 center = frame.TransformPoint(sphere.Center());
    // This works in world units, so the radius has to be scaled here; the box and the capsule
    // leave scaling to `TransformPoint`.
    return center + (position - center).Normalized() * (sphere.Radius() * frame.LocalScale().x);
}

Vec3 ClosestPointOnCapsule(const platform::CapsuleCollider& capsule, const Vec3& position) {
    const Transform& frame = capsule.GetTransform();
    const Vec3 point = frame.InverseTransformPoint(position) - capsule.Center();
    // Half the length of the straight part between the caps. Height 2 and radius 0.5 give 0.5, so
    // a point at (0, 3, 0) is held to 0.5 on the axis and lands at y = 1. The floor of 0 turns a
    // capsule shorter than its two caps into a sphere.
    const float half_straight = std::max(capsule.Height() / 2 - capsule.Radius(), 0.0f);
    const Vec3 on_axis = Vec3::Up() * platform::Clamp(point.y, -half_straight, half_straight);
    return frame.TransformPoint(capsule.Center() + on_axis + (point - on_axis).Normalized() * capsule.Radius());
}

std::string MeshTextureName(const SceneObject& object) {
    const auto* renderer = object.GetComponent<platform::MeshRenderer>();
    const platform::Material* material = renderer ? renderer->SharedMaterial() : nullptr;
    return material && material->MainTexture ? material->MainTexture->Name() : "";
}

/// The object itself, then its active descendants.
template <class Visit>
void ForEachPartOf(const SceneObject& object, const Visit& visit) {
    visit(object);
    for (const SceneObject* child : object.Children()) {
        // An inactive child hides its whole subtree, while the starting object is visited whether
        // active or not.
        if (child->IsActiveSelf()) ForEachPartOf(*child, visit);
    }
}

}  // namespace

Vec3 GetObjectSize(const SceneObject* object) {
    if (!object) return Vec3::Zero();
    Vec3 size;
    ForEachPartOf(*object, [&](const SceneObject& part) {
        // The axes are compared one by one, so the result can mix renderers: sizes (1, 3, 1) and
        // (2, 1, 1) give (2, 3, 1). Gaps between the parts do not count.
        if (const auto* renderer = part.GetComponent<platform::Renderer>())
            size = Max(size, renderer->WorldBounds().Size());
    });
    return Identical(size, Vec3::Zero()) ? GetObjectSizeByTransforms(object) : size;
}

Vec3 GetObjectSizeByTransforms(const SceneObject* object) {
    if (!object) return Vec3::Zero();
    std::optional<platform::Bounds> bounds;
    ForEachPartOf(*object, [&](const SceneObject& part) {
        const Vec3 point =
            PositionTools::FixInverseTransformPoint(&object->GetTransform(), part.GetTransform().Position());
        // The object's own position maps to zero and is left out, and so is any part that stands
        // exactly on it.
        if (point == Vec3::Zero()) return;
        // The box starts on the vertical axis at the first part's height, so x and z reach back to
        // the object while y spans the parts alone: parts at (1, 2, 0) and (1, 5, 0) give (1, 3,
        // 0).
        if (!bounds) bounds = platform::Bounds{Vec3::Up() * point.y, Vec3::Zero()};
        bounds->Encapsulate(point);
    });
    return bounds ? bounds->Size() : Vec3::Zero();
}

Vec3 ClosestPointOnSurface(const platform::Collider* collider, const Vec3& position) {
    // A cast of a null collider gives null, so that case falls through all three tests to the
    // unchanged position.
    if (const auto* box = dynamic_cast<const platform::BoxCollider*>(collider)) {
        return ClosestPointOnBox(*box, position);
    }
    if (const auto* sphere = dynamic_cast<const platform::SphereCollider*>(collider)) {
        return ClosestPointOnSphere(*sphere, position);
    }
    if (const auto* capsule = dynamic_cast<const platform::CapsuleCollider*>(collider)) {
        return ClosestPointOnCapsule(*capsule, position);
    }
    return position;
}

Vec3 NearestVertexTo(const SceneObject* object, const Vec3& point) {
    const auto* mesh = object ? object->GetComponent<platform::MeshRenderer>() : nullptr;
    if (!mesh) return point;
    const std::vector<Vec3> vertices = mesh->LocalVertices();
    if (vertices.empty()) return point;

    // Moving the one point into the mesh's frame saves transforming every vertex; only the winner
    // is taken back to the world.
    const Vec3 local = object->GetTransform().InverseTransformPoint(point);
    const auto distance = [&](const Vec3& vertex) { return (vertex - local).LengthSquared(); };
    // `min` needs a range that is not empty, which the check above ensures, and it returns the
    // first of equally near vertices.
    return object->GetTransform().TransformPoint(std::ranges::min(vertices, {}, distance));
}

Vec3 FindCenterPoint(std::span<const Vec3> points) {
    if (points.empty()) return Vec3::Zero();
    return std::accumulate(points.begin(), points.end(), Vec3::Zero()) / static_cast<float>(points.size());
}

std::string GetGroundTextureName(const Vec3& position, platform::LayerMask mask, Ref<platform::Terrain>& terrain,
                                 std::shared_ptr<platform::TerrainData>& terrain_data, float offset) {
    // The caches are filled together and kept as long as the terrain reference holds. With no
    // active terrain, each call looks again.
    if (!terrain) {
        terrain = platform::Terrain::Active();
        if (terrain) terrain_data = terrain->Data();
    }

    const Vec3 start = position.WithY(position.y + offset);
    const auto hit = Raycast(start, Vec3::Down(), platform::kInfinity, mask, WorldManager::TriggerInteraction());
    if (!hit) return "";
    const auto* hit_terrain = hit->Object()->GetComponent<platform::Terrain>();
    // Ground that is no terrain is named after its mesh's main texture, or "" if the renderer,
    // material or texture is missing.
    if (!hit_terrain) return MeshTextureName(*hit->Object());

    const int layer = GetMainTerrainTexture(start, hit_terrain);
    return terrain_data && layer < std::ssize(terrain_data->Layers) ? terrain_data->Layers[layer].TextureName() : "";
}

int GetMainTerrainTexture(const Vec3& position, const platform::Terrain* terrain) {
    if (!terrain || !terrain->Data()) return 0;
    const platform::TerrainData& data = *terrain->Data();
    const Vec3 local = position - terrain->GetTransform().Position();
    // The weights are addressed by fractions of the terrain's size: on a terrain 200 wide that
    // starts at x = 100, a position at x = 150 gives 0.25.
    const std::vector<float> weights = data.WeightsAt(local.x / data.Size().x, local.z / data.Size().z);
    // With no weights at all, `max_element` returns the end, which is also the beginning, so the
    // index is 0.
    return static_cast<int>(std::ranges::max_element(weights) - weights.begin());
}

}  // namespace SystemTools
}  // namespace Vorn::World::inline Utilities
