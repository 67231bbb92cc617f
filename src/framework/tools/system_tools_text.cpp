// Text, the random seed and type lookups.

#include "framework/tools/system_tools.h"

#include <algorithm>
#include <numeric>
#include <regex>

#include "platform/math/date_time.h"
#include "platform/scene/type_registry.h"

namespace Vorn::World::inline Utilities {
namespace SystemTools {
namespace {

// Removes every match and then trims the blanks at both ends: "a1 b2 " without "[0-9]" becomes "a
// b". A pattern that does not compile returns the text unchanged and untrimmed.
std::string WithoutMatches(const std::string& text, std::string_view pattern) {
    try {
        const std::string rest = std::regex_replace(text, std::regex(pattern.begin(), pattern.end()), "");
        return std::string(Trim(rest));
    } catch (const std::regex_error&) {
        return text;
    }
}

}  // namespace

// The result is a view into the caller's text and must not outlive it. For "  ab " the first
// letter is at 2 and the last at 3, so the length is 3 - 2 + 1 = 2.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // With nothing but blanks there is no start position, and `substr` would throw on `npos`.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsValid(std::string_view text) { return !Trim(text).empty(); }

// Keeps a single row of the edit table instead of the whole of it. It compares `char` values, so a
// letter encoded in several bytes counts as several. For "a" and "b" the row goes from 0, 1 to 1,
// 1, and the answer is 1.
int LevenshteinDistance(std::string_view s, std::string_view t) {
    // The cost of turning what has been read of `s` into each prefix of `t`.
    std::vector<int> costs(t.size() + 1);
    std::iota(costs.begin(), costs.end(), 0);
    for (const char letter : s) {
        // The first column is the cost of deleting all letters read so far, so it grows by one per
        // row. `diagonal` keeps its value from the row before.
        int diagonal = costs[0]++;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const int substituted = diagonal + (letter == t[i] ? 0 : 1);
            // Saves the old cell before it is overwritten. It serves as the cost of a deletion
            // here and as the diagonal of the next column.
            diagonal = costs[i + 1];
            costs[i + 1] = std::min({substituted, diagonal + 1, costs[i] + 1});
        }
    }
    return costs.back();
}

// Without `regex`, `pattern` is a set of single characters to drop, and the result is not trimmed.
std::string RemoveIllegalCharacters(std::string_view text, std::string_view pattern, bool regex) {
    std::string result(text);
    if (regex) return WithoutMatches(result, pattern);
    std::erase_if(result, [pattern](char letter) { return pattern.find(letter) != std::string_view::npos; });
    return result;
}

void UpdateRandomSeed() { platform::Rng().Seed(platform::Engine::Current().GetCalendar().Now().Millisecond()); }

std::vector<const Assembly*> GetAssemblies() { return {&platform::Engine::Current().Types()}; }

const Assembly* GetAssemblyByTypeName(std::string_view name) {
    for (const Assembly* assembly : GetAssemblies()) {
        if (assembly->Find(name)) return assembly;
    }
    return nullptr;
}

bool DoesTypeExist(std::string_view name) { return GetAssemblyByTypeName(name) != nullptr; }

void ListAssemblies(bool types) {
    for (const Assembly* assembly : GetAssemblies()) {
        platform::Log("Name : Gravewatch");
        if (types) ListAssemblyTypes(assembly);
    }
}

void ListAssemblyTypes(const Assembly* assembly) {
    if (!assembly) return;
    for (const auto& [name, component_class] : assembly->All()) platform::Log("    Type : " + std::string(name));
}

// Only methods with exactly one parameter count. If overloads share the name, the order of the
// checks decides: bool, string, float, then int. Other types, such as double, give `None`.
BehaviourEventParameterType GetMethodParameterType(const platform::Component* control, std::string_view method) {
    using enum BehaviourEventParameterType;
    if (!control) return None;
    const auto takes = [&](const std::type_info& parameter) {
        return std::ranges::any_of(control->GetType().Methods(), [&](const platform::MethodInfo& each) {
            return each.Name == method && each.Parameters.size() == 1 && *each.Parameters[0].Id == parameter;
        });
    };
    if (takes(typeid(bool))) return Boolean;
    if (takes(typeid(std::string)) || takes(typeid(std::string_view))) return String;
    if (takes(typeid(float))) return Float;
    return takes(typeid(int)) ? Integer : None;
}

}  // namespace SystemTools
}  // namespace Vorn::World::inline Utilities
