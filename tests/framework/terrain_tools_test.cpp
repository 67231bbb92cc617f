/*
 * Checks the terrain building functions against heights, paint weights, trees and details worked
 * out by hand. Outside two tests that place a terrain object in the scene, because world positions
 * depend on its transform, the calls work directly on the fixture's data and single cells or
 * weights are read back. Steps within a test build on one another: a valley is dug into the hill
 * raised before it, so reordering them changes the expected numbers.
 */
#include "framework/terrain/terrain_tools.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "framework/tools/position_tools.h"
#include "platform/render/bitmap.h"
#include "platform/services/files.h"
#include "platform/terrain/terrain.h"
#include "support/folders.h"
#include "support/scene_test.h"

namespace Vorn::World {
namespace {

using namespace TerrainTools;
using testing::Each;
using testing::FloatNear;
using testing::Pointwise;

/// Starts with 33 by 33 cells at height 0, over 100 by 10 by 100 units.
class TerrainToolsTest : public SceneTest {
protected:
    static constexpr int kSide = 33;

    // Takes the row, along z, before the column, along x. The landform calls take them the other
    // way round: a hill at 20, 10 is read back as Cell(10, 20).
    float Cell(int row, int column) const { return m_Data->Heights().At(row, column); }

    /// Falls towards +z at that angle.
    void Tilt(float degrees) {
        // Stored heights are fractions of the vertical size, so with a drop from 1 to 0 over 100
        // units that size alone sets the angle: 45 degrees needs 100 units, 20 degrees about 36.4.
        m_Data->SetSize({100, 100 * std::tan(degrees * platform::kDegToRad), 100});
        for (int row = 0; row < kSide; ++row) m_Data->SetHeights({1, kSide, 1 - row / (kSide - 1.0f)}, row);
    }

