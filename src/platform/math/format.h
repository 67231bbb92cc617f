#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/quat.h"

// Numbers as text and back. No locale is consulted, and ties round away from zero.

namespace platform {

/// At most seven significant digits and no trailing zeros: "2.5", "100", "1E+10", "NaN", "-Infinity".
std::string FormatNumber(float value);

/// Exactly `decimals` digits after the point, and zeros in front up to `min_digits` before it. Never "-0".
std::string FormatFixed(float value, int decimals, int min_digits = 1);

/// Zeros in front up to `min_digits`, after the sign.
std::string FormatInt(std::int64_t value, int min_digits = 1);

/// Puts argument n in place of each "{n}"; anything else is copied.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments);

/// The whole text must be the number, but for blanks around it and a leading "+".
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace platform
