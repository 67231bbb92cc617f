#include "platform/services/storage/read_faults.h"

#include <sqlite3.h>

namespace platform {
namespace {

thread_local int t_ReadFaults = 0;
sqlite3_vfs* g_Disk = nullptr;  ///< The layer underneath, which does the work.

/// The file as the layer underneath made it follows the header in the same block.
sqlite3_file* Real(sqlite3_file* file) { return file + 1; }

/// Hands an operation on a file to the layer underneath.
template <auto Operation>
struct FileOperation;
template <class Result, class... Arguments, Result (*sqlite3_io_methods::*Operation)(sqlite3_file*, Arguments...)>
struct FileOperation<Operation> {
    static Result Pass(sqlite3_file* file, Arguments... arguments) {
        return (Real(file)->pMethods->*Operation)(Real(file), arguments...);
    }
};

/// Hands an operation that needs no file to the layer underneath.
template <auto Operation>
struct DiskOperation;
template <class Result, class... Arguments, Result (*sqlite3_vfs::*Operation)(sqlite3_vfs*, Arguments...)>
struct DiskOperation<Operation> {
    static Result Pass(sqlite3_vfs*, Arguments... arguments) { return (g_Disk->*Operation)(g_Disk, arguments...); }
};

/// A read past the end is short by right, as when a page is read that the file does not have yet.
bool IsFault(sqlite3_file* real, int code, int amount, sqlite3_int64 offset) {
    if (code != SQLITE_IOERR_SHORT_READ) return true;
    sqlite3_int64 size = 0;
    return real->pMethods->xFileSize(real, &size) != SQLITE_OK || offset + amount <= size;
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    const int code = Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
    if (code != SQLITE_OK && IsFault(Real(file), code, amount, offset)) ++t_ReadFaults;
    return code;
}

// Version 2 maps no pages, whose reads would pass the count by; SQLite maps none unless told to.
const sqlite3_io_methods kCountedMethods = {
    .iVersion = 2,
    .xClose = FileOperation<&sqlite3_io_methods::xClose>::Pass,
    .xRead = Read,
    .xWrite = FileOperation<&sqlite3_io_methods::xWrite>::Pass,
    .xTruncate = FileOperation<&sqlite3_io_methods::xTruncate>::Pass,
    .xSync = FileOperation<&sqlite3_io_methods::xSync>::Pass,
    .xFileSize = FileOperation<&sqlite3_io_methods::xFileSize>::Pass,
    .xLock = FileOperation<&sqlite3_io_methods::xLock>::Pass,
    .xUnlock = FileOperation<&sqlite3_io_methods::xUnlock>::Pass,
    .xCheckReservedLock = FileOperation<&sqlite3_io_methods::xCheckReservedLock>::Pass,
    .xFileControl = FileOperation<&sqlite3_io_methods::xFileControl>::Pass,
    .xSectorSize = FileOperation<&sqlite3_io_methods::xSectorSize>::Pass,
    .xDeviceCharacteristics = FileOperation<&sqlite3_io_methods::xDeviceCharacteristics>::Pass,
    .xShmMap = FileOperation<&sqlite3_io_methods::xShmMap>::Pass,
    .xShmLock = FileOperation<&sqlite3_io_methods::xShmLock>::Pass,
    .xShmBarrier = FileOperation<&sqlite3_io_methods::xShmBarrier>::Pass,
    .xShmUnmap = FileOperation<&sqlite3_io_methods::xShmUnmap>::Pass,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags) {
    file->pMethods = nullptr;
    const int code = g_Disk->xOpen(g_Disk, name, Real(file), flags, out_flags);
    if (Real(file)->pMethods) file->pMethods = &kCountedMethods;
    return code;
}

sqlite3_vfs MakeLayer() {
    sqlite3_initialize();
    g_Disk = sqlite3_vfs_find(nullptr);
    return {
        .iVersion = 2,
        .szOsFile = static_cast<int>(sizeof(sqlite3_file)) + g_Disk->szOsFile,
        .mxPathname = g_Disk->mxPathname,
        .pNext = nullptr,
        .zName = "counting-read-faults",
        .pAppData = nullptr,
        .xOpen = Open,
        .xDelete = DiskOperation<&sqlite3_vfs::xDelete>::Pass,
        .xAccess = DiskOperation<&sqlite3_vfs::xAccess>::Pass,
        .xFullPathname = DiskOperation<&sqlite3_vfs::xFullPathname>::Pass,
        .xDlOpen = DiskOperation<&sqlite3_vfs::xDlOpen>::Pass,
        .xDlError = DiskOperation<&sqlite3_vfs::xDlError>::Pass,
        .xDlSym = DiskOperation<&sqlite3_vfs::xDlSym>::Pass,
        .xDlClose = DiskOperation<&sqlite3_vfs::xDlClose>::Pass,
        .xRandomness = DiskOperation<&sqlite3_vfs::xRandomness>::Pass,
        .xSleep = DiskOperation<&sqlite3_vfs::xSleep>::Pass,
        .xCurrentTime = DiskOperation<&sqlite3_vfs::xCurrentTime>::Pass,
        .xGetLastError = DiskOperation<&sqlite3_vfs::xGetLastError>::Pass,
        .xCurrentTimeInt64 = DiskOperation<&sqlite3_vfs::xCurrentTimeInt64>::Pass,
        .xSetSystemCall = nullptr,
        .xGetSystemCall = nullptr,
        .xNextSystemCall = nullptr,
    };
}

}  // namespace

void CountReadFaults() {
    static sqlite3_vfs layer = MakeLayer();
    [[maybe_unused]] static const int registered = sqlite3_vfs_register(&layer, 1);
}

int ReadFaults() { return t_ReadFaults; }

}  // namespace platform
