#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/quat.h"

namespace platform {

/// A generator that gives the same draws for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint32_t seed = 0);
    ~Random();

    /// Starts the sequence again and drops any scripted results.
    void Seed(std::uint32_t seed);

    /// Queues results that the next `Range` and `Value` draws return as they are, whatever their bounds.
    void Script(std::vector<float> results);

    /// Never `max`, unless the two are equal. The bounds may be reversed.
    int Range(int min, int max);

    /// Both bounds included; they may be reversed.
    float Range(float min, float max);

    /// In 0..1, both included.
    float Value();

    /// These three take no scripted results.
    Vec2 PointInDisc();
    Vec3 Direction();
    Quat Rotation();

private:
    struct Source;
    std::unique_ptr<Source> m_Source;
};

}  // namespace platform
