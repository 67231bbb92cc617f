/*
 * Declares the call that makes the animation components known to a TypeRegistry.
 */
#pragma once

namespace platform {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace platform
