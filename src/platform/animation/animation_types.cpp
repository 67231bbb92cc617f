/*
 * Adds the animator and the clip player to the type registry in one call.
 */
#include "platform/animation/animation_types.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/type_registry.h"

namespace platform {

void RegisterAnimationTypes(TypeRegistry& registry) { registry.Add<Animator, ClipPlayer>(); }

}  // namespace platform
