#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/storage/stored_settings.h"

namespace platform {

/// A tamper-evident layer over the stored settings: each entry is written together with a check entry, an MD5 digest
/// of its key, its value and the secret keys. Reading never checks. Reading and verifying are cheap enough for every
/// frame.
class CheckedSettings {
public:
    /// Entries that were written under other keys no longer verify.
    void SetKeys(const std::vector<std::string>& keys);

    // An entry that is missing or of another kind reads as 0 or as empty.
    int GetInt(std::string_view key) const { return m_Store.GetInt(key); }
    float GetFloat(std::string_view key) const { return m_Store.GetFloat(key); }
    std::string GetString(std::string_view key) const { return m_Store.GetString(key); }
    /// Copy an array to keep it past the next write of its entry.
    const std::vector<std::string>& GetStringArray(std::string_view key) const { return Examine(key).Strings; }
    const std::vector<int>& GetIntArray(std::string_view key) const { return Examine(key).Ints; }

    void SetInt(std::string_view key, int value) { Write(key, value); }
    void SetFloat(std::string_view key, float value) { Write(key, value); }
    void SetString(std::string_view key, std::string value) { Write(key, std::move(value)); }
    void SetStringArray(std::string_view key, const std::vector<std::string>& values);
    void SetIntArray(std::string_view key, const std::vector<int>& values);

    // False for an entry that is missing, of another kind, or was changed behind this layer's back.
    bool VerifyInt(std::string_view key) const { return Verify<int>(key); }
    bool VerifyFloat(std::string_view key) const { return Verify<float>(key); }
    bool VerifyString(std::string_view key) const { return Verify<std::string>(key); }
    bool VerifyArray(std::string_view key) const { return Verify<std::string>(key) && Examine(key).IsArray; }

    /// How many digests this run has computed.
    int DigestCount() const { return m_DigestCount; }

private:
    using Value = StoredSettings::Value;

    /// What has been worked out about an entry, good for as long as it holds the same value.
    struct Findings {
        std::string CheckKey;
        std::optional<Value> Seen{};
        std::string Digest{};
        bool IsArray = false;
        std::vector<std::string> Strings{};
        std::vector<int> Ints{};
    };

    template <class T>
    bool Verify(std::string_view key) const {
        return std::get_if<T>(m_Store.Find(key)) && MatchesCheck(key);
    }

    bool MatchesCheck(std::string_view key) const;
    void Write(std::string_view key, Value value);
    const Findings& Examine(std::string_view key) const;
    static void ReadArray(const std::string& text, Findings& findings);

    StoredSettings& m_Store = PlainStore();
    std::string m_Secret;
    mutable std::map<std::string, Findings, std::less<>> m_Findings;
    mutable int m_DigestCount = 0;
};

inline CheckedSettings& CheckedStore() { return Engine::State<CheckedSettings>(); }

}  // namespace platform
