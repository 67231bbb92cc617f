/*
 * Declares the call that registers render components, with the registry merely forward declared.
 */
#pragma once

namespace platform {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace platform
