#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/scene/engine.h"

namespace platform {

class SettingsFile;

/// Ints, floats and strings by key, kept in the engine's data folder. Reads come from memory, and all the writes of a
/// frame reach the disk together or not at all.
class StoredSettings final : public System {
public:
    using Value = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    StoredSettings();
    ~StoredSettings() override;

    /// Why the data folder cannot be used, in which case nothing is saved; empty when all is well.
    const std::string& OpenError() const { return m_OpenError; }
    /// Why the last try to save failed; empty when it succeeded. Tried again each frame, and last as the engine quits.
    const std::string& SaveError() const { return m_SaveError; }

    // An entry that is missing or of another kind reads as 0 or as empty.
    int GetInt(std::string_view key) const { return Get<int>(key); }
    float GetFloat(std::string_view key) const { return Get<float>(key); }
    std::string GetString(std::string_view key) const { return Get<std::string>(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    void Delete(std::string_view key);

    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    /// Tells the player while progress is not being saved.
    void PrepareDrawing() override;
    void EndFrame() override;

private:
    template <class T>
    T Get(std::string_view key) const {
        const T* value = std::get_if<T>(Find(key));
        return value ? *value : T();
    }

    void NoteSaved();

    Entries m_Entries;
    Keys m_Unsaved;
    std::unique_ptr<SettingsFile> m_File;
    std::string m_OpenError;
    std::string m_SaveError;
};

inline StoredSettings& PlainStore() { return Engine::State<StoredSettings>(); }

}  // namespace platform
