#pragma once

#include <string>

#include "framework/forward.h"

namespace Vorn::World::inline Utilities {

/// A colour by hue, saturation, brightness and alpha, each in 0..1.
struct HSBColor {
    float h = 0;
    float s = 0;
    float b = 0;
    float a = 0;

    HSBColor() = default;
    HSBColor(float h, float s, float b, float a = 1) : h(h), s(s), b(b), a(a) {}
    explicit HSBColor(const Color& color) : HSBColor(FromColor(color)) {}
    HSBColor(const Color& color, float saturation) : HSBColor(color) { s = saturation; }

    static HSBColor FromColor(const Color& color);
    static Color ToColor(const HSBColor& color);
    static Color ToColor(float h, float s, float b, float a) { return ToColor(HSBColor(h, s, b, a)); }
    Color ToColor() const { return ToColor(*this); }
    Color ToColor(float saturation) const { return ToColor(h, saturation, b, a); }

    /// The hue takes the short way round; black and grey, which have none, take the other colour's.
    static HSBColor Lerp(const HSBColor& from, const HSBColor& to, float t);
    static HSBColor Lerp(const Color& from, const Color& to, float t) {
        return Lerp(FromColor(from), FromColor(to), t);
    }

    /// At full brightness.
    static Color Random(float min_hue, float max_hue, float saturation);

    std::string ToString() const;
    /// Logs the conversions of a few sample colours.
    static void Test();
};

}  // namespace Vorn::World::inline Utilities
