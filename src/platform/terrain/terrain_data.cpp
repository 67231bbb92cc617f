/*
 * Reads, edits and samples a terrain's height grid and its layers. Heights are kept as shares of 0
 * to 1 and scaled by the size only when they are sampled. Sampling by u and v first finds a cell
 * and the shares across it, then blends the values at the cell's corners. Edits of size or heights
 * raise the revision, while Resized is raised by SetSize alone.
 */
#include "platform/terrain/terrain_data.h"

#include "platform/scene/describe.h"

namespace platform {
namespace {

constexpr int kLargestHeightResolution = 4097;

/// A place between the points of a grid: the cell, and how far across it.
struct GridPlace {
    int Cell;
    float Share;

    // Needs at least two points. The last point counts as the far side of the last cell, so that
    // Cell + 1 always exists: with 33 points, 1 scales to 32 and gives cell 31 with share 1, while
    // 0.5 gives cell 16 with share 0. NaN fails the comparison and becomes 0.
    GridPlace(float coordinate, int points) {
        const float scaled = (coordinate > 0 ? std::min(coordinate, 1.0f) : 0) * static_cast<float>(points - 1);
        Cell = std::min(FloorToInt(scaled), points - 2);
        Share = scaled - static_cast<float>(Cell);
    }
};

bool IsUsableTerrainSize(Vec3 size) { return IsFinite(size) && size.x > 0 && size.y > 0 && size.z > 0; }

// Written so that NaN, too, ends as 0.
float ToHeightShare(float height) { return height > 0 ? std::min(height, 1.0f) : 0; }

}  // namespace

template <class T>
void ReadValue(Grid<T>& grid, const Json& data, DataReader& reader) {
    std::vector<std::vector<T>> rows;
    FieldTraits<decltype(rows)>::Read(rows, data, reader);
    grid = Grid<T>(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows[0].size()));
    auto cell = grid.begin();
    for (const std::vector<T>& row : rows) {
        // The grid is sized by the first row, so this test has to come before the copy, which
        // would otherwise shift later cells or run past the end.
        if (row.size() != rows[0].size()) reader.Fail("the rows differ in length");
        cell = std::ranges::copy(row, cell).out;
    }
}

void TerrainLayer::Describe(Type<TerrainLayer>& type) { type.Fields(FIELD(Texture), FIELD(TileSize), FIELD(Weights)); }

void DetailLayer::Describe(Type<DetailLayer>& type) {
    type.Fields(FIELD(Texture), FIELD(Mesh), FIELD(RenderMode), FIELD(MinWidth), FIELD(MaxWidth), FIELD(MinHeight),
                FIELD(MaxHeight), FIELD(HealthyColor), FIELD(Counts));
}

void TreeInstance::Describe(Type<TreeInstance>& type) {
    type.Fields(FIELD(Position), FIELD(Prototype), FIELD(Rotation), FIELD(WidthScale), FIELD(HeightScale), FIELD(Tint),
                FIELD(LightmapColor));
}

void TerrainData::Describe(Type<TerrainData>& type) {
    type.Fields(FIELD(m_Size), FIELD(m_Heights), FIELD(Layers), FIELD(Details), FIELD(TreePrototypes), FIELD(Trees),
                FIELD(WeightResolution), FIELD(DetailResolution), FIELD(DetailPatchSize), FIELD(BaseMapResolution),
                FIELD(WavingGrassStrength), FIELD(WavingGrassAmount));
}

void TerrainData::OnAfterRead(DataReader& reader) {
    if (!IsUsableTerrainSize(m_Size)) reader.Fail("a terrain's Size must be above zero");
    if (m_Heights.Rows() < 2 || m_Heights.Rows() != m_Heights.Columns()) {
        reader.Fail("a terrain's Heights must be a square of at least two rows");
    }
    for (float& height : m_Heights) height = ToHeightShare(height);
}

void TerrainData::SetSize(Vec3 size) {
    // Sizes above zero keep the divisions by m_Size, here and in Terrain::SampleHeight, finite.
    if (!IsUsableTerrainSize(size)) return;
    m_Size = size;
    ++m_Revision;
    Resized();
}

