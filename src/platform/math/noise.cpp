/*
 * Halves and shifts glm's signed Perlin noise: -0.5 becomes 0.25.
 */
#include "platform/math/noise.h"

#include <glm/gtc/noise.hpp>

namespace platform {

float PerlinNoise(float x, float y) { return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y)); }

}  // namespace platform
