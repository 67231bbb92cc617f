/*
 * Draws instanced meshes with sun and ambient light worked out at each vertex, and lamps and fog
 * at each pixel. SetView loads a camera's values into all four shader variants and prepares its
 * lamps; it has to run before the Draw calls for that camera. Draw then picks the variant by
 * texture and lamps, uploads the instances and issues one call. The attribute locations, the float
 * counts given to DeclareAttributes and the layout of SurfaceInstance must change together.
 */
#include "platform/device/world/surface_painter.h"

#include <string>

#include "platform/render/atmosphere.h"
#include "platform/render/light.h"
#include "platform/scene/transform.h"

namespace platform {
namespace {

constexpr GLuint kWeightLocation = 3;
// Instance data fills locations 4 to 9, as the mat3 takes three of them, 5 to 7.
constexpr GLuint kInstanceLocation = 4;

// Normals go through the cofactors of the edges, which keeps them upright under uneven scale and
// works even when one edge has no length, where an inverse would not exist. Unwrapped measures the
// instance in world units, so tiles keep their size however it is stretched: 2 repeats per unit on
// a wall 3 units wide give 6 tiles.
constexpr std::string_view kSurfaceVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in float weight;
layout(location = 4) in vec3 centre;
layout(location = 5) in mat3 edges;
layout(location = 8) in vec4 diffuse;
layout(location = 9) in vec4 emission_and_repeats;

uniform mat4 world_to_clip;
uniform vec3 eye, to_sun;
uniform vec4 sun_light, ambient_sky, ambient_ground;
uniform bool is_round;

out vec3 from_eye, world_normal, lamp_response;
out vec4 colour;
out vec3 uv_and_weight;

vec2 Unwrapped() {
    vec3 size = vec3(length(edges[0]), length(edges[1]), length(edges[2]));
    vec3 at = (position + 0.5) * size;
    vec3 facing = abs(normal);
    if (facing.y > (is_round ? 0.999 : 0.5)) return vec2(at.x, -at.z);
    if (is_round) return vec2(uv.x * 3.1416 * size.x, -at.y);
    return vec2(facing.x > facing.z ? at.z : at.x, -at.y);
}

void main() {
    vec3 world = centre + edges * position;
    mat3 cofactors = mat3(cross(edges[1], edges[2]), cross(edges[2], edges[0]), cross(edges[0], edges[1]));
    vec3 facing = cofactors * normal;
    world_normal = facing / max(length(facing), 1e-18);
    from_eye = world - eye;

    // The slant keeps the four walls of a box apart where no other light falls.
    vec3 ambient = mix(ambient_ground.rgb, ambient_sky.rgb, dot(world_normal, vec3(0.1, 0.5, -0.2)) + 0.5);
    vec3 light = ambient + sun_light.rgb * max(dot(world_normal, to_sun), 0.0);
    colour = vec4(diffuse.rgb * light + emission_and_repeats.rgb, diffuse.a);
    lamp_response = diffuse.rgb;

    float repeats = emission_and_repeats.a;
    uv_and_weight = vec3(TEXTURED && repeats > 0.0 ? Unwrapped() * repeats : uv, weight);
    gl_Position = world_to_clip * vec4(world, 1.0);
})";

// Lamp falloff is (1 - d²/r²)², so 0.5625 at half the range and 0 at its end. Fog is scaled by the
// pixel's alpha because colours are premultiplied; a density of 0 leaves the pixel as it was. The
// weight comes after the fog, so layers whose weights sum to 1 add up to one correctly fogged
// surface. Weights count only in textured variants.
constexpr std::string_view kSurfaceFragmentShader = R"(
uniform sampler2D picture;
uniform vec4 fog;                      // alpha: the density
uniform int lamp_count;
uniform vec4 lamp_places[MOST_LAMPS];  // from the eye; w: one over the range
uniform vec4 lamp_axes[MOST_LAMPS];    // with w, gives 0 at a cone's edge and 1 well inside it
uniform vec4 lamp_colours[MOST_LAMPS];

in vec3 from_eye, world_normal, lamp_response;
in vec4 colour;
in vec3 uv_and_weight;
out vec4 pixel;

vec3 LampLight() {
    vec3 light = vec3(0.0);
    for (int i = 0; i < lamp_count; ++i) {
        vec3 to_lamp = (lamp_places[i].xyz - from_eye) * lamp_places[i].w;
        float squared = dot(to_lamp, to_lamp) + 1e-8;
        to_lamp *= inversesqrt(squared);
        float falloff = max(1.0 - squared, 0.0);
        float cone = clamp(dot(to_lamp, lamp_axes[i].xyz) + lamp_axes[i].w, 0.0, 1.0);
        float facing = max(dot(world_normal, to_lamp) * 0.8 + 0.2, 0.0);
        light += lamp_colours[i].rgb * (falloff * falloff * cone * facing);
    }
    return light;
}

void main() {
    pixel = colour;
    if (LAMPS) pixel.rgb += lamp_response * LampLight();
    if (TEXTURED) pixel *= texture(picture, uv_and_weight.xy);
    pixel.rgb = mix(fog.rgb * pixel.a, pixel.rgb, exp(-dot(from_eye, from_eye) * fog.a * fog.a));
    if (TEXTURED) pixel *= uv_and_weight.z;
})";

GlProgram BuildSurfaceProgram(bool is_textured, bool uses_lamps) {
    const auto define = [](const std::string& name, bool on) {
        return "#define " + name + (on ? " true\n" : " false\n");
    };
    // The switches become constant conditions in the source, and the array size comes from the
    // View, so the shader's lamp arrays match those SetLamps fills.
    const std::string defines = define("TEXTURED", is_textured) + define("LAMPS", uses_lamps) + "#define MOST_LAMPS " +
                                std::to_string(View::kMostLamps) + "\n";
    return {defines + std::string(kSurfaceVertexShader), defines + std::string(kSurfaceFragmentShader)};
}

