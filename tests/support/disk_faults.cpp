#include "support/disk_faults.h"

#include <sqlite3.h>

#include <csignal>
#include <mutex>

namespace {

/// What is to fail; shared by every file opened through the faulty layer, which outlives each `FailingReads`.
struct Plan {
    std::mutex Guard;
    std::string Path;
    int64_t Offset = 0;
    int TimesLeft = 0;
    int Failed = 0;

    /// True when this read is to fail, which then counts as done.
    bool TakeFailure(const char* path, int64_t offset, int amount) {
        const std::lock_guard lock(Guard);
        if (TimesLeft == 0 || Path != path || Offset < offset || Offset >= offset + amount) return false;
        if (TimesLeft > 0) --TimesLeft;
        ++Failed;
        return true;
    }
};

Plan g_Plan;
sqlite3_vfs* g_Disk = nullptr;  ///< The layer underneath, which does the real work.

/// The file as the layer underneath made it follows this header in the same block.
struct FaultyFile {
    sqlite3_file Base;
    std::string* Path;
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

FaultyFile& Faulty(sqlite3_file* file) { return *reinterpret_cast<FaultyFile*>(file); }

/// Hands an operation on a file to the layer underneath.
template <auto Operation>
struct FileOperation;
template <class Result, class... Arguments, Result (*sqlite3_io_methods::*Operation)(sqlite3_file*, Arguments...)>
struct FileOperation<Operation> {
    static Result Pass(sqlite3_file* file, Arguments... arguments) {
        sqlite3_file* real = Faulty(file).Real();
        return (real->pMethods->*Operation)(real, arguments...);
    }
};

/// Hands an operation that needs no file to the layer underneath.
template <auto Operation>
struct DiskOperation;
template <class Result, class... Arguments, Result (*sqlite3_vfs::*Operation)(sqlite3_vfs*, Arguments...)>
struct DiskOperation<Operation> {
    static Result Pass(sqlite3_vfs*, Arguments... arguments) { return (g_Disk->*Operation)(g_Disk, arguments...); }
};

int Close(sqlite3_file* file) {
    delete Faulty(file).Path;
    return FileOperation<&sqlite3_io_methods::xClose>::Pass(file);
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    if (g_Plan.TakeFailure(Faulty(file).Path->c_str(), offset, amount)) return SQLITE_IOERR_READ;
    return FileOperation<&sqlite3_io_methods::xRead>::Pass(file, buffer, amount, offset);
}

// Version 2 maps no pages, which would pass the reads by.
const sqlite3_io_methods kFaultyMethods = {
    .iVersion = 2,
    .xClose = Close,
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
    FaultyFile& faulty = Faulty(file);
    faulty.Base.pMethods = nullptr;
    const int code = g_Disk->xOpen(g_Disk, name, faulty.Real(), flags, out_flags);
    if (!faulty.Real()->pMethods) return code;
    faulty.Path = new std::string(name ? name : "");
    faulty.Base.pMethods = &kFaultyMethods;
    return code;
}

/// Lies over the default layer for the rest of the process, since connections may outlive any one plan.
void InstallFaultyLayer() {
    static sqlite3_vfs layer = [] {
        sqlite3_initialize();
        g_Disk = sqlite3_vfs_find(nullptr);
        return sqlite3_vfs{
            .iVersion = 2,
            .szOsFile = static_cast<int>(sizeof(FaultyFile)) + g_Disk->szOsFile,
            .mxPathname = g_Disk->mxPathname,
            .pNext = nullptr,
            .zName = "faulty",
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
    }();
    sqlite3_vfs_register(&layer, 1);
}

}  // namespace

FailingReads::FailingReads(std::string path, int64_t offset, int times) {
    InstallFaultyLayer();
    const std::lock_guard lock(g_Plan.Guard);
    g_Plan.Path = std::move(path);
    g_Plan.Offset = offset;
    g_Plan.TimesLeft = times;
    g_Plan.Failed = 0;
}

FailingReads::~FailingReads() {
    const std::lock_guard lock(g_Plan.Guard);
    g_Plan.TimesLeft = 0;
}

int FailingReads::Failed() const {
    const std::lock_guard lock(g_Plan.Guard);
    return g_Plan.Failed;
}

FullDisk::FullDisk() : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &m_Limit);
    const rlimit none{0, m_Limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_Limit);
    std::signal(SIGXFSZ, m_Handler);
}
