#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct EnumEntry {
    std::string_view Name;
    int Number;
};

/// The names of a plain `enum class` are found by trying the numbers from -1 up to this limit.
/// Specialise it for an enumeration with larger numbers.
template <class E>
inline constexpr int kEnumLimit = 32;

namespace detail {

/// The compiler's own signature of this function, which spells out every enumerator in `Values`.
template <auto... Values>
const char* SpellEnumerators() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Indices>
const char* SpellRange(std::integer_sequence<int, Indices...>) {
    return SpellEnumerators<static_cast<E>(Indices - 1)...>();
}

std::vector<EnumEntry> ParseEnumerators(std::string_view signature);

}  // namespace detail

/// Every enumerator, by rising number.
template <class E>
std::span<const EnumEntry> EnumEntries() {
    static const std::vector<EnumEntry> entries =
        detail::ParseEnumerators(detail::SpellRange<E>(std::make_integer_sequence<int, kEnumLimit<E> + 2>()));
    return entries;
}

/// Empty for a number that has no name.
template <class E>
std::string_view EnumName(E value) {
    for (const EnumEntry& entry : EnumEntries<E>()) {
        if (entry.Number == static_cast<int>(value)) return entry.Name;
    }
    return {};
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const EnumEntry& entry : EnumEntries<E>()) {
        if (entry.Name == name) return static_cast<E>(entry.Number);
    }
    return std::nullopt;
}

}  // namespace platform
