/*
 * Declares the one call that adds the kit's types to a registry.
 */
#pragma once

namespace platform {
class TypeRegistry;
}

void RegisterKitTypes(platform::TypeRegistry& registry);
