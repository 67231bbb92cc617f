/*
 * Answers ray, sweep and overlap queries against the collider index of Physics. The public
 * functions turn their arguments into a ray or a shape plus a filter, and unusable input ends in
 * an empty answer before the index is asked. The index then proposes candidates, the filter drops
 * those of the wrong layer, kind or owner, and an exact test on the shape decides. Nearest-hit
 * queries meet in NearestHit and overlaps in CollidersOverlapping, while RaycastAll walks the
 * index itself.
 */
#include "platform/physics/queries.h"

#include "platform/physics/collider_index.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

/// Which colliders a query can see.
class QueryFilter {
public:
    // UseGlobal is resolved once, here, so a single query treats its candidates alike.
    QueryFilter(LayerMask mask, TriggerMode mode, const SceneObject* ignored = nullptr)
        : m_Mask(mask),
          m_Ignored(ignored),
          m_HitsTriggers(mode == TriggerMode::UseGlobal ? Engine::State<Physics>().QueriesHitTriggers
                                                        : mode == TriggerMode::Hit) {}

    bool Accepts(const Collider& collider) const {
        if (m_Ignored && collider.Object().IsWithin(*m_Ignored)) return false;
        return m_Mask.Contains(collider.Object().Layer()) && (m_HitsTriggers || !collider.IsTrigger());
    }

private:
    LayerMask m_Mask;
    const SceneObject* m_Ignored;
    bool m_HitsTriggers;
};

// An infinite max_distance passes, while NaN fails the comparison and is refused like a negative
// one.
bool CanCast(const Ray& ray, float max_distance) {
    return IsFinite(ray.Origin) && IsFinite(ray.Direction) && ray.Direction != Vec3::Zero() && max_distance >= 0;
}

RayHit ToRayHit(Collider& collider, const SurfacePoint& at) { return {&collider, at.Point, at.Normal, at.Distance}; }

/// Of two hits at one distance the older collider's comes first, whatever the state of the index.
bool IsEarlierHit(const RayHit& a, const RayHit& b) {
    return std::pair(a.Distance, a.HitCollider->InstanceId()) < std::pair(b.Distance, b.HitCollider->InstanceId());
}

// Keeps the best hit in `nearest` while the index hands over candidates in an order that need not
// be by distance. `test` gets a shape and the limit that holds at that moment.
template <class Test>
std::optional<RayHit> NearestHit(const Bounds& mover, Vec3 direction, float max_distance, QueryFilter filter,
                                 Test test) {
    std::optional<RayHit> nearest;
    Engine::State<Physics>().Colliders().VisitAlong(mover, direction, max_distance, [&](Collider& collider) {
        if (!filter.Accepts(collider)) return;
        const std::optional<SurfacePoint> at = test(ColliderIndex::ShapeOf(collider), max_distance);
        if (!at) return;
        const RayHit hit = ToRayHit(collider, *at);
        if (!nearest || IsEarlierHit(hit, *nearest)) nearest = hit;
        // Each hit shortens the limit for later shape tests. With a limit of 100 and a hit at 8,
        // the next shape is tested up to 8. A hit at exactly 8 still comes back, since FirstHit
        // includes its limit, so IsEarlierHit can settle the tie by instance id.
        max_distance = nearest->Distance;
    });
    return nearest;
}

std::optional<RayHit> NearestRayHit(const Ray& ray, float max_distance, QueryFilter filter) {
    if (!CanCast(ray, max_distance)) return std::nullopt;
    // A ray is a mover without size, hence the zero extents.
    return NearestHit({ray.Origin, Vec3::Zero()}, ray.Direction, max_distance, filter,
                      [&](const AnyShape& shape, float reach) { return IntersectRay(shape, ray, reach); });
}

ColliderList CollidersOverlapping(const AnyShape& shape, QueryFilter filter) {
    if (!IsSound(shape)) return {};
    return Engine::State<Physics>().Colliders().Collect(BoundsOf(shape), [&](const Collider& collider) {
        // The bounds only select candidates. A sphere whose bounding box reaches a collider with
        // just a corner is dropped by Overlap, which runs last because it is the costly part.
        return filter.Accepts(collider) && Overlap(shape, ColliderIndex::ShapeOf(collider));
    });
}

}  // namespace

