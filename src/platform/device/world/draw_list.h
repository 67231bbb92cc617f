#pragma once

#include <compare>
#include <vector>

#include "platform/device/world/surface_painter.h"
#include "platform/render/gizmos.h"
#include "platform/render/material.h"

namespace platform {

class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class TextureCache;

/// Turns what a camera sees into primitives: particles, lines and gizmo lines become quads that face it.
class DrawList {
public:
    explicit DrawList(TextureCache& textures);

    /// Replaces the list with the scene's renderers.
    void Collect(const View& view);
    void AddGizmos(const View& view);

    /// By batch, and within one from near to far.
    void DrawOpaque(SurfacePainter& painter);
    /// From far to near.
    void DrawBlended(SurfacePainter& painter);

private:
    /// What primitives must share to be drawn in one call.
    struct Batch {
        LampSet Lamps = 0;
        GLuint Picture = 0;
        Shape Form = Shape::Quad;
        MeshDetail Detail = MeshDetail::Fine;
        bool DepthTest = true;

        auto operator<=>(const Batch&) const = default;
    };

    struct Entry {
        Batch Group;
        float Distance = 0;
        std::size_t Instance = 0;
    };

    void AddMesh(const MeshRenderer& renderer, const View& view);
    void AddParticles(const ParticleSystem& system, const View& view);
    void AddLine(const LineRenderer& line, const View& view);
    void AddGizmo(const Gizmos::Item& gizmo, const View& view);
    void AddRibbon(Vec3 from, Vec3 to, float width, Color color, Shader shader, const View& view,
                   bool depth_test = true);
    void Add(std::vector<Entry>& entries, const Batch& batch, float distance, const SurfaceInstance& instance);

    const Material& MaterialOf(const Renderer& renderer) const;
    GLuint PictureOf(const Material& material);
    void Draw(const std::vector<Entry>& entries, SurfacePainter& painter);

    TextureCache& m_Textures;
    Material m_Plain;
    GlTexture m_SoftDot;
    std::vector<GpuMesh> m_Meshes;  ///< Each shape's fine one, then its coarse one.
    std::vector<SurfaceInstance> m_Instances;
    std::vector<SurfaceInstance> m_Run;
    std::vector<Entry> m_Opaque;
    std::vector<Entry> m_Blended;
};

}  // namespace platform
