#include "platform/services/storage/read_faults.h"

#include "platform/services/storage/file_layer.h"

namespace platform {
namespace {

thread_local int t_ReadFaults = 0;

/// A read past the end is short by right, as when a page is read that the file does not have yet.
bool IsFault(sqlite3_file* real, int code, int amount, sqlite3_int64 offset) {
    if (code != SQLITE_IOERR_SHORT_READ) return true;
    sqlite3_int64 size = 0;
    return real->pMethods->xFileSize(real, &size) != SQLITE_OK || offset + amount <= size;
}

struct CountingReads {
    static int Read(sqlite3_file* real, const std::string&, void* buffer, int amount, sqlite3_int64 offset) {
        const int code = real->pMethods->xRead(real, buffer, amount, offset);
        if (code != SQLITE_OK && IsFault(real, code, amount, offset)) ++t_ReadFaults;
        return code;
    }
};

}  // namespace

void CountReadFaults() { file_layer::Install<CountingReads>("counting-read-faults"); }

int ReadFaults() { return t_ReadFaults; }

}  // namespace platform
