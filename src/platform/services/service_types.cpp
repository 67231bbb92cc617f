/*
 * Adds SettingsKeeper to the given registry, the only type that is registered here.
 */
#include "platform/services/service_types.h"

#include "platform/scene/type_registry.h"
#include "platform/services/storage/settings_keeper.h"

namespace platform {

void RegisterServiceTypes(TypeRegistry& registry) { registry.Add<SettingsKeeper>(); }

}  // namespace platform