SceneObject* RayHit::Object() const { return HitCollider ? &HitCollider->Object() : nullptr; }
Transform* RayHit::GetTransform() const { return HitCollider ? &HitCollider->GetTransform() : nullptr; }

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float max_distance, LayerMask mask, TriggerMode triggers) {
    return NearestRayHit({origin, direction}, max_distance, {mask, triggers});
}

std::optional<RayHit> Raycast(const Ray& ray, float max_distance, LayerMask mask, TriggerMode triggers) {
    return Raycast(ray.Origin, ray.Direction, max_distance, mask, triggers);
}

std::optional<RayHit> RaycastPast(const SceneObject& ignored, Vec3 origin, Vec3 direction, float max_distance,
                                  LayerMask mask, TriggerMode triggers) {
    return NearestRayHit({origin, direction}, max_distance, {mask, triggers, &ignored});
}

std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float max_distance, LayerMask mask, TriggerMode triggers) {
    const Ray ray(origin, direction);
    if (!CanCast(ray, max_distance)) return {};

    const QueryFilter filter(mask, triggers);
    std::vector<RayHit> hits;
    ColliderIndex& index = Engine::State<Physics>().Colliders();
    // The limit stays fixed here, unlike in NearestHit, because hits behind the nearest one count
    // too. A terrain still adds one hit at most, as IntersectRay answers only its nearest.
    index.VisitAlong({origin, Vec3::Zero()}, ray.Direction, max_distance, [&](Collider& collider) {
        if (!filter.Accepts(collider)) return;
        const auto at = IntersectRay(ColliderIndex::ShapeOf(collider), ray, max_distance);
        if (at) hits.push_back(ToRayHit(collider, *at));
    });
    std::ranges::sort(hits, IsEarlierHit);
    return hits;
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask mask, TriggerMode triggers) {
    // The distance between the ends is the limit, so nothing beyond `to` is found.
    return Raycast(from, to - from, Distance(from, to), mask, triggers);
}

std::optional<RayHit> SphereCast(Vec3 center, float radius, Vec3 direction, float max_distance, LayerMask mask,
                                 TriggerMode triggers) {
    // A sphere is a capsule whose two cap centres coincide.
    return CapsuleCast(center, center, radius, direction, max_distance, mask, triggers);
}

std::optional<RayHit> CapsuleCast(Vec3 start, Vec3 end, float radius, Vec3 direction, float max_distance,
                                  LayerMask mask, TriggerMode triggers) {
    const CapsuleShape capsule{start, end, radius};
    const Ray path(start, direction);
    // The path checks only `start`, the direction and the distance; a bad `end` or radius is
    // caught by IsSound.
    if (!CanCast(path, max_distance) || !IsSound(capsule)) return std::nullopt;
    // The index gets the capsule's whole bounds, so it can also propose colliders that the path of
    // its centre would miss.
    return NearestHit(BoundsOf(capsule), path.Direction, max_distance, {mask, triggers},
                      [&](const AnyShape& shape, float reach) {
                          return Sweep(shape, capsule, path.Direction, reach, StartInside::Miss);
                      });
}

ColliderList OverlapSphere(Vec3 center, float radius, LayerMask mask, TriggerMode triggers) {
    return OverlapCapsule(center, center, radius, mask, triggers);
}

ColliderList OverlapBox(Vec3 center, Vec3 half_size, Quat rotation, LayerMask mask, TriggerMode triggers) {
    // IsSound sees the box only after the rotation has been normalised, so the raw rotation is
    // checked first. Centre and size are left to IsSound.
    if (!IsFinite(rotation)) return {};
    return CollidersOverlapping(BoxShape{center, rotation.Normalized(), half_size}, {mask, triggers});
}

ColliderList OverlapCapsule(Vec3 start, Vec3 end, float radius, LayerMask mask, TriggerMode triggers) {
    return CollidersOverlapping(CapsuleShape{start, end, radius}, {mask, triggers});
}

}  // namespace platform
