/*
 * Declares the single call that registers the game's component types.
 */
#pragma once

namespace platform {
class TypeRegistry;
}

void RegisterPlayTypes(platform::TypeRegistry& registry);
