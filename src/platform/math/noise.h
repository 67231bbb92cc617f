#pragma once

namespace platform {

/// Smooth noise in about 0..1; 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

}  // namespace platform
