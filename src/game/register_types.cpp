#include "game/register_types.h"

void RegisterGameTypes([[maybe_unused]] platform::TypeRegistry& registry) {}
