#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/device/gl.h"
#include "platform/device/world/view.h"
#include "platform/render/mesh.h"

namespace platform {

/// One placed and coloured copy of a mesh, laid out as the shader reads it. Colours are premultiplied by their alpha.
struct SurfaceInstance {
    Placement Place;
    Color Diffuse;  ///< Its alpha is how much of what lies behind is covered.
    Vec3 Emission;
    float RepeatsPerUnit = 0;  ///< 0 takes the mesh's own texture coordinates.
};

/// A mesh on the graphics card.
class GpuMesh {
public:
    /// A round mesh has tiled textures wrapped around it. `weights`, one for each vertex, scale the whole colour.
    GpuMesh(const Mesh& mesh, bool is_round, std::span<const float> weights = {});

private:
    friend class SurfacePainter;

    GlVertexArray m_Layout;
    GlBuffer m_Vertices;
    GlBuffer m_Weights;
    GlBuffer m_Indices;
    GLsizei m_IndexCount;
    bool m_IsRound;
};

/// Draws lit and fogged meshes, many copies at a time.
class SurfacePainter {
public:
    SurfacePainter();

    void SetView(const View& view);
    /// A texture of 0 is none. Surfaces that need no texture or no lamps get a shader without, which a software
    /// renderer runs several times faster; there, every further lamp costs too.
    void Draw(const GpuMesh& mesh, GLuint texture, LampSet lamps, std::span<const SurfaceInstance> instances);

private:
    /// As the shader reads it.
    struct Lamp {
        Vec4 Place;
        Vec4 Axis;
        Vec4 Colour;
    };

    void SetLamps(const GlProgram& program, LampSet lamps) const;

    std::vector<Lamp> m_Lamps;  ///< The view's.
    std::array<GlProgram, 4> m_Programs;
    GlBuffer m_Instances;
};

}  // namespace platform