    // Must stay above the raw pointer, because members are initialised in order of declaration and
    // the pointer is taken from this one.
    std::shared_ptr<TerrainData> m_Shared = std::make_shared<TerrainData>();
    TerrainData* m_Data = m_Shared.get();
};

TEST_F(TerrainToolsTest, TheDefaultTerrainIsSolidPaintedAndPlantedBySlope) {
    SceneObject* ground = CreateTerrain();
    ground->GetTransform().SetPosition({0, 12, 0});
    TerrainData& data = *ground->GetComponent<platform::Terrain>()->Data();
    EXPECT_EQ(GetTerrainResolution(ground), 257);
    EXPECT_EQ(data.Size(), Vec3(500, 600, 500));
    EXPECT_EQ(data.DetailResolution, 512);

    // Row 64 and column 128 of 256 steps over 500 units are z 125 and x 250, the place asked for
    // below. The object's own height of 12 comes on top there.
    const float height = data.Heights().At(64, 128) * 600;
    EXPECT_GT(height, 0);
    EXPECT_NEAR(PositionTools::GetGroundLevel({250, 0, 125}, GroundCheckType::SAMPLEHEIGHT, -1), height + 12, 1e-3f);

    data.WeightResolution = 32;
    UpdateSplatmap(&data);
    for (int cell = 0; cell < 32 * 32; ++cell) {
        const std::vector<float> weights = data.WeightsAt(cell % 32 / 32.0f, cell / 32 / 32.0f);
        ASSERT_EQ(weights.size(), 6u);
        ASSERT_NEAR(std::accumulate(weights.begin(), weights.end(), 0.0f), 1, 1e-5f);
    }

    UpdateTrees(&data);
    EXPECT_THAT(data.Trees.size(), testing::AllOf(testing::Gt(0u), testing::Lt(2000u)));
    for (const platform::TreeInstance& tree : data.Trees) {
        const float slope = data.Steepness(tree.Position.x, tree.Position.z);
        ASSERT_TRUE(slope > 0 && slope < 25) << slope;
    }
}

TEST_F(TerrainToolsTest, LandformsFollowTheirProfile) {
    // A cubic Bezier curve with control values 0, 0.06, 0.95 and 1, taken at one half: 0.0225 +
    // 0.35625 + 0.125 = 0.50375.
    constexpr float kHalfwayProfile = 0.375f * 0.06f + 0.375f * 0.95f + 0.125f;
    // The peak is half the height passed in. The last number is a radius in cells: 2 cells out is
    // halfway, 4 cells out is untouched.
    CreateHill(m_Data, kSide, 20, 10, 0.4f, 4);
    EXPECT_FLOAT_EQ(Cell(10, 20), 0.2f);
    EXPECT_FLOAT_EQ(Cell(10, 18), 0.2f * kHalfwayProfile);
    EXPECT_EQ(Cell(10, 16), 0);

    CreateValley(m_Data, kSide, 20, 10, 0.1f, 8);
    EXPECT_FLOAT_EQ(Cell(10, 20), 0.15f);
    EXPECT_EQ(Cell(10, 15), 0);
    CreateValley(m_Data, kSide, 20, 10, -0.1f, 8);
    EXPECT_FLOAT_EQ(Cell(10, 20), 0.2f);

    // Here the last number is the full width, so 2 cells from the centre is already halfway to the
    // edge.
    CreatePlateau(m_Data, kSide, 8, 24, 0.4f, 8);
    EXPECT_FLOAT_EQ(Cell(24, 6), 0.2f * kHalfwayProfile);
    EXPECT_EQ(Cell(24, 4), 0);
}

TEST_F(TerrainToolsTest, AHillIsShiftedAndCutToFitTheGrid) {
    // Radius 4 does not fit around column 0 and row 32, so the centre moves inwards to column 4
    // and row 28.
    CreateHill(m_Data, kSide, 0, 32, 0.4f, 4);
    EXPECT_FLOAT_EQ(Cell(28, 4), 0.2f);

    Reset(m_Data);
    CreateHill(m_Data, 1000, 0, 0, 0.4f, 17);
    EXPECT_FLOAT_EQ(Cell(15, 15), 0.2f);
}

TEST_F(TerrainToolsTest, AScatteredHillIsAtLeastAsWideAsItIsHigh) {
    m_Data->SetSize({100, 200, 100});
    ScriptDraws({16, 16, 0.1f});
    // A height of 0.1 in 200 units is 20 units, or 6.4 cells of 3.125 units, so the hill still
    // rises 5 cells from its centre and has ended at 6.
    CreateHills(m_Data, kSide, 1, 0.1f, 0);
    EXPECT_GT(Cell(16, 11), 0);
    EXPECT_EQ(Cell(16, 10), 0);
}

TEST_F(TerrainToolsTest, APlateauLevelsTheGroundAroundAWorldPosition) {
    auto* terrain = CreateTerrain(m_Shared)->GetComponent<platform::Terrain>();
    terrain->GetTransform().SetPosition({100, 1, 0});
    // Relative to the terrain this is 30, 5, 60: height 5 of 10 gives 0.5, around column 10 and
    // row 20. Column 12 is still level, column 13 has dropped by 3 cells over the diagonal of a 4
    // by 4 square, and column 14 is untouched.
    CreatePlateau(terrain, {130, 6, 60}, 12);
    EXPECT_FLOAT_EQ(Cell(20, 12), 0.5f);
    EXPECT_FLOAT_EQ(Cell(20, 13), 0.5f * (1 - 3 / std::sqrt(32.0f)));
    EXPECT_EQ(Cell(20, 14), 0);

    CreatePlateau(terrain, {130, 3, 60}, 5000);
    EXPECT_THAT(std::vector(m_Data->Heights().begin(), m_Data->Heights().end()), Each(FloatNear(0.2f, 1e-6f)));
}

TEST_F(TerrainToolsTest, BaseLevelBumpsAndSmoothing) {
    Reset(m_Data, kSide, 0.25f);
    UpdateTerrainBumps(m_Data);
    EXPECT_EQ(Cell(5, 5), 0.25f);
    UpdateTerrainBaseLevel(m_Data, kSide, -0.5f);
    EXPECT_EQ(Cell(5, 5), 0);

    Settings().TerrainSmoothingLoops = 1;
    m_Data->SetHeights({1, 1, 1});
    SmoothTerrain(m_Data, 2);
    EXPECT_EQ(Cell(0, 0), 0.75f * 0.75f);
    EXPECT_EQ(Cell(1, 1), 0.5f * 0.5f);

    Tilt(45);
    UpdateTerrainBumps(m_Data, kSide, 0.2f, 0.2f);
    EXPECT_NEAR(Cell(16, 16), 0.5f + (0.5f + 0.5f) * 0.1f / 2, 1e-5f);
}

TEST_F(TerrainToolsTest, FlatGroundIsGrassWithoutTreesAndASlopeIsRockAndCliff) {
    m_Data->WeightResolution = 2;
    UpdateSplatmap(m_Data);
    EXPECT_THAT(m_Data->WeightsAt(0, 0), Pointwise(FloatNear(1e-4f), {1 / 3.0f, 2 / 3.0f, 0.0f, 0.0f, 0.0f, 0.0f}));
    UpdateTrees(m_Data);
    EXPECT_TRUE(m_Data->Trees.empty());

    Tilt(37);
    UpdateSplatmap(m_Data);
    const float sum = 0.5f + 1 + 1 + 0.2f;
    EXPECT_THAT(m_Data->WeightsAt(0, 0),
                Pointwise(FloatNear(1e-4f), {0.5f / sum, 0.0f, 1 / sum, 1 / sum, 0.2f / sum, 0.0f}));
}

TEST_F(TerrainToolsTest, TheWeightMapTakesTheSlopeAcrossTheDiagonal) {
    // 20 degrees: too steep for forest, too gentle for rock, and not facing +z, so meadow alone.
    m_Data->SetSize({100, 50 * std::tan(20 * platform::kDegToRad), 100});
    platform::Grid<float> heights(kSide, kSide);
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) heights.At(row, column) = std::max(column - 16, 0) / 16.0f;
    }
    m_Data->SetHeights(heights);
    m_Data->WeightResolution = 32;
    UpdateSplatmap(m_Data);
    // Flat ground is one third meadow; the slope rises along x, and is painted where z is high.
    const float flat_meadow = 1 / 3.0f;
    EXPECT_NEAR(m_Data->WeightsAt(24 / 32.0f, 4 / 32.0f)[0], flat_meadow, 1e-5f);
    EXPECT_NEAR(m_Data->WeightsAt(4 / 32.0f, 24 / 32.0f)[0], 1, 1e-5f);
}

