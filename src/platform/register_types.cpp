#include "platform/register_types.h"

#include "platform/services/register_types.h"

namespace platform {

void RegisterTypes(TypeRegistry& registry) { RegisterServiceTypes(registry); }

}  // namespace platform
