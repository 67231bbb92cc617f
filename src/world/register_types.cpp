/*
 * Registers the framework's component types by delegation, then adds the world's own in a single
 * call, so one call by the program covers both groups.
 */
#include "world/register_types.h"

#include "framework/framework_types.h"
#include "platform/scene/type_registry.h"
#include "world/animation/world_animator.h"
#include "world/entity/status_display.h"
#include "world/environment/environment.h"
#include "world/environment/underwater.h"

namespace Vorn::World {

void RegisterTypes(platform::TypeRegistry& registry) {
    RegisterFrameworkTypes(registry);
    registry.Add<VornWorldAnimator, VornWorldEnvironment, Environment::VornEnvironment, VornWorldCamera,
                 VornWorldEntityStatusUI>();
}

}  // namespace Vorn::World
