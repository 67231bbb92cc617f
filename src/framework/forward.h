#pragma once

// The framework's namespaces and the classes that most headers only need to name.
//
// Sub-namespaces are inline, so they see one another without qualification, and the framework's other namespaces
// see all of Vorn::World.

#include "platform/platform.h"

namespace Vorn {

namespace World {

inline namespace EnumTypes {}
inline namespace Utilities {}
inline namespace Objects {
class BehaviourEventInfo;
class LayerObject;
}  // namespace Objects

class VornWorldBehaviour;
class VornWorldEntity;
class VornWorldEnvironment;
class VornWorldRegister;
class VornWorldSingleton;

}  // namespace World

namespace Creatures {
using namespace World;
inline namespace Attributes {}
inline namespace EnumTypes {}
inline namespace Objects {}
inline namespace Utilities {}
}  // namespace Creatures

namespace Environment {
using namespace World;
inline namespace Objects {}
}  // namespace Environment

namespace Integration {
using namespace World;
inline namespace Adapter {}
inline namespace Objects {}
}  // namespace Integration

}  // namespace Vorn
