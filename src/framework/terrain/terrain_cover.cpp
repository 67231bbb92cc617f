// The steps that paint and plant a terrain.

#include <array>
#include <numeric>

#include "framework/terrain/terrain_tools.h"
#include "framework/tools/math_tools.h"
#include "framework/tools/position_tools.h"
#include "platform/terrain/terrain_data.h"

namespace Vorn::World::inline Utilities {
namespace TerrainTools {
namespace {

using MathTools::NormalizeRange;

struct GroundKind {
    const char* Texture;
    float TileSize;
};

// `WeighGround` lists its weights in this order, so an entry that is moved or added here needs the
// same change there.
constexpr std::array kGroundKinds = {
    GroundKind{"Textures/Grass (Meadows)", 5},
    GroundKind{"Textures/Grass (Forest)", 5},
    GroundKind{"Textures/Grass (Rock)", 15},
    GroundKind{"Textures/Cliff (Grassy)", 15},
    GroundKind{"Textures/Cliff (Layered Rock Grass)", 25},
    GroundKind{"Textures/Sand (Beach)", 15},
};

struct PlantKind {
    const char* Texture;
    const char* Mesh;
    float MaxHeight;
    Color HealthyColor;
};

constexpr float kSmallestPlant = 0.25f;
// The sowing functions address these by index, 0 to 4 in `SowGrass` and 5 to 9 in `SowBushes`, so
// a new order would apply the wrong rule to a plant.
constexpr std::array kPlantKinds = {
    PlantKind{"Grass/Grass01", "", 1.5f, Color::Green()}, PlantKind{"Grass/Grass02", "", 1.5f, Color::Green()},
    PlantKind{"Grass/Grass03", "", 1.5f, Color::Green()}, PlantKind{"Grass/Flower01", "", 1, Color::White()},
    PlantKind{"Grass/Flower02", "", 1, Color::Yellow()},  PlantKind{"", "Bushes/Fern", 1, Color::White()},
    PlantKind{"", "Bushes/Bush1", 1, Color::White()},     PlantKind{"", "Bushes/Bush2", 1, Color::White()},
    PlantKind{"", "Bushes/Bush3", 1, Color::White()},     PlantKind{"", "Bushes/Bush4", 1, Color::White()},
};

using GroundWeights = std::array<float, kGroundKinds.size()>;
using PlantCounts = std::array<int, kPlantKinds.size()>;

/// How a square grid is laid over the terrain.
enum class Overlay {
    Aligned,     ///< Rows run along z and columns along x.
    // On a grid of side 4, row 1 and column 3 lie at (0.25, 0.75) here, but at (0.75, 0.25) when
    // aligned.
    Transposed,  ///< Rows run along x and columns along z.
};

/// Calls `visit(row, column, normal)` for each cell of a square grid that is laid over the terrain.
template <class Visit>
void SurveyGround(const TerrainData& data, int side, Overlay overlay, Visit visit) {
    // A float, because whole-number division would put each cell at 0. With side 4 the places are
    // 0, 0.25, 0.5 and 0.75; the far edge at 1 is not sampled.
    const float cells = side;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const Vec2 place =
                overlay == Overlay::Aligned ? Vec2(column / cells, row / cells) : Vec2(row / cells, column / cells);
            visit(row, column, data.InterpolatedNormal(place.x, place.y));
        }
    }
}

/// They add up to 1.
GroundWeights WeighGround(const Vec3& normal, int height_resolution) {
    const float slope = Angle(normal, Vec3::Up());
    // Falls with the square of the slope, and more slowly on a finer height map. At a resolution
    // of 500 the divisor is 100, so a slope of 5 gives 1 - 25 / 100 = 0.75 and any from 10 upwards
    // gives 0.
    const float flatness = 1 - platform::Clamp01(slope * slope / (height_resolution / 5.0f));
    const float gentle_rock = NormalizeRange(slope, 4, 18, 6);
    // The sign of `normal.z` makes this depend on direction: below 90 degrees, ground that does
    // not lean towards positive z gets none. A slope of 30 with `normal.z` at 0.1 gives a factor
    // of 60 * 0.1 * 0.1 = 0.6.
    const float grassy_cliff = NormalizeRange(slope, 10, 45, 6) * platform::Clamp01((90 - slope) * 0.1f * normal.z);

    // A constant share, so where all other weights are 0 the sum is still 0.5 and the division
    // below stays defined; meadow then ends up at 1.
    const float meadow = 0.5f;
    // Forest gives way to grassy cliff: a flatness of 0.75 and a cliff weight of 0.5 leave 0.75 -
    // 0.25 = 0.5.
    const float forest = platform::Clamp01(flatness - grassy_cliff * grassy_cliff);
    // The steeper range is consulted only where the gentle one gives exactly 0.
    const float rock = gentle_rock == 0 ? NormalizeRange(slope, 30, 45, 5) : gentle_rock;
    const float cliff = NormalizeRange(slope, 35, 90, 10);
    const float sand = 0;

    GroundWeights weights{meadow, forest, rock, grassy_cliff, cliff, sand};
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    for (float& weight : weights) weight /= sum;
    return weights;
}

platform::TreeInstance DrawTree(const Vec3& position, int kinds) {
    platform::Random& random = platform::Rng();
    platform::TreeInstance tree;
    tree.Position = position;
    tree.Prototype = random.Range(0, kinds);
    tree.Rotation = random.Range(0, 360);
    tree.HeightScale = random.Range(0.75f, 1.5f);
    // Width follows height so that proportions stay plausible: a height scale of 0.75 allows
    // widths from 0.6 to 0.9.
    tree.WidthScale = tree.HeightScale + random.Range(-0.15f, 0.15f);
    return tree;
}

void SowGrass(PlantCounts& counts, float slope) {
    const float density = Settings().TerrainGrassDensity;
    // The counts are left as they came in, which is 0 from `UpdateDetailLayer`, so a density of 0
    // or less means no grass.
    if (density <= 0) return;
    const float steepest = Settings().TerrainGrassAngle;
    const auto sow = [density](float least, float most, float fitness) {
        // Density scales the draw and fitness then thins it: at density 10, the bounds 0.5 and 1
        // draw from 5 to 10, and a draw of 8 with a fitness of 0.5 plants 4.
        return platform::RoundToInt(platform::Rng().Range(least * density, most * density) * fitness);
    };
    counts[0] = sow(0.5f, 1, NormalizeRange(slope, -5, steepest + 5, 5));
    counts[1] = sow(0.25f, 0.3f, NormalizeRange(slope, 0, steepest + 5, 5));
    counts[2] = sow(0.15f, 0.25f, NormalizeRange(slope, -1.5f, steepest + 3, 3));
    for (const int flower : {3, 4})
        counts[flower] = sow(0.1f, 0.5f, NormalizeRange(slope, -2, 0.25f * steepest + 2, 2));
}

void SowBushes(PlantCounts& counts, float slope) {
    const float density = Settings().TerrainMeshDensity;
    if (density <= 0) return;
    const auto sow = [density](float rarity, float fitness) {
        // One cell in `rarity / density` is planted on average: rarity 100 at density 2 draws from
        // 0 to 49 and plants on 0, a chance of 1 in 50. Even then a fitness below 0.5 rounds to
        // nothing.
        return platform::Rng().Range(0, platform::RoundToInt(rarity / density)) == 0 ? platform::RoundToInt(fitness)
                                                                                     : 0;
    };
    const float grass_angle = Settings().TerrainGrassAngle;
    counts[5] = sow(100, NormalizeRange(slope, 0.5f * grass_angle - 5, 2 * grass_angle + 5, 5));
    const float bush_fitness = NormalizeRange(slope, 2, 1.5f * Settings().TerrainMeshAngle + 2, 2);
    for (const int bush : {6, 7, 8, 9}) counts[bush] = sow(500, bush_fitness);
}

// The count grid must have the same side as the survey that fills it, since cells are addressed by
// the survey's row and column.
platform::DetailLayer BareLayerOf(const PlantKind& kind, int side) {
    return {.Texture = kind.Texture,
            .Mesh = kind.Mesh,
            .RenderMode = platform::DetailRenderMode::Grass,
            .MinWidth = kSmallestPlant,
            .MaxWidth = 1,
            .MinHeight = kSmallestPlant,
            .MaxHeight = kind.MaxHeight,
            .HealthyColor = kind.HealthyColor,
            .Counts = {side, side}};
}

}  // namespace

