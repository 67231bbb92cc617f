/*
 * Registers the component types of the render module in one call.
 */
#include "platform/render/render_types.h"

#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/camera_effects.h"
#include "platform/render/light.h"
#include "platform/render/renderers/line_renderer.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/renderers/particle_system.h"
#include "platform/scene/type_registry.h"

namespace platform {

// A new render component needs its header and an entry here. Systems such as Gizmos are not
// listed, since they are reached through Engine::State.
void RegisterRenderTypes(TypeRegistry& registry) {
    registry.Add<Atmosphere, Camera, FlashColorFilter, Light, LineRenderer, MeshRenderer, ParticleSystem, RainbowFilter,
                 SwirlFilter>();
}

}  // namespace platform
