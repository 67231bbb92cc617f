#pragma once

#include "platform/device/world/draw_list.h"
#include "platform/device/world/screen_effects.h"
#include "platform/device/world/terrain_painter.h"
#include "platform/render/atmosphere.h"

namespace platform {

/// Draws one camera's picture into the bound framebuffer. It sets all the GL state that it needs.
class CameraPass {
public:
    explicit CameraPass(TextureCache& textures) : m_List(textures), m_Terrain(textures) {}

    void Draw(const Camera& camera);

private:
    Atmosphere m_DefaultAtmosphere;
    SurfacePainter m_Surfaces;
    DrawList m_List;
    TerrainPainter m_Terrain;
    ScreenEffects m_Effects;
};

}  // namespace platform
