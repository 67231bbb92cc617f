#include "game/meta/register_types.h"

#include "game/meta/get_last_inventory.h"
#include "platform/scene/type_registry.h"

void RegisterMetaTypes(platform::TypeRegistry& registry) { registry.Add<GetLastInventory>(); }
