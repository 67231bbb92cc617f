#pragma once

namespace platform {

class TypeRegistry;

/// The canvas elements, the widgets and the touch controls.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace platform
