/*
 * Paints over a whole viewport in two passes: a sky coloured from the ray through each pixel, and
 * a filter pass that redraws the finished picture. Both use the same vertex shader and end in
 * CoverViewport, which draws with whatever program is current, so each pass selects its program
 * and sets its uniforms first. ApplyFilters copies the framebuffer, so it changes only what was
 * drawn before it.
 */
#include "platform/device/world/screen_effects.h"

#include "platform/device/world/view.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera_effects.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), one triangle that contains the whole
// clip square. Depth equals w, the far plane, so under a depth test nearer surfaces hide it.
constexpr std::string_view kCoverShader = R"(
out vec2 clip;

void main() {
    clip = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(clip, 1.0, 1.0);
})";

// off_sun is one minus the cosine of the angle to the sun: the disc is full up to 0.0008, gone at
// 0.001, and a weak glow goes on beyond it. Haze is strongest at and below the horizon and ends
// where direction.y reaches 0.25.
constexpr std::string_view kSkyShader = R"(
uniform vec3 forward, right, up, to_sun;
uniform vec4 zenith, horizon, disc, haze;
in vec2 clip;
out vec4 pixel;

void main() {
    vec3 direction = normalize(forward + right * clip.x + up * clip.y);
    vec3 colour = mix(horizon.rgb, zenith.rgb, smoothstep(0.0, 0.6, direction.y));
    float off_sun = 1.0 - dot(direction, to_sun);
    colour += disc.rgb * (1.0 - smoothstep(0.0008, 0.001, off_sun) + 0.3 / (1.0 + off_sun * 120.0));
    pixel = vec4(mix(colour, haze.rgb, haze.a * (1.0 - smoothstep(0.0, 0.25, direction.y))), 1.0);
})";

// The radius is 1 in the corners. With swirl, rainbow and the flash's alpha at 0 each term drops
// out and the picture passes unchanged, so one program serves every combination.
constexpr std::string_view kFilterShader = R"(
uniform sampler2D picture;
uniform float time, swirl, hole, rainbow;
uniform vec4 flash;
in vec2 clip;
out vec4 pixel;

void main() {
    float radius = length(clip) * 0.7071;
    float outside = swirl * smoothstep(hole * 0.6, hole + 0.45, radius);
    float twist = outside * outside * (0.25 + 0.05 * sin(time * 3.0));
    vec2 source = mat2(cos(twist), sin(twist), -sin(twist), cos(twist)) * clip * (1.0 - 0.2 * outside);
    vec3 colour = texture(picture, source * 0.5 + 0.5).rgb * (1.0 - 0.6 * outside);

    vec3 band = 0.5 + 0.5 * cos(radius * 7.0 - time * 4.0 + vec3(0.0, 2.1, 4.2));
    colour = mix(colour, colour * band * 1.6 + band * 0.15, rainbow * radius * 0.7);
    colour += flash.rgb * flash.a * radius * radius * (0.3 + 0.15 * sin(time * 9.0));
    pixel = vec4(colour, 1.0);
})";

template <class Filter>
const Filter* EnabledFilter(const Camera& camera) {
    // A missing filter and a disabled one both give null, so callers test one pointer.
    const Filter* filter = camera.Object().GetComponent<Filter>();
    return filter && filter->IsEnabled() ? filter : nullptr;
}

}  // namespace

ScreenEffects::ScreenEffects() : m_Sky(kCoverShader, kSkyShader), m_Filters(kCoverShader, kFilterShader) {
    FillTexture(m_Copy, 1, 1, nullptr);
}

void ScreenEffects::DrawSky(const Sky& sky, const View& view) {
    m_Sky.Use();
    // The three vectors are all in pixels, so their sum is the ray through a pixel. With a focal
    // length of 500 and a width of 1000, the right edge lies 45 degrees off the axis.
    m_Sky.Set("forward", view.Rotation * Vec3(0, 0, view.FocalLength));
    m_Sky.Set("right", view.Rotation * Vec3(view.Pixels.x / 2, 0, 0));
    m_Sky.Set("up", view.Rotation * Vec3(0, view.Pixels.y / 2, 0));
    m_Sky.Set("to_sun", view.ToSun);
    m_Sky.Set("zenith", sky.Zenith);
    m_Sky.Set("horizon", sky.Horizon);
    m_Sky.Set("disc", sky.Disc);
    m_Sky.Set("haze", view.Air.FogColor.WithAlpha(view.Air.FogEnabled ? 1 : 0));
    CoverViewport();
}

void ScreenEffects::ApplyFilters(const Camera& camera) {
    const auto* swirl = EnabledFilter<SwirlFilter>(camera);
    const auto* rainbow = EnabledFilter<RainbowFilter>(camera);
    const auto* flash = EnabledFilter<FlashColorFilter>(camera);
    if (!swirl && !rainbow && !flash) return;

    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    glBindTexture(GL_TEXTURE_2D, m_Copy.Id());
    // A copy is needed because a draw can't sample the picture it is writing. It is resized to the
    // viewport, so coordinates 0 to 1 span exactly this camera's part.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, viewport[0], viewport[1], viewport[2], viewport[3], 0);

    m_Filters.Use();
    m_Filters.Set("time", RealTime());
    m_Filters.Set("swirl", swirl ? 1.0f : 0.0f);
    // Clamping at 0 keeps the shader's lower smoothstep edge, hole * 0.6, below its upper one,
    // hole + 0.45.
    m_Filters.Set("hole", swirl ? std::max(swirl->HoleSize, 0.0f) : 1.0f);
    m_Filters.Set("rainbow", rainbow ? 1.0f : 0.0f);
    m_Filters.Set("flash", flash ? flash->Tint : Color::Clear());
    CoverViewport();
}

void ScreenEffects::CoverViewport() {
    // Culling stays off afterwards; a later pass that wants it must enable it again.
    glDisable(GL_CULL_FACE);
    // No attribute is read, but a core profile still needs a vertex array bound to draw.
    glBindVertexArray(m_NoVertices.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace platform
