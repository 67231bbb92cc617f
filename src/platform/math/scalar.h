#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

namespace platform {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// The lower bound is tested first, so reversed bounds give `min` below it and `max` otherwise.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min) return min;
    return value > max ? max : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
constexpr float Square(float value) { return value * value; }

/// 1 for zero.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Where `value` lies between the two, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Interpolates with no slope at either end.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2 * t * t * t + 3 * t * t;
    return to * t + from * (1 - t);
}

inline float MoveTowards(float current, float target, float max_delta) {
    if (std::abs(target - current) <= max_delta) return target;
    return current + Sign(target - current) * max_delta;
}

/// Wraps into 0..length, negative values too; 0 for a length of 0.
inline float Repeat(float value, float length) {
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

/// Runs from 0 to `length` and back.
inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

/// The shortest turn between two angles, in degrees within (-180, 180].
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

inline float MoveTowardsAngle(float current, float target, float max_delta) {
    const float delta = DeltaAngle(current, target);
    return std::abs(delta) < max_delta ? target : MoveTowards(current, current + delta, max_delta);
}

/// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }

/// Towards zero. NaN gives 0, and a value beyond the range of int the nearest int.
constexpr int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return value != value ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

inline int RoundToInt(float value) { return TruncateToInt(Round(value)); }
inline int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }

/// Equal to about one part in a million.
bool Approximately(float a, float b);

/// One step of a critically damped spring that arrives in about `smooth_time` seconds and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float delta_time,
                 float max_speed = kInfinity);

}  // namespace platform
