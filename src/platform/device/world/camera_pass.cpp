/*
 * Runs the stages of one camera's picture in a fixed order: clear, opaque surfaces, terrain, sky,
 * blended surfaces, screen filters. The Begin functions switch the GL state between stages, each
 * building on the state left by the one before. The view made at the start is shared by the stages
 * that draw the world.
 */
#include "platform/device/world/camera_pass.h"

#include "platform/device/world/view.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

void ClearViewport(const Camera& camera) {
    const Rect area = camera.PixelRect();
    glViewport(RoundToInt(area.X), RoundToInt(area.Y), RoundToInt(area.Width), RoundToInt(area.Height));
    if (camera.Clear == ClearFlags::Nothing) return;

    // The viewport does not limit glClear, so the scissor keeps it off the other cameras' areas.
    glScissor(RoundToInt(area.X), RoundToInt(area.Y), RoundToInt(area.Width), RoundToInt(area.Height));
    glEnable(GL_SCISSOR_TEST);
    glClearColor(camera.BackgroundColor.r, camera.BackgroundColor.g, camera.BackgroundColor.b, 1);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.Clear == ClearFlags::DepthOnly ? 0 : GL_COLOR_BUFFER_BIT));
    glDisable(GL_SCISSOR_TEST);
}

void BeginOpaque() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CW);
    glActiveTexture(GL_TEXTURE0);
}

void BeginBlended() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still tested against the opaque depth but do not hide one another.
    glDepthMask(GL_FALSE);
}

void BeginFlat() {
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

}  // namespace

void CameraPass::Draw(const Camera& camera) {
    if (camera.PixelRect().Width < 1 || camera.PixelRect().Height < 1) return;
    const Atmosphere* atmosphere = FindComponent<Atmosphere>();
    const View view(camera, atmosphere ? *atmosphere : m_DefaultAtmosphere);
    m_List.Collect(view);
    if (&camera == Camera::Main()) m_List.AddGizmos(view);
    m_Surfaces.SetView(view);

    // This must come before the clear: glClear skips the depth buffer while depth writes are off,
    // as BeginBlended leaves them.
    BeginOpaque();
    ClearViewport(camera);
    m_List.DrawOpaque(m_Surfaces);
    m_Terrain.Draw(view, m_Surfaces);
    if (camera.Clear == ClearFlags::Skybox && view.Air.Skybox) m_Effects.DrawSky(*view.Air.Skybox, view);

    BeginBlended();
    m_List.DrawBlended(m_Surfaces);

    BeginFlat();
    m_Effects.ApplyFilters(camera);
}

}  // namespace platform
