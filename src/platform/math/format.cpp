/*
 * Writes numbers as text and reads them back with to_chars and from_chars, which ignore the
 * locale. The formatters deal with special values, signs and padding around those calls. Every
 * parser goes through `ParseWholeText`, and so do `FormatText` for its indices and `FormatFixed`
 * for scaling by a power of ten.
 */
#include "platform/math/format.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

/// All that a float can be trusted with.
constexpr int kSignificantDigits = 7;

// Text that is already long enough comes back as it is; nothing is ever cut.
std::string PadWithZeros(std::string digits, int length) {
    return digits.insert(0, std::max(length - static_cast<int>(digits.size()), 0), '0');
}

template <class... Style>
std::string NumberToChars(double value, Style... style) {
    // Room for the largest double in fixed form, which has 309 digits.
    char text[400];
    return {text, std::to_chars(text, std::end(text), value, style...).ptr};
}

template <class T>
std::optional<T> ParseWholeText(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For blank text both searches find nothing; the min and the wrap of npos + 1 to 0 leave an
    // empty view, which from_chars rejects.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    // from_chars accepts a minus but no plus. The plus in "+-5" stays, so that such text fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatNumber(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero as well, which would otherwise print as "-0".
    if (value == 0) return "0";

    // The nudge is far below a float's precision: all it does is break an exact tie away from zero.
    const double nudged = std::nextafter(double{value}, 2.0 * value);
    std::string text = NumberToChars(nudged, std::chars_format::general, kSignificantDigits);
    std::ranges::replace(text, 'e', 'E');
    return text;
}

std::string FormatFixed(float value, int decimals, int min_digits) {
    if (!std::isfinite(value)) return FormatNumber(value);
    decimals = Clamp(decimals, 0, 30);

    // Shifting the decimal text makes 1.005 the tie it was written as, though the nearest float lies below it.
    char shortest[64];
    const std::string written(
        shortest, std::to_chars(shortest, std::end(shortest), std::abs(value), std::chars_format::fixed).ptr);
    // Appending an exponent moves the point without arithmetic: 1.005 with two decimals is read as
    // "1.005e2", exactly 100.5, and rounds to 101.
    const double units = std::round(ParseWholeText<double>(written + "e" + std::to_string(decimals)).value_or(0));

    // The padding guarantees digits before the point: 0.05 with two decimals is 5 units, padded to
    // "005", then "0.05".
    std::string text =
        PadWithZeros(NumberToChars(units, std::chars_format::fixed, 0), std::max(min_digits, 0) + decimals);
    if (decimals > 0) text.insert(text.size() - decimals, ".");
    // The sign goes when nothing but zeros remains: -0.001 with two decimals gives "0.00".
    return value < 0 && units != 0 ? "-" + text : text;
}

std::string FormatInt(std::int64_t value, int min_digits) {
    const std::string text = std::to_string(value);
    // The sign is stripped from the text, since negating the smallest 64-bit value would overflow.
    // -5 with three digits gives "-005".
    return value < 0 ? "-" + PadWithZeros(text.substr(1), min_digits) : PadWithZeros(text, min_digits);
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : pattern.npos;
        const auto index =
            close == pattern.npos ? std::nullopt : ParseWholeText<std::size_t>(pattern.substr(1, close - 1));
        // A brace with no close, no number or too high an index is copied as one character and the
        // scan goes on behind it, so "{{0}" still fills in its "{0}". Inserted arguments are not
        // scanned again.
        const bool is_argument = index && *index < arguments.size();
        text += is_argument ? arguments.begin()[*index] : pattern.substr(0, 1);
        pattern.remove_prefix(is_argument ? close + 1 : 1);
    }
    return text;
}

// A number too large for the type gives nothing rather than a limit.
std::optional<int> ParseInt(std::string_view text) { return ParseWholeText<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseWholeText<float>(text); }

}  // namespace platform
