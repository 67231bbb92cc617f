#pragma once

namespace platform {
class TypeRegistry;
}

/// Makes the game's scripts and the shooter kit known to scene data.
void RegisterGameTypes(platform::TypeRegistry& registry);
