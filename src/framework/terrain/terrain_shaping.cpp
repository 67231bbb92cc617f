// The steps that change a terrain's heights. The terrain data itself keeps every height within 0..1.

#include <algorithm>
#include <cmath>

#include "framework/terrain/terrain_tools.h"
#include "framework/tools/math_tools.h"
#include "platform/terrain/terrain.h"

namespace Vorn::World::inline Utilities {
namespace TerrainTools {
namespace {

constexpr float kLowestLandform = 0.025f;

/// Consecutive rows or columns of the height grid.
struct CellSpan {
    int First = 0;
    int Count = 0;

    /// Shifted, and if need be cut, to lie within `0..limit - 1`.
    static CellSpan Around(int center, int radius, int limit) {
        // The radius is clamped before it is doubled, so a huge one can't overflow. With a limit
        // of 20, radius 5 gives 10 cells and radius 15 gives all 20.
        const int count = std::min(2 * std::clamp(radius, 0, limit), limit);
        // With 10 cells out of 20 the centre is held within 5..15, so centre 2 gives cells 0..9
        // and centre 18 gives 10..19. The upper bound is not simply `limit - count / 2`, because
        // halving an odd count rounds down: 7 cells out of 7 must start at 0, and that form would
        // let them start at 1.
        return {std::clamp(center, count / 2, limit - count + count / 2) - count / 2, count};
    }

