/*
 * Keeps settings as rows in an SQLite file and holds a lock on its folder for as long as the
 * object lives. Open takes the lock before it touches the file, then lets OpenChecked run Read, so
 * a table that cannot be read counts as a failed open. Save writes just the named keys, in one
 * transaction.
 */
#include "platform/services/storage/settings_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>

namespace platform {
namespace {

Database::Cell ToCell(const StoredSettings::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return int64_t{*number};
    if (const float* real = std::get_if<float>(&value)) return double{*real};
    return std::get<std::string>(value);
}

StoredSettings::Value FromCell(const Database::Cell& cell) {
    if (const auto* number = std::get_if<int64_t>(&cell)) return static_cast<int>(*number);
    if (const auto* real = std::get_if<double>(&cell)) return static_cast<float>(*real);
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    return std::numeric_limits<float>::quiet_NaN();  // SQLite stores it as null.
}

}  // namespace

SettingsFile::~SettingsFile() {
    // The connection closes before the descriptor, whose closing gives up the lock; otherwise
    // another process could take the folder while this one still had the file open.
    m_Database.Close();
    if (m_Lock >= 0) close(m_Lock);
}

std::optional<StoredSettings::Entries> SettingsFile::Open(const std::string& folder) {
    m_Path = folder + "/profile.db";
    if (!Lock(folder)) return std::nullopt;

    std::optional<StoredSettings::Entries> entries;
    // A second try replaces what the first one read.
    const auto read = [&] { return (entries = Read()).has_value(); };
    if (!m_Database.OpenChecked(m_Path, read)) m_Error = "Cannot open " + m_Path + ": " + m_Database.Error();
    return entries;
}

bool SettingsFile::Save(const StoredSettings::Entries& entries, const StoredSettings::Keys& keys) {
    const auto write = [&](const std::string& key) { return Write(entries, key); };
    if (m_Database.Run("BEGIN IMMEDIATE") && std::ranges::all_of(keys, write) && m_Database.Run("COMMIT")) return true;
    m_Error = "Cannot save " + m_Path + ": " + m_Database.Error();
    // Ends a transaction that a failed step left open, so that the next Save can begin its own.
    m_Database.RollBack();
    return false;
}

bool SettingsFile::Lock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        m_Lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // LOCK_NB makes flock fail at once instead of waiting for the holder, which the message
        // below relies on.
        if (m_Lock >= 0 && flock(m_Lock, LOCK_EX | LOCK_NB) == 0) return true;
        error.assign(errno, std::generic_category());
    }
    m_Error = error == std::errc::operation_would_block
                  ? "Another copy of the game is running on the data folder " + folder
                  : "Cannot use the data folder " + folder + ": " + error.message();
    return false;
}

std::optional<StoredSettings::Entries> SettingsFile::Read() {
    // The value column has no type, so SQLite converts nothing: a float 1.0 comes back as a
    // double, not as the integer 1.
    if (!m_Database.Run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID"))
        return std::nullopt;
    const auto rows = m_Database.Run("SELECT CAST(key AS TEXT), value FROM settings");
    if (!rows) return std::nullopt;

    StoredSettings::Entries entries;
    for (const Database::Row& row : *rows) {
        if (const auto* key = std::get_if<std::string>(&row[0])) entries[*key] = FromCell(row[1]);
    }
    return entries;
}

bool SettingsFile::Write(const StoredSettings::Entries& entries, const std::string& key) {
    const auto entry = entries.find(key);
    // A named key with no entry has been deleted.
    if (entry == entries.end()) return m_Database.Run("DELETE FROM settings WHERE key = ?", {key}).has_value();
    return m_Database.Run("INSERT OR REPLACE INTO settings VALUES (?, ?)", {key, ToCell(entry->second)}).has_value();
}

}  // namespace platform
