#include "creatures/register_types.h"

namespace Vorn::Creatures {

void RegisterTypes([[maybe_unused]] platform::TypeRegistry& registry) {}

}  // namespace Vorn::Creatures
