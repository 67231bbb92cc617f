/*
 * Declares the function that adds service types to a registry.
 */
#pragma once

namespace platform {

class TypeRegistry;

void RegisterServiceTypes(TypeRegistry& registry);

}  // namespace platform
