/*
 * Makes a smooth random vector for shaking motion out of layered Perlin noise. GetVector3Centered
 * samples three distant rows of the noise, one per axis, so that the axes move independently.
 */
#include "game/play/kit/core/smooth_random.h"

#include <algorithm>

#include "platform/math/noise.h"

namespace {

constexpr rk_FractalNoise kShakeNoise(1.27f, 2.04f, 8.36f);
constexpr float kShakeNoiseOffset = 0.58f;

Vec3 ShakeNoiseAt(float time, float speed) {
    const float x = time * 0.01f * speed;
    const auto along = [x](float y) { return kShakeNoise.HybridMultifractal(x, y, kShakeNoiseOffset); };
    return {along(15.73f), along(63.94f), along(0.2f)};
}

}  // namespace

float rk_FractalNoise::HybridMultifractal(float x, float y, float offset) const {
    float sum = 0;
    float weight = 1;
    float frequency = 1;
    // With 8.36 octaves this makes nine passes, and the last counts for only 0.36.
    for (float left = m_Octaves; left > 0; --left, frequency *= m_Lacunarity) {
        const float noise = 2 * platform::PerlinNoise(x * frequency, y * frequency) - 1;
        const float signal = (noise + offset) * std::pow(frequency, -m_Smoothness);
        sum += signal * weight * std::min(left, 1.0f);
        weight = std::min(weight * signal, 1.0f);
    }
    return sum;
}

Vec3 rk_SmoothRandom::GetVector3Centered(float speed) {
    const float now = platform::GameTime();
    // The offset lifts the noise off centre; subtracting the value of one second earlier cancels
    // that.
    return ShakeNoiseAt(now, speed) - ShakeNoiseAt(now - 1, speed);
}
