// Making and sizing a terrain.

#include "framework/terrain/terrain_tools.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <utility>

#include "platform/render/bitmap.h"
#include "platform/terrain/terrain.h"

namespace Vorn::World::inline Utilities {
namespace TerrainTools {
namespace {

constexpr int kCellsPerMultiplier = 128;
constexpr int kCellsPerDetailPatch = 8;
constexpr float kDefaultImageLevel = 0.25f;
constexpr std::string_view kDefaultHeightImage = "heightmap";

/// The higher of two that are equally near; 0 for a value below 1.
int NearestPowerOfTwo(int value) {
    // Needed before the cast below, which would turn a negative value into a huge unsigned one.
    if (value < 1) return 0;
    const int lower = static_cast<int>(std::bit_floor(static_cast<unsigned>(value)));
    // 383 is nearer to 256 and gives 256; 384 lies halfway between 256 and 512 and gives 512.
    return 2 * (value - lower) < lower ? lower : 2 * lower;
}

int DesiredCells() { return NearestPowerOfTwo(Settings().DesiredTerrainResolutionMultiplier * kCellsPerMultiplier); }

// Null if the object, its terrain or the data is absent. The pointer owns nothing, so it must not
// outlive the terrain's hold on the data.
TerrainData* TerrainDataOn(const SceneObject* ground) {
    const auto* terrain = ground ? ground->GetComponent<platform::Terrain>() : nullptr;
    return terrain ? terrain->Data().get() : nullptr;
}

void LayOutGrids(TerrainData& data, int cells, int detail_cells) {
    // Heights sit at the corners of cells, so 256 cells need 257 of them.
    data.SetHeightResolution(cells + 1);
    data.BaseMapResolution = cells;
    data.DetailResolution = detail_cells;
    data.DetailPatchSize = kCellsPerDetailPatch;
}

/// The last pixel that falls into a cell decides its height.
platform::Grid<float> HeightsFromImage(const platform::Bitmap& image, int side, int cells, int divider, float level) {
    platform::Grid<float> heights(cells, cells);
    for (int pixel = 0; pixel < std::ssize(image.Pixels); ++pixel) {
        // Integer division groups `divider` pixels each way into one cell. With side 512 and
        // divider 2, pixel 1029 is in pixel row 2, column 5, and lands in cell row 1, column 2.
        const int row = pixel / side / divider;
        const int column = pixel % side / divider;
        // The cell count is rounded to a power of two, so pixels can fall outside: a side of 600
        // gives 512 cells, and the last 88 rows and columns are dropped.
        if (heights.Has(row, column)) heights.At(row, column) = level * image.Pixels[pixel].r;
    }
    return heights;
}

}  // namespace

int GetTerrainHeight(const SceneObject* ground) {
    const TerrainData* data = TerrainDataOn(ground);
    return data ? platform::TruncateToInt(data->Size().y) : Settings().DesiredTerrainHeight;
}

int GetTerrainSize(const SceneObject* ground) {
    const TerrainData* data = TerrainDataOn(ground);
    return data ? platform::TruncateToInt(data->Size().z) : Settings().DesiredTerrainSize;
}

int GetTerrainResolution(const SceneObject* ground) {
    const TerrainData* data = TerrainDataOn(ground);
    // One more than the cells, to match the height count that a real terrain reports.
    return data ? data->HeightResolution() : DesiredCells() + 1;
}

// The division is between integers, before the cast: 1250 gives 2, and a size below 500 gives 0.
float GetSizeMultiplier() { return static_cast<float>(Settings().TerrainSize / TerrainSettings::DefaultTerrainSize); }

SceneObject* CreateTerrain() {
    const auto data = std::make_shared<TerrainData>();
    LayOutGrids(*data, DesiredCells(), 2 * DesiredCells());
    // Read back from the data, and the division drops the extra height: 257 / 128 is 2.
    Settings().TerrainResolutionMultiplier = data->HeightResolution() / kCellsPerMultiplier;

    // The order matters from here on. Hills and valleys take their least radius from the size,
    // valleys need ground above 0 to dig into, bumps change only slopes that the landforms have
    // made, and smoothing then softens all of it.
    UpdateTerrainSize(data.get());
    UpdateTerrainBaseLevel(data.get());
    CreateHills(data.get());
    CreateValleys(data.get());
    UpdateTerrainBumps(data.get());
    SmoothTerrain(data.get());
    return CreateTerrain(data);
}

SceneObject* CreateTerrain(std::shared_ptr<TerrainData> data) {
    if (!data) return nullptr;
    SceneObject& ground = platform::CreateObject("Terrain");
    ground.AddComponent<platform::Terrain>().SetData(std::move(data));
    return &ground;
}

SceneObject* CreateTerrain(const platform::Bitmap* image, int divider, float level) {
    const auto data = std::make_shared<TerrainData>();
    // Without a picture this changes nothing, and the caller still gets a terrain, with its data
    // as constructed.
    ModifyHeightmap(data.get(), image, divider, level);
    return CreateTerrain(data);
}

void UpdateTerrainSize(TerrainData* data) {
    UpdateTerrainSize(data, Settings().DesiredTerrainSize, Settings().DesiredTerrainHeight);
}

void UpdateTerrainSize(TerrainData* data, int size, int height) {
    if (!data) return;
    if (const Vec3 wanted(size, height, size); data->Size() != wanted) data->SetSize(wanted);
    // Recorded even if the size was already right, so that the settings follow the terrain last
    // sized here. GetSizeMultiplier depends on this.
    Settings().TerrainSize = platform::TruncateToInt(data->Size().z);
    Settings().TerrainHeight = platform::TruncateToInt(data->Size().y);
}

void ModifyHeightmap(TerrainData* data, const platform::Bitmap* image, int divider, float level) {
    if (!data || !image) return;
    divider = std::max(divider, 1);
    // The side comes from the pixel count alone, so 262144 pixels are taken as 512 by 512.
    const int side = static_cast<int>(std::ceil(std::sqrt(image->Pixels.size())));
    const int cells = NearestPowerOfTwo(side / divider);
    // An empty picture, or a divider larger than the side, ends here with the data untouched.
    if (cells == 0) return;

    platform::Log(std::to_string(side) + " - " + std::to_string(cells));
    LayOutGrids(*data, cells, cells);
    // One world unit for each pixel, and a quarter of the side as height: 512 gives 512 by 128 by
    // 512.
    data->SetSize(Vec3(side, side / 4, side));
    data->SetHeights(HeightsFromImage(*image, side, cells, divider, level > 0 ? level : kDefaultImageLevel));
}

void ModifyHeightmap(TerrainData* data, std::string_view path, int divider, float level) {
    // If the picture can't be loaded, the terrain keeps its heights.
    if (const auto image = platform::LoadBitmap(path)) ModifyHeightmap(data, &*image, divider, level);
}

void ModifyHeightmap(TerrainData* data, int divider, float level) {
    ModifyHeightmap(data, kDefaultHeightImage, divider, level);
}

void ModifyHeightmap(const SceneObject* ground, int divider, float level) {
    ModifyHeightmap(TerrainDataOn(ground), divider, level);
}

}  // namespace TerrainTools
}  // namespace Vorn::World::inline Utilities
