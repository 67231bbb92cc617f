#include "game/play/register_types.h"

#include "game/play/weapon_stats.h"
#include "platform/scene/type_registry.h"

void RegisterPlayTypes(platform::TypeRegistry& registry) { registry.Add<WeaponStats>(); }
