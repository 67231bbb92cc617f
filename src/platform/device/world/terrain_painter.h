/*
 * Keeps ready-built ground meshes for each terrain's data between frames, and rebuilds them when
 * the data's revision or number of layers changes.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/device/world/surface_painter.h"

namespace platform {

class TerrainData;
class TextureCache;

/// Draws the ground of the scene's terrains, one painted layer over another.
class TerrainPainter {
public:
    explicit TerrainPainter(TextureCache& textures) : m_Textures(textures) {}

    void Draw(const View& view, SurfacePainter& painter);

private:
    struct Coat {
        GpuMesh Ground;
        GLuint Picture;
    };

    struct Built {
        int Revision = 0;
        std::vector<Coat> Coats;
    };

    const std::vector<Coat>& CoatsOf(const std::shared_ptr<TerrainData>& data);
    std::vector<Coat> BuildCoats(const TerrainData& data);

    TextureCache& m_Textures;
    // The weak keys don't keep terrain data alive, and ordering by owner stays valid after a key
    // expires.
    std::map<std::weak_ptr<TerrainData>, Built, std::owner_less<>> m_Built;
};

}  // namespace platform
