/*
 * Holds a color as four floats with the arithmetic to blend it. Nothing limits a channel while
 * colors are combined, so sums may leave 0..1 until `ToHex` clamps them. Text and bytes both enter
 * through `FromBytes`, which scales 255 to 1.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/vector.h"

namespace platform {

/// Channels in 0..1; transparent black by default.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    // Alpha defaults to 1 here but to 0 in the default constructor, so `{0, 0, 0}` is opaque black
    // while `{}` is fully transparent.
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Color Clear() { return {}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Red() { return {1, 0, 0}; }
    static constexpr Color Green() { return {0, 1, 0}; }
    static constexpr Color Blue() { return {0, 0, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 1, 0}; }

    /// Channels in 0..255.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    /// "#rrggbbaa".
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Alpha takes part like the other channels: White() + White() has an alpha of 2.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Goes through `Vec4`, so two colors are equal exactly when `Vec4` says so.
    constexpr bool operator==(const Color& other) const {
        return Vec4(r, g, b, a) == Vec4(other.r, other.g, other.b, other.a);
    }
};

// Clamping `t` prevents overshoot: from 0.2 to 0.6, 0.5 gives 0.4, and 3 gives 0.6.
constexpr Color Lerp(Color from, Color to, float t) { return from + (to - from) * Clamp01(t); }

}  // namespace platform