void TerrainData::SetHeightResolution(int resolution) {
    ++m_Revision;
    // Two points a side are the least that make a cell, which GridPlace relies on.
    resolution = Clamp(resolution, 2, kLargestHeightResolution);
    m_Heights = Grid<float>(resolution, resolution);
}

void TerrainData::SetHeights(const Grid<float>& heights, int first_row, int first_column) {
    ++m_Revision;
    for (int row = 0; row < heights.Rows(); ++row) {
        for (int column = 0; column < heights.Columns(); ++column) {
            // The first row and column may be negative: with first_row = -1 the given grid's row 0
            // is dropped and its row 1 lands on row 0.
            if (!m_Heights.Has(first_row + row, first_column + column)) continue;
            m_Heights.At(first_row + row, first_column + column) = ToHeightShare(heights.At(row, column));
        }
    }
}

float TerrainData::InterpolatedHeight(float u, float v) const {
    const GridPlace x(u, HeightResolution());
    const GridPlace z(v, HeightResolution());
    const auto corner = [&](int dx, int dz) { return m_Heights.At(z.Cell + dz, x.Cell + dx) * m_Size.y; };
    // The shares add up to 1 on the diagonal that splits the cell, and each side is a flat
    // triangle measured from its own corner. With a height of 10 at (1, 1) and 0 at the other
    // corners, shares of 0.75 and 0.75 give 10 - 2.5 - 2.5 = 5, and 0.25 and 0.25 give 0.
    if (x.Share + z.Share <= 1) {
        return corner(0, 0) + (corner(1, 0) - corner(0, 0)) * x.Share + (corner(0, 1) - corner(0, 0)) * z.Share;
    }
    return corner(1, 1) + (corner(0, 1) - corner(1, 1)) * (1 - x.Share) + (corner(1, 0) - corner(1, 1)) * (1 - z.Share);
}

Vec3 TerrainData::InterpolatedNormal(float u, float v) const {
    const GridPlace x(u, HeightResolution());
    const GridPlace z(v, HeightResolution());
    const int last = HeightResolution() - 1;
    // The slope at a grid point is taken between its neighbours on both sides. At the border the
    // point itself replaces the absent neighbour, and dividing by the real distance keeps the
    // slope right over one cell as over two.
    const auto corner = [&](int dx, int dz) {
        const int column = x.Cell + dx;
        const int row = z.Cell + dz;
        const Vec3 along_x = GridPoint(std::min(column + 1, last), row) - GridPoint(std::max(column - 1, 0), row);
        const Vec3 along_z = GridPoint(column, std::min(row + 1, last)) - GridPoint(column, std::max(row - 1, 0));
        return Vec3(-along_x.y / along_x.x, 1, -along_z.y / along_z.z);
    };
    return Lerp(Lerp(corner(0, 0), corner(1, 0), x.Share), Lerp(corner(0, 1), corner(1, 1), x.Share), z.Share)
        .Normalized();
}

std::vector<float> TerrainData::WeightsAt(float u, float v) const {
    std::vector<float> weights;
    for (const TerrainLayer& layer : Layers) {
        const Grid<float>& map = layer.Weights;
        // At u = 1 a map of 512 columns gives column 512, which Nearest brings back to 511. A
        // layer without weights yields 0, so the result still lines up with Layers.
        weights.push_back(map.Nearest(TruncateToInt(v * map.Rows()), TruncateToInt(u * map.Columns())));
    }
    return weights;
}

// There is one cell fewer than points: 33 points over a width of 100 give cells of 3.125. The y is
// the whole range of height, since it scales a share.
Vec3 TerrainData::CellSize() const {
    const auto cells = static_cast<float>(HeightResolution() - 1);
    return {m_Size.x / cells, m_Size.y, m_Size.z / cells};
}

Vec3 TerrainData::GridPoint(int column, int row) const {
    return Scale(Vec3(static_cast<float>(column), m_Heights.At(row, column), static_cast<float>(row)), CellSize());
}

std::pair<int, int> TerrainData::CellAt(Vec3 point) const {
    return {GridPlace(point.x / m_Size.x, HeightResolution()).Cell,
            GridPlace(point.z / m_Size.z, HeightResolution()).Cell};
}

}  // namespace platform
