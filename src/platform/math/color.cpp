/*
 * Turns a color into hash-prefixed hex text and back, one byte for a channel, with red in the
 * highest byte.
 */
#include "platform/math/color.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace platform {

std::optional<Color> Color::FromHex(std::string_view text) {
    const bool has_alpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !has_alpha)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end means a character that is no hex digit; eight digits at most cannot
    // overflow 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits move up a byte to make room for full alpha: "#102030" becomes 0x102030ff.
    if (!has_alpha) bits = bits << 8 | 0xff;
    return FromBytes(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255) & 0xff; };
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(r), byte(g), byte(b), byte(a));
    return text;
}

}  // namespace platform
