#pragma once

#include <vector>

namespace platform {

struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;   ///< Slope on arrival; an infinite one holds the earlier key's value.
    float OutTangent = 0;  ///< Slope on leaving.
    int TangentMode = 0;   ///< How a tool arrived at the slopes. It does not change the curve.

    bool operator==(const Keyframe&) const = default;
};

/// A Hermite curve through key frames.
struct Curve {
    std::vector<Keyframe> Keys;  ///< In order of time.

    static Curve Linear(float start_time, float start_value, float end_time, float end_value);

    /// Holds the end values outside the keys; 0 without keys.
    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;
};

}  // namespace platform
