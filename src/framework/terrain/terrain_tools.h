#pragma once

#include <memory>
#include <string_view>

#include "framework/terrain/terrain_settings.h"

namespace platform {
struct Bitmap;
class Terrain;
class TerrainData;
}  // namespace platform

/// Builds and decorates terrain. Each step does nothing without data. `res` is the side of the square of cells that a
/// step works on, and is cut to the grid; the short forms take the whole grid and `Settings()`.
namespace Vorn::World::inline Utilities {
namespace TerrainTools {

using platform::TerrainData;

inline TerrainSettings& Settings() { return platform::Engine::State<TerrainSettings>(); }

// Of the terrain on the object; without one, what the settings ask for.
int GetTerrainHeight(const SceneObject* ground);
int GetTerrainSize(const SceneObject* ground);
int GetTerrainResolution(const SceneObject* ground);
/// Whole multiples of the default size.
float GetSizeMultiplier();

// Each answers a new scene object with a terrain, which is neither painted nor planted.
SceneObject* CreateTerrain();
SceneObject* CreateTerrain(std::shared_ptr<TerrainData> data);
SceneObject* CreateTerrain(const platform::Bitmap* image, int divider, float level);

void UpdateTerrainSize(TerrainData* data);
void UpdateTerrainSize(TerrainData* data, int size, int height);

/// Sizes the terrain to a square picture and takes its heights from the red channel, with one cell for `divider`
/// pixels. `level` is the height of full red; 0.25 unless it is positive.
void ModifyHeightmap(TerrainData* data, const platform::Bitmap* image, int divider, float level);
void ModifyHeightmap(TerrainData* data, std::string_view path, int divider, float level);
// With the picture "heightmap".
void ModifyHeightmap(TerrainData* data, int divider, float level);
void ModifyHeightmap(const SceneObject* ground, int divider, float level);

// Shaping. `x` is a column, `y` a row, and a radius counts cells. A form near an edge is shifted into the grid.

/// Flattens the terrain at the base level.
void Reset(TerrainData* data);
void Reset(TerrainData* data, int res, float height);
/// Adds to every cell.
void UpdateTerrainBaseLevel(TerrainData* data);
void UpdateTerrainBaseLevel(TerrainData* data, int res, float base);

/// Its top rises by half of `height`.
void CreateHill(TerrainData* data, int res, int x, int y, float height, int radius);
void CreateValley(TerrainData* data, int res, int x, int y, float height, int radius);
/// A hill that fills only the inner half of its radius.
void CreatePlateau(TerrainData* data, int res, int x, int y, float height, int radius);
/// Levels the ground around a world position to that position's height. The radius is in world units.
void CreatePlateau(platform::Terrain* terrain, const Vec3& position, float radius);

// At random. The `max_radius` of hills and valleys is a share of half the grid.
void CreateHills(TerrainData* data);
void CreateHills(TerrainData* data, int res, int count, float max_height, float max_radius);
void CreateValleys(TerrainData* data);
void CreateValleys(TerrainData* data, int res, int count, float max_height, float max_radius);
/// The settings ask for no plateaus.
inline void CreatePlateaus(TerrainData*) {}
void CreatePlateaus(TerrainData* data, int res, int count, float max_height, int max_radius);

/// Roughens the slopes, and leaves flat ground flat.
void UpdateTerrainBumps(TerrainData* data);
void UpdateTerrainBumps(TerrainData* data, int res, float variance_min, float variance_max);
void SmoothTerrain(TerrainData* data);
void SmoothTerrain(TerrainData* data, int res);

// Cover, chosen by slope. Each replaces what was there.

/// Paints six ground textures.
void UpdateSplatmap(TerrainData* data);
void UpdateTrees(TerrainData* data);
/// Plants three kinds of grass, two of flowers and five of bushes.
void UpdateDetailLayer(TerrainData* data);

}  // namespace TerrainTools
}  // namespace Vorn::World::inline Utilities
