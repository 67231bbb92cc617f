#pragma once

#include "framework/enum_types.h"
#include "platform/physics/queries.h"

namespace Vorn::World {

/// The front of the world register. In a scene without one it answers neutral values and does the work with plain
/// engine calls.
class WorldManager {
public:
    static SceneObject* LocalPlayer();
    static void SetLocalPlayer(SceneObject* player);

    static GroundCheckType GroundCheck();
    static WaterCheckType WaterCheck();
    static ObstacleCheckType ObstacleCheck();
    /// `UseGlobal` without a register.
    static platform::TriggerMode TriggerInteraction();

    // Null without a register.
    static LayerObject* GroundLayer();
    static LayerObject* WaterLayer();
    static LayerObject* ObstacleLayer();

    // The layers of a default ray without a register.
    static platform::LayerMask GroundLayerMask();
    static platform::LayerMask WaterLayerMask();
    static platform::LayerMask ObstacleLayerMask();
    static platform::LayerMask OverlapPreventionLayerMask();

    static void Register(SceneObject* object);
    static void Deregister(SceneObject* object);

    // Both raise the position by the `BaseOffset` of the template's entity. Only `Spawn` may reuse a parked object.
    static SceneObject* Spawn(SceneObject* reference, const Vec3& position, const Quat& rotation);
    static SceneObject* Instantiate(SceneObject* reference, const Vec3& position, const Quat& rotation);

    /// Parks or destroys, as the register decides.
    static void Remove(SceneObject* object);
    /// At the end of the frame, or at once outside a running game. The register is not asked.
    static void Destroy(SceneObject* object);
    /// Does nothing outside a running game.
    static void Destroy(SceneObject* object, float delay);

    // Without a register these change only parent and pose, and always answer true.
    static bool AttachToTransform(SceneObject* object, Transform* parent, bool use_transform_position = true);
    static bool DetachFromTransform(SceneObject* object);

    static Color GetDebugDefaultColor(const SceneObject* object);

    /// `offset` is how far the position is meant to be above the ground.
    static float GetGroundLevel(const Vec3& position, float offset = 0);
    /// Stands the transform `offset` above the ground. All its colliders are enabled afterwards.
    static void SetGroundLevel(Transform* transform, float offset = 0);
};

}  // namespace Vorn::World
