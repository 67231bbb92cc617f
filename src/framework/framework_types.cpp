/*
 * Adds the framework's types to a type registry in three groups: the core world components, the
 * demo components and the integration types. The types are passed as template arguments, so no
 * instance is needed here.
 */
#include "framework/framework_types.h"

#include "framework/components/world_entity.h"
#include "framework/components/world_entity_debug.h"
#include "framework/components/world_register.h"
#include "framework/demo/camera_orbit.h"
#include "framework/demo/camera_switch.h"
#include "framework/demo/labels.h"
#include "framework/demo/player_controller.h"
#include "framework/integration/adapters.h"
#include "platform/scene/type_registry.h"

namespace Vorn::World {

void RegisterFrameworkTypes(platform::TypeRegistry& registry) {
    registry.Add<VornWorldBehaviour, VornWorldAttribute, VornWorldObject, VornWorldEntity, VornWorldEntityDebug,
                 VornWorldRegister>();
    registry.Add<VornWorldPlayerController, VornSmoothCameraOrbit, VornWorldLabel, VornObjectLabel,
                 Shared::VornCameraSwitch>();
    // The adapters, the spawner and the view add no members to their bases, yet each is registered
    // as a type of its own.
    registry.Add<Integration::VornWorldDamageAdapter, Integration::VornWorldPathfindingAdapter,
                 Integration::VornWorldEnvironmentAdapter, Integration::VornWorldNetworkSpawner,
                 Integration::VornWorldNetworkView, Integration::VornWorldNetworkManager,
                 Integration::VornWorldNetworkChat>();
}

}  // namespace Vorn::World
