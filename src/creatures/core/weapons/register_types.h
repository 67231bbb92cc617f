/*
 * Declares the call that adds the weapon types to a registry.
 */
#pragma once

namespace platform {
class TypeRegistry;
}

namespace Vorn::Creatures {

void RegisterWeaponTypes(platform::TypeRegistry& registry);

}  // namespace Vorn::Creatures
