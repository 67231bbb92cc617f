/*
 * Converts colours between red, green, blue and hue, saturation, brightness, and blends them in
 * the latter form. FromColor finds the hue from the strongest channel, and ToColor rebuilds each
 * channel from its distance to that hue. Alpha passes through both unchanged.
 */
#include "framework/tools/hsb_color.h"

#include <algorithm>

#include "platform/math/format.h"

namespace Vorn::World::inline Utilities {
namespace {

float HueInDegrees(const Color& color, float max, float spread) {
    // Grey has no strongest channel, and the divisions below would be by zero.
    if (spread == 0) return 0;
    if (color.g == max) return (color.b - color.r) / spread * 60 + 120;
    if (color.b == max) return (color.r - color.g) / spread * 60 + 240;
    // Reds that lean to blue would come out negative: (1, 0, 0.5) gives -30, which becomes 330.
    return (color.g - color.b) / spread * 60 + (color.g < color.b ? 360 : 0);
}

float BlendedHue(const HSBColor& from, const HSBColor& to, float t) {
    if (from.s == 0) return to.h;
    if (to.s == 0) return from.h;
    // LerpAngle works in degrees and crosses zero: halfway from 0.9 to 0.1 is 0, not 0.5. Repeat
    // brings the result back into the circle.
    return platform::Repeat(platform::LerpAngle(from.h * 360, to.h * 360, t), 360) / 360;
}

}  // namespace

HSBColor HSBColor::FromColor(const Color& color) {
    const auto [min, max] = std::minmax({color.r, color.g, color.b});
    // Black leaves early because the saturation divides by `max`.
    if (max <= 0) return {0, 0, 0, color.a};
    return {HueInDegrees(color, max, max - min) / 360, (max - min) / max, max, color.a};
}

Color HSBColor::ToColor(const HSBColor& color) {
    const float sector = platform::Repeat(color.h, 1) * 6;
    // A channel is full within one sector of its own hue, and fades out over the next.
    const auto channel = [&](float own_sector) {
        const float apart = std::abs(sector - own_sector);
        // Distance is taken the shorter way round the six sectors. A hue of 1/12 is sector 0.5:
        // red is 0.5 away and full, green 1.5 away and half faded, blue 2.5 away and gone, which
        // gives orange at full saturation.
        const float fade = platform::Clamp01(std::min(apart, 6 - apart) - 1);
        return platform::Clamp01(color.b - color.b * color.s * fade);
    };
    return {channel(0), channel(2), channel(4), color.a};
}

HSBColor HSBColor::Lerp(const HSBColor& from, const HSBColor& to, float t) {
    const float brightness = platform::Lerp(from.b, to.b, t);
    const float alpha = platform::Lerp(from.a, to.a, t);
    // Black takes the other colour's saturation as well as its hue, so only brightness and alpha
    // change along the blend.
    if (from.b == 0) return {to.h, to.s, brightness, alpha};
    if (to.b == 0) return {from.h, from.s, brightness, alpha};
    return {BlendedHue(from, to, t), platform::Lerp(from.s, to.s, t), brightness, alpha};
}

Color HSBColor::Random(float min_hue, float max_hue, float saturation) {
    return ToColor(platform::Rng().Range(min_hue, max_hue), saturation, 1, 1);
}

std::string HSBColor::ToString() const {
    return "H:" + platform::FormatNumber(h) + " S:" + platform::FormatNumber(s) + " B:" + platform::FormatNumber(b);
}

void HSBColor::Test() {
    const std::pair<const char*, Color> samples[] = {
        {"red: ", Color::Red()},   {"green: ", Color::Green()}, {"blue: ", Color::Blue()},
        {"grey: ", Color::Gray()}, {"white: ", Color::White()}, {"0.4, 1f, 0.84: ", Color(0.4f, 1, 0.84f)},
    };
    for (const auto& [label, color] : samples) platform::Log(label + FromColor(color).ToString());

    const Color round_trip = FromColor(Color::FromBytes(164, 82, 84)).ToColor();
    // Nothing is compared in code; the expected channels are logged beside the result for reading
    // by eye.
    platform::Log("164,82,84   .... 0.643137f, 0.321568f, 0.329411f  :" + round_trip.ToHex());
}

}  // namespace Vorn::World::inline Utilities
