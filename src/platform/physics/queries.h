#pragma once

#include <memory_resource>
#include <optional>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/math/quat.h"
#include "platform/scene/layers.h"
#include "platform/scene/ref.h"

// Every query sees the transforms and enabled flags as they are at that moment. A ray, line or sweep does not hit a
// collider that it starts inside. A zero direction, a size of zero or less and a number that is not finite hit nothing;
// only a distance may be infinite.

namespace platform {

class Collider;
class SceneObject;
class Transform;

enum class TriggerMode { UseGlobal, Ignore, Hit };

/// Its storage is the engine's and is used again, so that a query in every frame allocates nothing. For locals only.
using ColliderList = std::pmr::vector<Collider*>;

struct RayHit {
    Ref<Collider> HitCollider;
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;  ///< How far the ray or the swept shape travelled.

    /// The collider's own; null once it is destroyed.
    SceneObject* Object() const;
    Transform* GetTransform() const;
};

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float max_distance = kInfinity,
                              LayerMask mask = kDefaultRayLayers, TriggerMode triggers = TriggerMode::UseGlobal);
std::optional<RayHit> Raycast(const Ray& ray, float max_distance = kInfinity, LayerMask mask = kDefaultRayLayers,
                              TriggerMode triggers = TriggerMode::UseGlobal);

/// Looks through the colliders of `ignored` and of its descendants.
std::optional<RayHit> RaycastPast(const SceneObject& ignored, Vec3 origin, Vec3 direction,
                                  float max_distance = kInfinity, LayerMask mask = kDefaultRayLayers,
                                  TriggerMode triggers = TriggerMode::UseGlobal);

/// Nearest first, each collider once.
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float max_distance = kInfinity,
                               LayerMask mask = kDefaultRayLayers, TriggerMode triggers = TriggerMode::UseGlobal);

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = kDefaultRayLayers,
                               TriggerMode triggers = TriggerMode::UseGlobal);

std::optional<RayHit> SphereCast(Vec3 center, float radius, Vec3 direction, float max_distance = kInfinity,
                                 LayerMask mask = kDefaultRayLayers, TriggerMode triggers = TriggerMode::UseGlobal);

/// `start` and `end` are the centres of the capsule's two caps.
std::optional<RayHit> CapsuleCast(Vec3 start, Vec3 end, float radius, Vec3 direction, float max_distance = kInfinity,
                                  LayerMask mask = kDefaultRayLayers, TriggerMode triggers = TriggerMode::UseGlobal);

// Overlaps list the oldest collider first.

ColliderList OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                           TriggerMode triggers = TriggerMode::UseGlobal);
ColliderList OverlapBox(Vec3 center, Vec3 half_size, Quat rotation = {}, LayerMask mask = kAllLayers,
                        TriggerMode triggers = TriggerMode::UseGlobal);
ColliderList OverlapCapsule(Vec3 start, Vec3 end, float radius, LayerMask mask = kAllLayers,
                            TriggerMode triggers = TriggerMode::UseGlobal);

}  // namespace platform