    // For an even count this is the index of a cell, so the top of a landform falls on a cell: a
    // span of 10 from 0 gives 5.
    float Middle() const { return First + Count / 2.0f; }
};

// No terrain counts as a grid of side 0. That lets the steps pass null along: their square becomes
// empty and ReshapeCells returns before it uses the pointer.
int GridSide(const TerrainData* data) { return data ? data->HeightResolution() : 0; }

int CutToGrid(const TerrainData* data, int res) { return std::clamp(res, 0, GridSide(data)); }

/// Gives each cell the result of `shape(row, column, height)`, which sees the terrain as it was before.
template <class Shape>
void ReshapeCells(TerrainData* data, CellSpan rows, CellSpan columns, Shape shape) {
    if (rows.Count == 0 || columns.Count == 0) return;
    // The new heights gather in a window of their own and are stored in one go, so a shape that
    // asks the terrain for its steepness never meets half-changed ground.
    platform::Grid<float> window(rows.Count, columns.Count);
    auto cell = window.begin();
    for (int row = rows.First; row < rows.First + rows.Count; ++row) {
        for (int column = columns.First; column < columns.First + columns.Count; ++column) {
            *cell++ = shape(row, column, data->Heights().At(row, column));
        }
    }
    data->SetHeights(window, rows.First, columns.First);
}

template <class Shape>
void ReshapeSquare(TerrainData* data, int res, Shape shape) {
    const CellSpan side{0, CutToGrid(data, res)};
    ReshapeCells(data, side, side, shape);
}

/// Gives each cell the result of `shape(distance from the window's centre, height)`.
template <class Shape>
void ReshapeRadially(TerrainData* data, CellSpan rows, CellSpan columns, Shape shape) {
    ReshapeCells(data, rows, columns, [&](int row, int column, float height) {
        return shape(Vec2(column - columns.Middle(), row - rows.Middle()).Length(), height);
    });
}

/// How a round landform lies in its window.
struct Landform {
    float Direction;  ///< 1 raises the ground, -1 lowers it.
    float Spread;     ///< The share of the radius that it fills.
};

constexpr Landform kHill{1, 1};
constexpr Landform kValley{-1, 1};
constexpr Landform kPlateau{1, 0.5f};

// Moves each cell of a window by up to half of `height`, depending on how near the middle it lies.
// It works on the heights that earlier landforms left, so overlapping hills pile up.
void AddLandform(Landform form, TerrainData* data, int res, int x, int y, float height, int radius) {
    res = CutToGrid(data, res);
    // Shrinks a form that is too wide for the square: with res 257, a radius of 129 or more
    // becomes 127. With res 0 it becomes -1, and the next line returns.
    if (radius >= (res + 1) / 2) radius = res / 2 - 1;
    if (radius <= 0) return;

    const CellSpan rows = CellSpan::Around(y, radius, res - 1);
    const CellSpan columns = CellSpan::Around(x, radius, res - 1);
    ReshapeRadially(data, rows, columns, [&](float distance, float cell) {
        // Runs from 1 in the middle to 0 at `radius * Spread` and stays 0 beyond, so the corners
        // of the window keep their height. With radius 20, a cell 10 away has 0.5 on a hill and 0
        // on a plateau.
        const float nearness = std::max(1 - distance / (radius * form.Spread), 0.0f);
        // Nearness is the curve's parameter, not its x, and only y is used. In the middle the
        // profile is 1, so a hill of height 0.1 lifts the ground there by 0.05.
        const float profile = MathTools::BezierCurve(nearness, {0, 0}, {0.52f, 0.06f}, {0.42f, 0.95f}, {1, 1}).y;
        const float change = height * profile;
        // A rise is never negative; a valley of negative depth rises.
        return form.Direction > 0 ? cell + std::max(change, 0.0f) / 2 : cell - change / 2;
    });
}

template <class DrawRadius>
void ScatterLandforms(Landform form, TerrainData* data, int res, int count, float max_height, DrawRadius draw_radius) {
    res = CutToGrid(data, res);
    // Comes before `draw_radius` is called, which may read the size of the terrain and so needs
    // data.
    if (res == 0) return;
    for (int i = 0; i < count; ++i) {
        const int x = platform::Rng().Range(0, res);
        const int y = platform::Rng().Range(0, res);
        // Drawn before the radius, which may depend on it.
        const float height = platform::Rng().Range(kLowestLandform, max_height);
        AddLandform(form, data, res, x, y, height, draw_radius(height));
    }
}

/// Each is at least as wide as it is high.
void ScatterGentleLandforms(Landform form, TerrainData* data, int res, int count, float max_height, float max_radius) {
    const float half = CutToGrid(data, res) * 0.5f;
    ScatterLandforms(form, data, res, count, max_height, [&](float height) {
        // `height * Size().y` is the height in world units; dividing by `Size().z` makes it a
        // share of the side, and `2 * half` turns that into cells. On a terrain 500 wide and 600
        // high with 257 cells a side, height 0.1 gives 0.1 * 1.2 * 257, cut to 30.
        const int narrowest = platform::TruncateToInt(height * (data->Size().y / data->Size().z) * 2 * half);
        const int widest = platform::TruncateToInt(max_radius * half);
        // Height wins over `max_radius`, which also keeps the bounds in order. On the same grid a
        // share of 0.4 allows 51 cells, but height 0.2 needs 61, so both bounds become 61.
        return platform::Rng().Range(narrowest, std::max(widest, narrowest));
    });
}

/// Sweeps each of `side` lines forth and back. `cell(line, place)` gives a height to change.
template <class Cell>
void SmoothLines(int side, Cell cell) {
    for (int line = 0; line < side; ++line) {
        // Works in place, so each cell is averaged with a neighbour that is already smoothed and a
        // peak trails off along the sweep. The way back spreads it to the other side: 0, 1, 0
        // becomes 0, 0.5, 0.25 and then 0.1875, 0.375, 0.25.
        for (int i = 1; i < side; ++i) cell(line, i) = (cell(line, i) + cell(line, i - 1)) / 2;
        for (int i = side - 2; i >= 0; --i) cell(line, i) = (cell(line, i) + cell(line, i + 1)) / 2;
    }
}

}  // namespace

void Reset(TerrainData* data) { Reset(data, GridSide(data), Settings().TerrainBaseLevel); }

void Reset(TerrainData* data, int res, float height) {
    ReshapeSquare(data, res, [height](int, int, float) { return height; });
}

// Adds the base level where Reset sets it, so a call after Reset counts the level twice.
void UpdateTerrainBaseLevel(TerrainData* data) {
    UpdateTerrainBaseLevel(data, GridSide(data), Settings().TerrainBaseLevel);
}

void UpdateTerrainBaseLevel(TerrainData* data, int res, float base) {
    if (base != 0) ReshapeSquare(data, res, [base](int, int, float cell) { return cell + base; });
}

void CreateHill(TerrainData* data, int res, int x, int y, float height, int radius) {
    AddLandform(kHill, data, res, x, y, height, radius);
}

// Since heights stop at 0, a valley dug into ground at 0 leaves no trace.
void CreateValley(TerrainData* data, int res, int x, int y, float height, int radius) {
    AddLandform(kValley, data, res, x, y, height, radius);
}

void CreatePlateau(TerrainData* data, int res, int x, int y, float height, int radius) {
    AddLandform(kPlateau, data, res, x, y, height, radius);
}

void CreatePlateau(platform::Terrain* terrain, const Vec3& position, float radius) {
    TerrainData* data = terrain ? terrain->Data().get() : nullptr;
    if (!data) return;
    const int side = data->HeightResolution();
    const Vec3 size = data->Size();
    const Vec3 local = position - terrain->GetTransform().Position();
    // World units to cells, for each axis by its own extent: with 257 cells over 500 units, a
    // length of 50 gives 26.
    const auto cells = [side](float length, float extent) { return platform::RoundToInt(length * (side / extent)); };

    const CellSpan rows = CellSpan::Around(cells(local.z, size.z), cells(radius, size.z), side);
    const CellSpan columns = CellSpan::Around(cells(local.x, size.x), cells(radius, size.x), side);
    // The distance from the middle of an uncut window to its corner: about 36.8 for 26 cells each
    // way.
    const float reach = Vec2(cells(radius, size.x), cells(radius, size.z)).Length();
    ReshapeRadially(data, rows, columns, [&](float distance, float cell) {
        // Full weight within half the reach, then a weight that falls with distance to 0 at the
        // corner. With a reach of 36.8, cells nearer than 18.4 take the target height, and one 26
        // away moves about 29% of the way to it.
        return platform::Lerp(cell, local.y / size.y, distance < reach * 0.5f ? 1 : 1 - distance / reach);
    });
}

void CreateHills(TerrainData* data) {
    const TerrainSettings& settings = Settings();
    CreateHills(data, GridSide(data), settings.TerrainHills, settings.TerrainHillsMaxHeight,
                settings.TerrainHillsMaxRadius);
}

void CreateHills(TerrainData* data, int res, int count, float max_height, float max_radius) {
    ScatterGentleLandforms(kHill, data, res, count, max_height, max_radius);
}

void CreateValleys(TerrainData* data) {
    const TerrainSettings& settings = Settings();
    CreateValleys(data, GridSide(data), settings.TerrainValleys, settings.TerrainValleysMaxDeep,
                  settings.TerrainValleysMaxRadius);
}

void CreateValleys(TerrainData* data, int res, int count, float max_height, float max_radius) {
    ScatterGentleLandforms(kValley, data, res, count, max_height, max_radius);
}

// The radius is drawn in cells and doesn't depend on the height, unlike that of hills and valleys.
// A draw of 0 adds nothing.
void CreatePlateaus(TerrainData* data, int res, int count, float max_height, int max_radius) {
    ScatterLandforms(kPlateau, data, res, count, max_height,
                     [max_radius](float) { return platform::Rng().Range(0, max_radius); });
}

void UpdateTerrainBumps(TerrainData* data) {
    UpdateTerrainBumps(data, GridSide(data), Settings().TerrainBumpsMin, Settings().TerrainBumpsMax);
}

void UpdateTerrainBumps(TerrainData* data, int res, float variance_min, float variance_max) {
    // A finer grid gets smaller bumps. With the default multiplier of 2, the range -0.05..0.3
    // becomes -0.025..0.15.
    const float fineness = std::max(Settings().DesiredTerrainResolutionMultiplier, 1);
    if (variance_max / fineness == 0) return;
    const float side = CutToGrid(data, res);
    ReshapeSquare(data, res, [&](int row, int column, float cell) {
        const float slope = data->Steepness(column / side, row / side) / 90;
        const float bump = platform::Rng().Range(variance_min / fineness, variance_max / fineness);
        // High and steep ground gets the largest bumps. A cell at 0.2 on a 45 degree slope (0.5)
        // with a bump of 0.1 rises by 0.7 * 0.1 / 2, to 0.235.
        return slope > 0 ? cell + (cell + slope) * bump / 2 : cell;
    });
}

void SmoothTerrain(TerrainData* data) { SmoothTerrain(data, GridSide(data)); }

void SmoothTerrain(TerrainData* data, int res) {
    const int side = CutToGrid(data, res);
    if (side == 0) return;
    // A copy, smoothed in full before it is stored. Cells outside the square go back as they were.
    platform::Grid<float> heights = data->Heights();
    for (int pass = 0; pass < Settings().TerrainSmoothingLoops; ++pass) {
        // The first argument is the line, so this call sweeps along columns and the next along
        // rows. Swapping the names by mistake would smooth one direction twice.
        SmoothLines(side, [&](int column, int row) -> float& { return heights.At(row, column); });
        SmoothLines(side, [&](int row, int column) -> float& { return heights.At(row, column); });
    }
    data->SetHeights(heights);
}

}  // namespace TerrainTools
}  // namespace Vorn::World::inline Utilities