Vec4 WithW(Vec3 v, float w) { return {v.x, v.y, v.z, w}; }

Vec4 ConeOf(const Light& lamp) {
    constexpr float kSoftShare = 0.6f;
    // A zero axis with w at 1 makes the shader's cone term 1 in every direction.
    if (lamp.Kind != LightType::Spot) return {0, 0, 0, 1};
    // SpotAngle is the full angle, hence the half. At 0 the edge would be 1 and the division below
    // would be by zero; the clamp prevents that.
    const float edge = std::cos(Clamp(lamp.SpotAngle, 1, 179) * kDegToRad / 2);
    // The shader computes (cosine - edge) / ((1 - edge) * 0.6) and clamps it. For a 90 degree spot
    // the edge is 0.707, so light starts at 45 degrees off the axis and is full from a cosine of
    // 0.883, about 28 degrees.
    return WithW(-lamp.GetTransform().Forward(), -edge) * (1 / ((1 - edge) * kSoftShare));
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh, bool is_round, std::span<const float> weights)
    : m_IndexCount(static_cast<GLsizei>(mesh.Indices.size())), m_IsRound(is_round) {
    // The layout is bound first because it records the index buffer and the attribute pointers
    // that follow.
    glBindVertexArray(m_Layout.Id());
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices, mesh.Indices, GL_STATIC_DRAW);
    FillBuffer(GL_ARRAY_BUFFER, m_Vertices, mesh.Vertices, GL_STATIC_DRAW);
    // Position, normal and texture coordinates. Attributes refer to the array buffer bound at the
    // time, so this must come before the weights are filled.
    DeclareAttributes(0, {3, 3, 2});
    // Without an array at the weight location, the shader reads the constant that Draw sets.
    if (weights.empty()) return;
    FillBuffer(GL_ARRAY_BUFFER, m_Weights, weights, GL_STATIC_DRAW);
    DeclareAttributes(kWeightLocation, {1});
}

// The order must match the index in Draw: 2 for a texture plus 1 for lamps.
SurfacePainter::SurfacePainter()
    : m_Programs{BuildSurfaceProgram(false, false), BuildSurfaceProgram(false, true), BuildSurfaceProgram(true, false),
                 BuildSurfaceProgram(true, true)} {}

void SurfacePainter::SetView(const View& view) {
    // Uniforms belong to a program, so each variant needs its own copy.
    for (const GlProgram& program : m_Programs) {
        program.Use();
        program.Set("world_to_clip", view.WorldToClip);
        program.Set("eye", view.Position);
        program.Set("to_sun", view.ToSun);
        program.Set("sun_light", view.SunLight);
        program.Set("ambient_sky", view.Air.AmbientSky);
        program.Set("ambient_ground", view.Air.AmbientGround);
        // Density 0 is how fog is switched off.
        program.Set("fog", view.Air.FogColor.WithAlpha(view.Air.FogEnabled ? view.Air.FogDensity : 0));
    }
    m_Lamps.clear();
    // The view's order is kept, so bit i of a LampSet means m_Lamps[i]. Places are relative to the
    // eye, like from_eye in the shader, and View admits only ranges above 0, so the division
    // holds.
    for (const Light* lamp : view.Lamps) {
        m_Lamps.push_back({WithW(lamp->GetTransform().Position() - view.Position, 1 / lamp->Range), ConeOf(*lamp),
                           Vec4(lamp->Tint.r, lamp->Tint.g, lamp->Tint.b, 0) * lamp->Intensity});
    }
}

// Packs the chosen lamps at the front: a set of binary 101 sends lamps 0 and 2 with a count of 2.
// The shader reads no further than the count. The arrays can't overflow, since View cuts its list
// to kMostLamps.
void SurfacePainter::SetLamps(const GlProgram& program, LampSet lamps) const {
    std::array<Vec4, View::kMostLamps> places, axes, colours;
    int count = 0;
    for (std::size_t i = 0; i < m_Lamps.size(); ++i) {
        if (!(lamps & (1u << i))) continue;
        places[count] = m_Lamps[i].Place;
        axes[count] = m_Lamps[i].Axis;
        colours[count++] = m_Lamps[i].Colour;
    }
    program.Set("lamp_count", count);
    program.Set("lamp_places", places);
    program.Set("lamp_axes", axes);
    program.Set("lamp_colours", colours);
}

void SurfacePainter::Draw(const GpuMesh& mesh, GLuint texture, LampSet lamps,
                          std::span<const SurfaceInstance> instances) {
    const GlProgram& program = m_Programs[(texture ? 2 : 0) + (lamps ? 1 : 0)];
    program.Use();
    if (lamps) SetLamps(program, lamps);
    program.Set("is_round", mesh.m_IsRound ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(mesh.m_Layout.Id());
    // Applies to meshes without weights; those with a weight buffer read that instead.
    glVertexAttrib1f(kWeightLocation, 1);
    FillBuffer(GL_ARRAY_BUFFER, m_Instances, instances);
    // Location, three edges, diffuse, then emission with repeats: 20 floats for each copy. The
    // pointers are set on every call because they live in the mesh's own layout, while the
    // instance buffer is shared by all meshes.
    DeclareAttributes(kInstanceLocation, {3, 3, 3, 3, 4, 4}, 1);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.m_IndexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
}

}  // namespace platform
