#include "world/register_types.h"

namespace Vorn::World {

void RegisterTypes([[maybe_unused]] platform::TypeRegistry& registry) {}

}  // namespace Vorn::World
