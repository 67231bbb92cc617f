/*
 * Passes the registration of creature types on to the core part.
 */
#include "creatures/register_types.h"

#include "creatures/core/register_types.h"

namespace Vorn::Creatures {

void RegisterTypes(platform::TypeRegistry& registry) { RegisterCoreTypes(registry); }

}  // namespace Vorn::Creatures
