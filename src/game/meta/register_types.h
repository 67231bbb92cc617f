/*
 * Declares the function that adds the meta game's component types to a registry.
 */
#pragma once

namespace platform {
class TypeRegistry;
}

void RegisterMetaTypes(platform::TypeRegistry& registry);
