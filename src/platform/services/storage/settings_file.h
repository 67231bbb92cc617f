#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/services/storage/database.h"
#include "platform/services/storage/stored_settings.h"

namespace platform {

/// The file profile.db behind the stored settings, held by one process at a time.
class SettingsFile {
public:
    SettingsFile() = default;
    ~SettingsFile();

    /// Takes the folder for this process and reads every entry. A file that is damaged, and not merely hard to read, is
    /// moved aside and a new one begun.
    std::optional<StoredSettings::Entries> Open(const std::string& folder);

    /// Writes the entries that `keys` names, or deletes those that are gone: all of them or none.
    [[nodiscard]] bool Save(const StoredSettings::Entries& entries, const StoredSettings::Keys& keys);

    const std::string& Error() const { return m_Error; }

private:
    bool Lock(const std::string& folder);
    std::optional<StoredSettings::Entries> Read();
    bool Write(const StoredSettings::Entries& entries, const std::string& key);

    std::string m_Path;
    int m_Lock = -1;  ///< The folder's file descriptor.
    Database m_Database;
    std::string m_Error;
};

}  // namespace platform
