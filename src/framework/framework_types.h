/*
 * Lets callers register the framework's types with only a forward-declared registry.
 */
#pragma once

namespace platform {
class TypeRegistry;
}

namespace Vorn::World {

void RegisterFrameworkTypes(platform::TypeRegistry& registry);

}  // namespace Vorn::World
