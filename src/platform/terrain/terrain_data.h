#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/data/asset.h"
#include "platform/scene/event.h"
#include "platform/terrain/grid.h"

namespace platform {

/// A ground texture and where it is painted.
struct TerrainLayer {
    static void Describe(Type<TerrainLayer>& type);

    std::string Texture;  ///< A content path.
    Vec2 TileSize{15, 15};
    Grid<float> Weights{};  ///< Laid over the whole terrain.

    /// The last part of the path.
    std::string TextureName() const { return Texture.substr(Texture.rfind('/') + 1); }
};

enum class DetailRenderMode { Billboard, Mesh, Grass };

/// A kind of grass, flower or bush, and where it grows.
struct DetailLayer {
    static void Describe(Type<DetailLayer>& type);

    std::string Texture;  ///< A content path; empty for a kind that has a mesh.
    std::string Mesh;
    DetailRenderMode RenderMode = DetailRenderMode::Grass;
    float MinWidth = 1;
    float MaxWidth = 2;
    float MinHeight = 1;
    float MaxHeight = 2;
    Color HealthyColor = Color::Green();
    Grid<int> Counts{};  ///< Plants per cell.
};

struct TreeInstance {
    static void Describe(Type<TreeInstance>& type);

    Vec3 Position;  ///< In shares of the terrain's size.
    int Prototype = 0;
    float Rotation = 0;
    float WidthScale = 1;
    float HeightScale = 1;
    Color Tint = Color::White();
    Color LightmapColor = Color::White();
};

/// The form and cover of a terrain. Scene data writes each grid as a list of rows.
/// `u` and `v` run from 0 to 1 along x and z, and are clamped.
class TerrainData : public Asset {
public:
    static void Describe(Type<TerrainData>& type);

    std::vector<TerrainLayer> Layers;
    std::vector<DetailLayer> Details;
    std::vector<std::string> TreePrototypes;  ///< Content paths.
    std::vector<TreeInstance> Trees;

    // The side lengths of the grids that painting and planting fill.
    int WeightResolution = 512;
    int DetailResolution = 0;
    int DetailPatchSize = 8;
    int BaseMapResolution = 512;
    float WavingGrassStrength = 0.5f;
    float WavingGrassAmount = 0.5f;

    /// Width, range of height, and length. A size that is not above zero throughout is ignored.
    Vec3 Size() const { return m_Size; }
    void SetSize(Vec3 size);

    /// The side of the height grid, at least 2. Setting it flattens the terrain.
    int HeightResolution() const { return m_Heights.Rows(); }
    void SetHeightResolution(int resolution);

    /// In shares of the range of height.
    const Grid<float>& Heights() const { return m_Heights; }
    /// Lays a grid over the heights from that cell on, clamped to 0..1. What falls outside is dropped.
    void SetHeights(const Grid<float>& heights, int first_row = 0, int first_column = 0);

    /// In world units above the terrain's origin, exactly on the solid surface.
    float InterpolatedHeight(float u, float v) const;
    Vec3 InterpolatedNormal(float u, float v) const;
    /// Degrees.
    float Steepness(float u, float v) const { return Angle(InterpolatedNormal(u, v), Vec3::Up()); }
    /// One for each layer, from the cell that holds the place.
    std::vector<float> WeightsAt(float u, float v) const;

    // The surface in the terrain's own space: two triangles to a cell, split from (1, 0) to (0, 1).
    Vec3 CellSize() const;
    Vec3 GridPoint(int column, int row) const;
    /// Column and row of the nearest cell.
    std::pair<int, int> CellAt(Vec3 point) const;

    /// Rises whenever the size or the heights are set.
    int Revision() const { return m_Revision; }

    void OnAfterRead(DataReader& reader) override;

    Event<> Resized;

private:
    int m_Revision = 0;
    Vec3 m_Size{100, 10, 100};
    Grid<float> m_Heights{33, 33};
};

}  // namespace platform
