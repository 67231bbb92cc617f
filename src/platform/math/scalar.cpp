/*
 * Compares floats with a tolerance that grows with their size, and damps a single number by
 * running the vector `SmoothDamp` along the x axis.
 */
#include "platform/math/scalar.h"

#include <algorithm>

#include "platform/math/vector.h"

namespace platform {

bool Approximately(float a, float b) {
    // Keeps the tolerance above zero, so that two zeros pass the strict `<`.
    constexpr float kSmallest = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kSmallest);
}

float SmoothDamp(float current, float target, float& velocity, float smooth_time, float delta_time, float max_speed) {
    Vec3 motion(velocity, 0, 0);
    const Vec3 result = SmoothDamp(Vec3(current, 0, 0), Vec3(target, 0, 0), motion, smooth_time, delta_time, max_speed);
    velocity = motion.x;
    return result.x;
}

}  // namespace platform
