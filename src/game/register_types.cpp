/*
 * Registers the play types first, then the meta types, in one registry.
 */
#include "game/register_types.h"

#include "game/meta/register_types.h"
#include "game/play/register_types.h"

void RegisterGameTypes(platform::TypeRegistry& registry) {
    RegisterPlayTypes(registry);
    RegisterMetaTypes(registry);
}
