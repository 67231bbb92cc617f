/*
 * Draws each terrain as a stack of coats, one for each paint layer, that are added together. Each
 * coat carries its layer's share of the paint at every vertex, and as the shares sum to 1 the
 * result is a blend of the textures. Draw asks CoatsOf for the coats, which keeps them by terrain
 * data and calls BuildCoats when they are out of date. The first coat replaces what is behind it
 * and the others add to it, so the blend state must change between them.
 */
#include "platform/device/world/terrain_painter.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/device/texture_cache.h"
#include "platform/device/world/view.h"
#include "platform/scene/scene.h"
#include "platform/terrain/terrain.h"

namespace platform {
namespace {

constexpr int kMostCellsASide = 128;
constexpr Color kBareGround{0.36f, 0.34f, 0.26f};

/// Its texture coordinates run from 0 to 1 over the terrain.
Mesh BuildGround(const TerrainData& data) {
    // Cells along one side: a height resolution of 33 gives 32, one of 513 is cut from 512 to 128.
    const auto cells = static_cast<std::uint32_t>(std::min(data.HeightResolution() - 1, kMostCellsASide));
    Mesh ground;
    for (std::uint32_t row = 0; row <= cells; ++row) {
        for (std::uint32_t column = 0; column <= cells; ++column) {
            const Vec2 at = Vec2(column, row) / cells;
            const Vec3 position(at.x * data.Size().x, data.InterpolatedHeight(at.x, at.y), at.y * data.Size().z);
            ground.Vertices.push_back({position, data.InterpolatedNormal(at.x, at.y), at});
            // A cell is added at its last corner, once all four vertices exist.
            if (row == 0 || column == 0) continue;
            const std::uint32_t here = row * (cells + 1) + column;
            const std::uint32_t below = here - cells - 1;
            // With 2 cells a side, row 1 and column 1 make here 4 and below 1, so the triangles
            // are 0, 3, 1 and 1, 3, 4. Both wind the same way, which face culling depends on.
            ground.Indices.insert(ground.Indices.end(), {below - 1, here - 1, below, below, here - 1, here});
        }
    }
    return ground;
}

/// Unpainted ground belongs to the first layer.
float ShareOfLayer(const TerrainData& data, std::size_t layer, Vec2 at) {
    const std::vector<float> weights = data.WeightsAt(at.x, at.y);
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    if (total <= 0) return layer == 0 ? 1 : 0;
    // Weights of 1 and 3 become shares of 0.25 and 0.75. This needs a weight for every layer.
    return weights[layer] / total;
}

GpuMesh BuildLayer(Mesh ground, const TerrainData& data, std::size_t layer) {
    const Vec2 tile = data.Layers[layer].TileSize;
    std::vector<float> shares;
    for (Mesh::Vertex& vertex : ground.Vertices) {
        // Must come before the next line, which replaces the 0 to 1 coordinates that the paint is
        // looked up by.
        shares.push_back(ShareOfLayer(data, layer, vertex.Uv));
        // At 30 units along x, a tile 10 wide has repeated 3 times.
        vertex.Uv = {vertex.Position.x / tile.x, vertex.Position.z / tile.y};
    }
    // The first layer is whole, since it writes the depth.
    const std::vector<std::uint32_t> all = std::exchange(ground.Indices, {});
    for (auto triangle = all.begin(); triangle != all.end(); triangle += 3) {
        // One painted corner is enough, since the share fades across the triangle. Vertices all
        // stay, so indices and shares still line up.
        const bool is_painted = std::any_of(triangle, triangle + 3, [&](std::uint32_t i) { return shares[i] > 0; });
        if (is_painted || layer == 0) ground.Indices.insert(ground.Indices.end(), triangle, triangle + 3);
    }
    return {ground, false, shares};
}

}  // namespace

void TerrainPainter::Draw(const View& view, SurfacePainter& painter) {
    // Drops the meshes of terrain data that no longer exists.
    std::erase_if(m_Built, [](const auto& entry) { return entry.first.expired(); });
    glEnable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ONE);
    for (const Terrain* terrain : FindComponents<Terrain>()) {
        if (!terrain->IsEnabled() || !terrain->Data() || !view.Layers.Contains(terrain->Object().Layer())) continue;
        // Only the position counts; the object's rotation and scale are ignored.
        const Placement place{terrain->GetTransform().Position(), {Vec3::Right(), Vec3::Up(), Vec3::Forward()}};
        const SurfaceInstance instance{place, terrain->Data()->Layers.empty() ? kBareGround : Color::White(), {}};
        for (const Coat& coat : CoatsOf(terrain->Data())) {
            painter.Draw(coat.Ground, coat.Picture, view.AllLamps(), {&instance, 1});
            // From the second coat on, colours add to the first.
            glEnable(GL_BLEND);
        }
        // The next terrain's first coat must overwrite again.
        glDisable(GL_BLEND);
    }
}

const std::vector<TerrainPainter::Coat>& TerrainPainter::CoatsOf(const std::shared_ptr<TerrainData>& data) {
    // A new entry has no coats, and the count below is at least 1, so it gets built on first use.
    Built& built = m_Built[data];
    const bool has_all_layers = built.Coats.size() == std::max<std::size_t>(data->Layers.size(), 1);
    if (!has_all_layers || built.Revision != data->Revision()) built = {data->Revision(), BuildCoats(*data)};
    return built.Coats;
}

std::vector<TerrainPainter::Coat> TerrainPainter::BuildCoats(const TerrainData& data) {
    const Mesh ground = BuildGround(data);
    std::vector<Coat> coats;
    for (std::size_t layer = 0; layer < data.Layers.size(); ++layer) {
        const GLuint picture = m_Textures.ForSurface(LoadAsset<Texture>(data.Layers[layer].Texture));
        coats.push_back({BuildLayer(ground, data, layer), picture});
    }
    // Without layers the ground is one untextured coat, which Draw tints with kBareGround.
    if (coats.empty()) coats.push_back({GpuMesh(ground, false), 0});
    return coats;
}

}  // namespace platform
