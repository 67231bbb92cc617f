#pragma once

#include "framework/objects/settings_objects.h"

namespace Vorn::World {

inline namespace Utilities {

/// What the terrain generator works with. Heights are shares of the terrain's range of height; angles are degrees.
struct TerrainSettings {
    static constexpr int DefaultTerrainSize = 500;
    static constexpr int DefaultTerrainHeight = 600;
    static constexpr int DefaultTerrainResolutionMultiplier = 2;
    static constexpr int DefaultTerrainHills = 50;
    static constexpr float DefaultTerrainHillsMaxHeight = 0.1f;
    static constexpr float DefaultTerrainHillsMaxRadius = 0.4f;
    static constexpr int DefaultTerrainValleys = 50;
    static constexpr float DefaultTerrainValleysMaxDeep = 0.025f;
    static constexpr float DefaultTerrainValleysMaxRadius = 0.25f;
    static constexpr float DefaultTerrainBumpsMax = 0.3f;
    static constexpr int DefaultTerrainSmoothingLoops = 3;
    static constexpr int DefaultTerrainTreesMax = 2000;
    static constexpr float DefaultTerrainTreesMaxAngle = 25;
    static constexpr float DefaultTerrainGrassDensity = 6;
    static constexpr float DefaultTerrainGrassAngle = 35;
    static constexpr float DefaultTerrainMeshDensity = 3;
    static constexpr float DefaultTerrainMeshAngle = 25;

    int DesiredTerrainSize = DefaultTerrainSize;                                  ///< World units.
    int DesiredTerrainHeight = DefaultTerrainHeight;                              ///< World units.
    int DesiredTerrainResolutionMultiplier = DefaultTerrainResolutionMultiplier;  ///< In units of 128 cells.

    float TerrainBaseLevel = 0;
    int TerrainHills = DefaultTerrainHills;
    float TerrainHillsMaxHeight = DefaultTerrainHillsMaxHeight;
    float TerrainHillsMaxRadius = DefaultTerrainHillsMaxRadius;  ///< A share of half the grid.
    int TerrainValleys = DefaultTerrainValleys;
    float TerrainValleysMaxDeep = DefaultTerrainValleysMaxDeep;
    float TerrainValleysMaxRadius = DefaultTerrainValleysMaxRadius;  ///< A share of half the grid.
    float TerrainBumpsMin = -0.05f;
    float TerrainBumpsMax = DefaultTerrainBumpsMax;
    int TerrainSmoothingLoops = DefaultTerrainSmoothingLoops;

    int TerrainTreesMax = DefaultTerrainTreesMax;  ///< Attempts, not trees.
    float TerrainTreesMaxAngle = DefaultTerrainTreesMaxAngle;
    float TerrainGrassDensity = DefaultTerrainGrassDensity;
    float TerrainGrassAngle = DefaultTerrainGrassAngle;
    float TerrainMeshDensity = DefaultTerrainMeshDensity;  ///< Of the bushes.
    float TerrainMeshAngle = DefaultTerrainMeshAngle;

    // Of the terrain last worked on.
    int TerrainSize = DefaultTerrainSize;
    int TerrainHeight = DefaultTerrainHeight;
    int TerrainResolutionMultiplier = DefaultTerrainResolutionMultiplier;
    int TerrainDetailResolution = 1024;

    // These have no effect.
    int TerrainResolution = 0;
    int TerrainPlateaus = 5;
    float TerrainPlateausMaxHeight = 0.15f;
    int TerrainPlateausMaxRadius = 100;
    int TerrainPatchDetail = 8;
};

}  // namespace Utilities

inline namespace Objects {

/// A register has no terrain settings of its own.
class RegisterTerrainObject : public VornDataObject {};

}  // namespace Objects
}  // namespace Vorn::World
