/*
 * Converts temperatures between two scales and repacks quaternions as four-component vectors and
 * back, in x, y, z, w order.
 */
#pragma once

#include "framework/forward.h"

namespace Vorn::World::inline Utilities {
namespace Converter {

// The 5.0f matters: 5 / 9 in integers would be 0.
constexpr float FahrenheitToCelsius(float fahrenheit) { return (fahrenheit - 32) * (5.0f / 9); }
constexpr float CelsiusToFahrenheit(float celsius) { return celsius * 1.8f + 32; }

constexpr platform::Vec4 QuaternionToVector4(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
/// Not normalised.
constexpr Quat Vector4ToQuaternion(const platform::Vec4& v) { return {v.x, v.y, v.z, v.w}; }

}  // namespace Converter
}  // namespace Vorn::World::inline Utilities
