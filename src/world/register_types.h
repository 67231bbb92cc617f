#pragma once

namespace platform {
class TypeRegistry;
}

namespace Vorn::World {

/// Makes the components of the framework and the world known to scene data.
void RegisterTypes(platform::TypeRegistry& registry);

}  // namespace Vorn::World