void UpdateSplatmap(TerrainData* data) {
    if (!data) return;
    const int side = data->WeightResolution;
    data->Layers.clear();
    // The layers must exist before the survey, which writes to them by index.
    for (const GroundKind& kind : kGroundKinds) {
        data->Layers.push_back({kind.Texture, Vec2::One() * kind.TileSize, {side, side}});
    }
    // A cell of the weight map is painted for the slope at its mirror image across the terrain's diagonal.
    SurveyGround(*data, side, Overlay::Transposed, [data](int row, int column, const Vec3& normal) {
        const GroundWeights weights = WeighGround(normal, data->HeightResolution());
        for (std::size_t i = 0; i < weights.size(); ++i) data->Layers[i].Weights.At(row, column) = weights[i];
    });
}

void UpdateTrees(TerrainData* data) {
    if (!data) return;
    data->TreePrototypes = {"Trees/tree1", "Trees/tree2", "Trees/tree3"};
    data->Trees.clear();
    // The setting limits attempts, not trees: each place that is rejected for its slope is lost,
    // so fewer trees may stand in the end.
    for (int attempt = 0; attempt < Settings().TerrainTreesMax; ++attempt) {
        const Vec3 place = PositionTools::GetRandomRectPosition(1, 1, false);
        const float slope = data->Steepness(place.x, place.z);
        // Perfectly level ground is refused as well as ground that is too steep.
        if (slope == 0 || slope >= Settings().TerrainTreesMaxAngle) continue;
        // Stored as a fraction of the terrain's height, like x and z: 30 on a terrain 120 high
        // becomes 0.25.
        const float height = data->InterpolatedHeight(place.x, place.z) / data->Size().y;
        data->Trees.push_back(DrawTree(place.WithY(height), std::ssize(data->TreePrototypes)));
    }
}

void UpdateDetailLayer(TerrainData* data) {
    if (!data) return;
    // The terrain data decides the resolution, and the shared setting is overwritten to match it.
    const int side = Settings().TerrainDetailResolution = data->DetailResolution;
    data->WavingGrassStrength = data->WavingGrassAmount = 0.25f;
    data->Details.clear();
    for (const PlantKind& kind : kPlantKinds) data->Details.push_back(BareLayerOf(kind, side));

    SurveyGround(*data, side, Overlay::Aligned, [data](int row, int column, const Vec3& normal) {
        const float slope = Angle(normal, Vec3::Up());
        // Starts at 0 for each cell, so a sowing function that returns early plants nothing and no
        // count carries over from the previous cell.
        PlantCounts counts{};
        SowGrass(counts, slope);
        SowBushes(counts, slope);
        for (std::size_t i = 0; i < counts.size(); ++i) data->Details[i].Counts.At(row, column) = counts[i];
    });
}

}  // namespace TerrainTools
}  // namespace Vorn::World::inline Utilities
