#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace platform {

/// A connection to an SQLite file in write-ahead mode, for one thread at a time.
class Database {
public:
    using Cell = std::variant<std::monostate, int64_t, double, std::string>;
    using Row = std::vector<Cell>;

    Database() = default;
    ~Database() { Close(); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Makes the file when there is none; ":memory:" needs no file. A file, or a log of it, that can only be read fails
    /// to open.
    [[nodiscard]] bool Open(const std::string& path);
    void Close();

    /// Opens the file, checks it and has `prepare` make it ready, on a fresh connection a second time if that fails,
    /// since one read error can pass for damage. Only a file found damaged both times is moved aside and begun anew.
    /// A file that a try made and could not make ready is removed again; one that was there is left as it was.
    [[nodiscard]] bool OpenChecked(const std::string& path, const std::function<bool()>& prepare);

    /// Runs one statement, with `arguments` bound to its question marks. Gives nothing on a failure.
    std::optional<std::vector<Row>> Run(const char* sql, std::initializer_list<Cell> arguments = {});

    /// Ends an open transaction, if there is one, without disturbing `Error()`.
    void RollBack();

    /// Why the last failure came about.
    const std::string& Error() const { return m_Error; }

private:
    bool TryOpen(const std::string& path, const std::function<bool()>& prepare);
    /// Reads through the whole file. A fault that it finds seems to be damage.
    bool CheckIntegrity();
    /// Damage that seemed to be there was a failure to reach the file.
    void NoteReadFault();
    /// If the last failure lay in what the file holds, rather than in reaching it, gives the file a new name, logs
    /// that and closes it. True when the path is free for a new file.
    bool MoveAsideIfDamaged();
    void KeepLog();
    void Remove(const std::vector<std::string>& files);
    void NoteFailure(int code);

    sqlite3* m_Connection = nullptr;
    std::string m_Path;
    std::string m_Error;
    bool m_IsDamaged = false;
};

}  // namespace platform
