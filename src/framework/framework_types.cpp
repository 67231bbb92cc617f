#include "framework/framework_types.h"

#include "framework/components/world_entity.h"
#include "framework/components/world_entity_debug.h"
#include "framework/components/world_register.h"
#include "platform/scene/type_registry.h"

namespace Vorn::World {

void RegisterFrameworkTypes(platform::TypeRegistry& registry) {
    registry.Add<VornWorldBehaviour, VornWorldAttribute, VornWorldObject, VornWorldEntity, VornWorldEntityDebug,
                 VornWorldRegister>();
}

}  // namespace Vorn::World
