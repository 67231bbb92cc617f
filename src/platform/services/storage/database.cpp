#include "platform/services/storage/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/scene/log.h"
#include "platform/services/storage/read_faults.h"

namespace platform {
namespace {

int BindCell(sqlite3_stmt* statement, int index, const Database::Cell& cell) {
    if (const auto* number = std::get_if<int64_t>(&cell)) return sqlite3_bind_int64(statement, index, *number);
    if (const auto* real = std::get_if<double>(&cell)) return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&cell))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

Database::Cell ReadCell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    }
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) row.push_back(ReadCell(statement, column));
    return row;
}

constexpr const char* kCompanions[] = {"-wal", "-shm"};

/// True when nothing has the name; a name that cannot be looked up counts as taken.
bool IsFree(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::not_found;
}

/// The files that opening `path` would make: none when it is there, else it and the companions that are not there.
std::vector<std::string> NewFiles(const std::string& path) {
    if (!IsFree(path)) return {};
    std::vector<std::string> files{path};
    for (const char* companion : kCompanions) {
        if (IsFree(path + companion)) files.push_back(path + companion);
    }
    return files;
}

/// What keeps the file, or a companion that is there, from being opened for writing, as far as the system can tell.
std::string WhyReadOnly(const std::string& path) {
    for (const std::string& name : {path, path + kCompanions[0], path + kCompanions[1]}) {
        const int file = open(name.c_str(), O_RDWR | O_CLOEXEC);
        if (file >= 0) {
            close(file);
        } else if (errno != ENOENT) {
            return std::generic_category().message(errno);
        }
    }
    return sqlite3_errstr(SQLITE_READONLY);
}

std::string UnusedPath(const std::string& stem) {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        std::string path = stem + std::to_string(number);
        if (!std::filesystem::exists(path, ignored)) return path;
    }
}

}  // namespace

bool Database::Open(const std::string& path) {
    CountReadFaults();
    Close();
    m_Path = path;
    if (const int code = sqlite3_open(path.c_str(), &m_Connection); code != SQLITE_OK) {
        NoteFailure(code);
        return false;
    }
    // A file that cannot be opened for writing is opened for reading only, without a word; nothing could be saved.
    if (sqlite3_db_readonly(m_Connection, "main") == 1) {
        Close();
        m_Error = WhyReadOnly(path);
        m_IsDamaged = false;
        return false;
    }
    // A commit then survives the death of the process without waiting for the disk.
    if (!Run("PRAGMA journal_mode = WAL") || !Run("PRAGMA synchronous = NORMAL")) return false;
    // The log, or its index, may have been opened for reading only in the same way, which only a write finds out.
    if (Run("BEGIN IMMEDIATE") && Run("ROLLBACK")) return true;
    if ((sqlite3_extended_errcode(m_Connection) & 0xff) == SQLITE_READONLY) m_Error = WhyReadOnly(path);
    return false;
}

void Database::Close() {
    sqlite3_close(m_Connection);
    m_Connection = nullptr;
}

bool Database::OpenChecked(const std::string& path, const std::function<bool()>& prepare) {
    if (TryOpen(path, prepare)) return true;
    const bool seemed_damaged = m_IsDamaged;
    if (TryOpen(path, prepare)) return true;
    return seemed_damaged && MoveAsideIfDamaged() && TryOpen(path, prepare);
}

bool Database::TryOpen(const std::string& path, const std::function<bool()>& prepare) {
    Close();  // The files are then as the last try left them.
    const std::vector<std::string> new_files = NewFiles(path);
    const bool has_log = !IsFree(path + kCompanions[0]);
    const bool has_index = !IsFree(path + kCompanions[1]);
    const int read_faults = ReadFaults();
    if (Open(path) && CheckIntegrity() && prepare()) return true;
    if (m_IsDamaged && ReadFaults() != read_faults) NoteReadFault();
    if (!new_files.empty()) {
        Remove(new_files);
    } else if (has_log) {
        KeepLog();
        // The index of the log is made again from the log when it is missing, as it was before this try.
        if (!has_index) Remove({path + kCompanions[1]});
    }
    return false;
}

std::optional<std::vector<Database::Row>> Database::Run(const char* sql, std::initializer_list<Cell> arguments) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(m_Connection, sql, -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const Cell& argument : arguments) {
        if (code == SQLITE_OK) code = BindCell(statement, ++index, argument);
    }

    std::vector<Row> rows;
    if (code == SQLITE_OK) {
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    }
    if (code == SQLITE_DONE) return rows;
    NoteFailure(code);
    return std::nullopt;
}

void Database::RollBack() {
    if (!sqlite3_get_autocommit(m_Connection)) sqlite3_exec(m_Connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Database::CheckIntegrity() {
    const auto findings = Run("PRAGMA integrity_check(1)");
    if (!findings) return false;
    if (*findings == std::vector<Row>{Row{"ok"}}) return true;
    m_IsDamaged = true;
    m_Error = sqlite3_errstr(SQLITE_CORRUPT);
    return false;
}

void Database::NoteReadFault() {
    // A page that could not be read, or that read back short and so as zeros, looks damaged to every check.
    m_IsDamaged = false;
    m_Error = sqlite3_errstr(SQLITE_IOERR);
}

bool Database::MoveAsideIfDamaged() {
    if (!m_IsDamaged) return false;

    // The files move before the connection closes, which would fold the write-ahead log into the damaged file.
    const std::string aside = UnusedPath(m_Path + ".damaged-");
    std::error_code error;
    std::filesystem::rename(m_Path, aside, error);
    if (error) {
        m_Error = "it is damaged and cannot be moved aside: " + error.message();
        return false;
    }
    for (const char* companion : kCompanions) std::filesystem::rename(m_Path + companion, aside + companion, error);
    Close();
    LogWarning(m_Path + " is damaged (" + m_Error + "). It was moved to " + aside + " and a new one is begun.");
    return true;
}

void Database::KeepLog() {
    // Closing would otherwise fold the log into a file that may be damaged, and a file moved aside would lose it.
    if (m_Connection) sqlite3_db_config(m_Connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void Database::Remove(const std::vector<std::string>& files) {
    Close();
    std::error_code ignored;
    for (const std::string& file : files) std::filesystem::remove(file, ignored);
}

void Database::NoteFailure(int code) {
    m_Error = sqlite3_errmsg(m_Connection);
    // The system knows better than "unable to open database file" why, for the file or for its log; but a file that
    // is not there was only looked for to be read, after it could not be made.
    const int error = sqlite3_system_errno(m_Connection);
    if ((code & 0xff) == SQLITE_CANTOPEN && error != 0 && error != ENOENT)
        m_Error = std::generic_category().message(error);
    // The plain error code means here that the tables are not the ones that the statement expects.
    m_IsDamaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

}  // namespace platform
