#include "world/register_types.h"

#include "framework/framework_types.h"

namespace Vorn::World {

void RegisterTypes(platform::TypeRegistry& registry) { RegisterFrameworkTypes(registry); }

}  // namespace Vorn::World