TEST_F(TerrainToolsTest, EachDensityFillsItsOwnFiveLayers) {
    // Gives one character for each detail layer, '#' where something grew: the first five belong
    // to grass, the last five to bushes. It plants on the slope set before the call.
    const auto plant = [&](float grass, float bushes) {
        Settings().TerrainGrassDensity = grass;
        Settings().TerrainMeshDensity = bushes;
        UpdateDetailLayer(m_Data);
        std::string grown;
        for (const auto& layer : m_Data->Details) grown += std::ranges::max(layer.Counts) > 0 ? '#' : '.';
        return grown;
    };
    m_Data->DetailResolution = 4;
    Tilt(6);
    EXPECT_EQ(plant(6, 0), "#####.....");
    Tilt(20);
    EXPECT_EQ(plant(6, 0), "###.......");
    EXPECT_EQ(plant(0, 500), ".....#####");
}

TEST_F(TerrainToolsTest, APictureGivesSizeAndHeights) {
    ProvideFile("broken.png", "no picture");
    ModifyHeightmap(m_Data, "broken", 1, 1);
    ModifyHeightmap(m_Data, 1, 1);
    EXPECT_EQ(m_Data->HeightResolution(), kSide);

    ProvideFile("heightmap.png", *platform::ReadWholeFile(TestDataFolder() + "/data/terrain/heightmap.png"));
    ModifyHeightmap(m_Data, 0, 0);
    EXPECT_EQ(m_Data->Size(), Vec3(4, 1, 4));
    EXPECT_FLOAT_EQ(Cell(0, 0), 0.05f);
    EXPECT_FLOAT_EQ(Cell(3, 3), 0.25f);
    EXPECT_EQ(CountLogged("4 - 4"), 1);

    ModifyHeightmap(m_Data, 2, 0.5f);
    EXPECT_EQ(m_Data->HeightResolution(), 3);
    EXPECT_EQ(Cell(0, 0), 0);
    EXPECT_EQ(Cell(1, 1), 0.5f);
}

TEST_F(TerrainToolsTest, WhatIsMissingIsSkipped) {
    const platform::Bitmap strip{5, std::vector(10, Color::White())};
    ModifyHeightmap(m_Data, &strip, 5, 1);
    EXPECT_EQ(m_Data->HeightResolution(), kSide);
    ModifyHeightmap(m_Data, &strip, 1, 1);
    EXPECT_EQ(Cell(2, 1), 1);
    EXPECT_EQ(Cell(2, 2), 0);

    using BuildingStep = void (*)(TerrainData*);
    // The pointer type picks the overload that takes the data alone, as default arguments do not
    // apply through a function pointer.
    for (BuildingStep step :
         std::initializer_list<BuildingStep>{UpdateTerrainSize, Reset, CreateHills, CreateValleys, UpdateTerrainBumps,
                                             SmoothTerrain, UpdateSplatmap, UpdateTrees, UpdateDetailLayer}) {
        step(nullptr);
    }
    Settings().DesiredTerrainResolutionMultiplier = 5;
    EXPECT_EQ(GetTerrainResolution(nullptr), 513);
}

}  // namespace
}  // namespace Vorn::World
