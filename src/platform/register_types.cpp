#include "platform/register_types.h"

#include "platform/animation/animation_types.h"
#include "platform/audio/audio_types.h"
#include "platform/render/render_types.h"
#include "platform/services/register_types.h"

namespace platform {

void RegisterTypes(TypeRegistry& registry) {
    RegisterAnimationTypes(registry);
    RegisterAudioTypes(registry);
    RegisterRenderTypes(registry);
    RegisterServiceTypes(registry);
}

}  // namespace platform
