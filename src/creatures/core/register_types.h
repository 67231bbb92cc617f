/*
 * Declares the call that registers the core creature component types.
 */
#pragma once

namespace platform {
class TypeRegistry;
}

namespace Vorn::Creatures {

void RegisterCoreTypes(platform::TypeRegistry& registry);

}  // namespace Vorn::Creatures
