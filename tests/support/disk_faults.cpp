#include "support/disk_faults.h"

#include <sqlite3.h>

#include <csignal>
#include <cstring>
#include <mutex>
#include <vector>

using Failure = DiskFault::Failure;

/// What is to fail, and how often it has.
struct DiskFaultPlan {
    Failure What;
    std::string Path;
    std::optional<int64_t> Offset;
    int TimesLeft;
    int Every = 1;
    int Seen = 0;  ///< Operations that it concerns.
    int Failed = 0;
};

namespace {

/// The plans that live; shared by every file opened through the faulty layer, which outlives each plan.
struct Plans {
    std::mutex Guard;
    std::vector<DiskFaultPlan*> Living;

    /// True when this operation is to fail, which then counts as done.
    bool TakeFailure(Failure what, const std::string& path, int64_t offset = 0, int amount = 1) {
        const std::lock_guard lock(Guard);
        for (DiskFaultPlan* plan : Living) {
            if (plan->What != what || plan->TimesLeft == 0 || plan->Path != path) continue;
            if (plan->Offset && (*plan->Offset < offset || *plan->Offset >= offset + amount)) continue;
            if (plan->Seen++ % plan->Every != 0) continue;
            if (plan->TimesLeft > 0) --plan->TimesLeft;
            ++plan->Failed;
            return true;
        }
        return false;
    }
};

Plans g_Plans;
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
    const std::string& path = *Faulty(file).Path;
    if (g_Plans.TakeFailure(Failure::ReadError, path, offset, amount)) return SQLITE_IOERR_READ;
    if (g_Plans.TakeFailure(Failure::ShortRead, path, offset, amount)) {
        std::memset(buffer, 0, amount);
        return SQLITE_IOERR_SHORT_READ;
    }
    return FileOperation<&sqlite3_io_methods::xRead>::Pass(file, buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    const std::string& path = *Faulty(file).Path;
    if (g_Plans.TakeFailure(Failure::WriteError, path)) return SQLITE_IOERR_WRITE;
    if (g_Plans.TakeFailure(Failure::DiskFull, path)) return SQLITE_FULL;
    return FileOperation<&sqlite3_io_methods::xWrite>::Pass(file, bytes, amount, offset);
}

int Sync(sqlite3_file* file, int flags) {
    if (g_Plans.TakeFailure(Failure::SyncError, *Faulty(file).Path)) return SQLITE_IOERR_FSYNC;
    return FileOperation<&sqlite3_io_methods::xSync>::Pass(file, flags);
}

// Version 2 maps no pages, which would pass the reads by.
const sqlite3_io_methods kFaultyMethods = {
    .iVersion = 2,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = FileOperation<&sqlite3_io_methods::xTruncate>::Pass,
    .xSync = Sync,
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
    if (name && (flags & SQLITE_OPEN_READWRITE) && g_Plans.TakeFailure(Failure::OpenReadOnly, name))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    FaultyFile& faulty = Faulty(file);
    faulty.Base.pMethods = nullptr;
    const int code = g_Disk->xOpen(g_Disk, name, faulty.Real(), flags, out_flags);
    if (!faulty.Real()->pMethods) return code;
    faulty.Path = new std::string(name ? name : "");
    faulty.Base.pMethods = &kFaultyMethods;
    return code;
}

/// Lies over the default layer for the rest of the process, since connections may outlive any one fault.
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

/// Before any connection, which would otherwise keep the layer underneath for as long as it lives.
[[maybe_unused]] const bool g_IsInstalled = (InstallFaultyLayer(), true);

}  // namespace

DiskFault::DiskFault(Failure failure, std::string path, int times, std::optional<int64_t> offset, int every)
    : m_Plan(new DiskFaultPlan{failure, std::move(path), offset, times, every}) {
    const std::lock_guard lock(g_Plans.Guard);
    g_Plans.Living.push_back(m_Plan);
}

DiskFault::~DiskFault() {
    {
        const std::lock_guard lock(g_Plans.Guard);
        std::erase(g_Plans.Living, m_Plan);
    }
    delete m_Plan;
}

int DiskFault::Failed() const {
    const std::lock_guard lock(g_Plans.Guard);
    return m_Plan->Failed;
}

std::vector<OpeningFault> OpeningFaults(const std::string& path) {
    std::vector<OpeningFault> faults;
    for (const auto kind : {FailingReads::Kind::Error, FailingReads::Kind::Short}) {
        for (const int64_t offset : kPageOffsets) {
            faults.push_back(
                {.Name = std::string(kind == FailingReads::Kind::Error ? "failing" : "short") + " reads at " +
                         std::to_string(offset),
                 .Begin = [=](int times) { return std::make_unique<FailingReads>(path, offset, times, kind); },
                 .LastingError = "disk I/O error"});
        }
    }
    faults.push_back({.Name = "read-only opens",
                      .Begin = [=](int times) { return std::make_unique<FailingOpens>(path, times); },
                      .LastingError = "attempt to write a readonly database"});
    return faults;
}

std::vector<OpeningFault> FitfulReads(const std::string& path) {
    std::vector<OpeningFault> faults;
    for (const auto kind : {FailingReads::Kind::Error, FailingReads::Kind::Short}) {
        for (const int64_t offset : kPageOffsets) {
            for (const int every : {2, 3}) {
                faults.push_back(
                    {.Name = std::string(kind == FailingReads::Kind::Error ? "failing" : "short") + " reads at " +
                             std::to_string(offset) + ", one in " + std::to_string(every),
                     .Begin =
                         [=](int times) { return std::make_unique<FailingReads>(path, offset, times, kind, every); },
                     .LastingError = "disk I/O error"});
            }
        }
    }
    return faults;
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
