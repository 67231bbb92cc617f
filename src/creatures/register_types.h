#pragma once

namespace platform {
class TypeRegistry;
}

namespace Vorn::Creatures {

/// Makes the creature components known to scene data.
void RegisterTypes(platform::TypeRegistry& registry);

}  // namespace Vorn::Creatures
