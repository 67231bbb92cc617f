#pragma once

namespace platform {

class TypeRegistry;

/// Makes the platform's components and assets known to scene data.
void RegisterTypes(TypeRegistry& registry);

}  // namespace platform
