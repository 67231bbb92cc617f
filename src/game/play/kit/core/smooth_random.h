#pragma once

#include "platform/platform.h"

/// Octaves of noise, each finer and weaker than the last.
class rk_FractalNoise {
public:
    /// The higher `smoothness`, the weaker the fine octaves; each is `lacunarity` times finer. The last may be partial.
    constexpr rk_FractalNoise(float smoothness, float lacunarity, float octaves)
        : m_Smoothness(smoothness), m_Lacunarity(lacunarity), m_Octaves(octaves) {}

    /// Each octave is weighted by those before it, so valleys are smooth and peaks rough.
    float HybridMultifractal(float x, float y, float offset) const;

private:
    float m_Smoothness;
    float m_Lacunarity;
    float m_Octaves;
};

class rk_SmoothRandom {
public:
    /// Wanders about zero as game time passes.
    static Vec3 GetVector3Centered(float speed);
};
