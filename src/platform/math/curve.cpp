/*
 * Evaluates a curve by finding the two keys around a time and blending their values and slopes.
 */
#include "platform/math/curve.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

float BetweenKeys(const Keyframe& from, const Keyframe& to, float time) {
    if (!std::isfinite(from.OutTangent) || !std::isfinite(to.InTangent)) return from.Value;
    const float span = to.Time - from.Time;
    // `Evaluate` passes keys with from.Time <= time < to.Time, so the span is never zero.
    const float t = (time - from.Time) / span;
    const float rest = 1 - t;
    const float blend = t * t * (3 - 2 * t);
    // The slopes are per unit of time, hence the factor `span`; their term vanishes at both keys.
    return from.Value + (to.Value - from.Value) * blend + span * t * rest * (from.OutTangent * rest - to.InTangent * t);
}

}  // namespace

Curve Curve::Linear(float start_time, float start_value, float end_time, float end_value) {
    // Equal times would divide by zero, so the slope is flat.
    const float slope = start_time == end_time ? 0 : (end_value - start_value) / (end_time - start_time);
    return {{{start_time, start_value, slope, slope}, {end_time, end_value, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    // Finds the first key later than `time`; of keys that share a time, the last one wins.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Keyframe::Time);
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;
    return BetweenKeys(next[-1], *next, time);
}

}  // namespace platform
