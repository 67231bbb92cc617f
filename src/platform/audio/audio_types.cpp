/*
 * Adds the audio component to the type registry that the caller passes in.
 */
#include "platform/audio/audio_types.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/type_registry.h"

namespace platform {

void RegisterAudioTypes(TypeRegistry& registry) { registry.Add<AudioSource>(); }

}  // namespace platform
