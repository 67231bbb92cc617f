/*
 * Fills the registry with the platform's own types, one subsystem after another, and then adds
 * `StateMachine` directly.
 */
#include "platform/register_types.h"

#include "platform/animation/animation_types.h"
#include "platform/audio/audio_types.h"
#include "platform/machines/state_machine.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/render_types.h"
#include "platform/scene/type_registry.h"
#include "platform/services/service_types.h"
#include "platform/ui/ui_types.h"

namespace platform {

void RegisterTypes(TypeRegistry& registry) {
    RegisterAnimationTypes(registry);
    RegisterAudioTypes(registry);
    RegisterNavigationTypes(registry);
    RegisterPhysicsTypes(registry);
    RegisterRenderTypes(registry);
    RegisterServiceTypes(registry);
    RegisterUiTypes(registry);
    registry.Add<StateMachine>();
    // Called last, when the type itself and those of the subsystems are already in the registry.
    registry.PutFirst<StateMachine>();
}

}  // namespace platform
