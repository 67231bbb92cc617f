/*
 * Stores settings with a digest beside each and tells whether the two still agree. Write,
 * MatchesCheck and the array getters all go through Examine, which keeps a digest and the parsed
 * arrays for each key until the stored value changes. Arrays are stored as JSON text in string
 * entries.
 */
#include "platform/services/storage/checked_settings.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/services/digest.h"

namespace platform {
namespace {

constexpr std::string_view kCheckSuffix = "#check";

/// A text behind its length, so that no two lists of texts join into the same bytes.
std::string Counted(std::string_view text) { return std::to_string(text.size()) + ":" + std::string(text); }

// The leading letter keeps kinds apart: the number 1 gives "i1" and the text "1" gives "s1". For a
// float, to_chars writes the shortest digits that read back as the same value.
std::string KindAndText(const StoredSettings::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return "i" + std::to_string(*number);
    if (const std::string* text = std::get_if<std::string>(&value)) return "s" + *text;
    char digits[32];
    return "f" + std::string(digits, std::to_chars(digits, std::end(digits), std::get<float>(value)).ptr);
}

std::string ArrayText(const nlohmann::json& array) {
    return array.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void CheckedSettings::SetKeys(const std::vector<std::string>& keys) {
    m_Secret.clear();
    // The lengths keep key lists distinct: "ab", "c" gives "2:ab1:c", but "a", "bc" gives
    // "1:a2:bc".
    for (const std::string& key : keys) m_Secret += Counted(key);
    // The old digests used the old secret. Clearing Seen makes Examine compute them anew, while
    // the check key does not depend on the secret.
    for (auto& [key, findings] : m_Findings) findings = {.CheckKey = findings.CheckKey};
}

void CheckedSettings::SetStringArray(std::string_view key, const std::vector<std::string>& values) {
    Write(key, ArrayText(values));
}

void CheckedSettings::SetIntArray(std::string_view key, const std::vector<int>& values) {
    Write(key, ArrayText(values));
}

bool CheckedSettings::MatchesCheck(std::string_view key) const {
    const Findings& findings = Examine(key);
    const std::string* check = std::get_if<std::string>(m_Store.Find(findings.CheckKey));
    return check && *check == findings.Digest;
}

void CheckedSettings::Write(std::string_view key, Value value) {
    // The value must be stored first, since Examine takes it from the store.
    m_Store.Set(key, std::move(value));
    const Findings& findings = Examine(key);
    m_Store.SetString(findings.CheckKey, findings.Digest);
}

const CheckedSettings::Findings& CheckedSettings::Examine(std::string_view key) const {
    auto known = m_Findings.find(key);
    if (known == m_Findings.end())
        known = m_Findings.emplace(key, Findings{.CheckKey = std::string(key).append(kCheckSuffix)}).first;

    Findings& findings = known->second;
    const Value* value = m_Store.Find(key);
    // Variants of different kinds are unequal, so a change from int 1 to float 1 is noticed as
    // well.
    if (value ? findings.Seen == *value : !findings.Seen) return findings;

    // Starting afresh also empties the lists, to which ReadArray only appends.
    findings = {.CheckKey = findings.CheckKey};
    if (!value) return findings;
    findings.Seen = *value;
    findings.Digest = Md5(Counted(key) + Counted(KindAndText(*value)) + m_Secret);
    ++m_DigestCount;
    if (const std::string* text = std::get_if<std::string>(value)) ReadArray(*text, findings);
    return findings;
}

void CheckedSettings::ReadArray(const std::string& text, Findings& findings) {
    // Text that does not parse gives a discarded value, which is not an array, instead of an
    // exception.
    const auto array = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    findings.IsArray = array.is_array();
    if (!findings.IsArray) return;
    for (const nlohmann::json& element : array) {
        // Each element goes to the list of its kind: [1, "a", 2.5] gives the int 1 and the string
        // "a", and 2.5 is left out.
        if (element.is_string()) findings.Strings.push_back(element);
        if (element.is_number_integer()) findings.Ints.push_back(element);
    }
}

}  // namespace platform
