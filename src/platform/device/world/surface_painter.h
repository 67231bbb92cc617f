#pragma once

#include <array>
#include <span>

#include "platform/device/gl.h"
#include "platform/render/mesh.h"

namespace platform {

struct View;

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
    /// renderer runs several times faster.
    void Draw(const GpuMesh& mesh, GLuint texture, bool uses_lamps, std::span<const SurfaceInstance> instances);

private:
    std::array<GlProgram, 4> m_Programs;
    GlBuffer m_Instances;
};

}  // namespace platform
