/*
 * Makes chosen SQLite file operations fail while a DiskFault lives. Its constructor adds a plan to
 * the shared g_Plans and its destructor takes it out; in between, the hooks of FaultyDisk ask
 * TakeFailure whether an operation is to fail, and otherwise pass it on to the real file. One
 * mutex guards the plans and their counters. The lists of opening faults hold factories, so no
 * plan lives until Begin is called. FullDisk works apart, through the process's limit on file
 * size.
 */
#include "support/disk_faults.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <iterator>
#include <mutex>
#include <vector>

#include "platform/services/storage/file_layer.h"

using Failure = DiskFault::Failure;

/// What is to fail, and how often it has.
struct DiskFaultPlan {
    Failure What;
    std::string Path;
    std::optional<int64_t> Offset;
    // At 0 the plan is spent; a negative value such as kEveryTime is not counted down, so the
    // fault lasts.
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
        // The first plan that strikes takes the operation, and plans after it do not count it.
        for (DiskFaultPlan* plan : Living) {
            if (plan->What != what || plan->TimesLeft == 0 || plan->Path != path) continue;
            // The range ends before offset + amount: a plan for byte 4096 lets a read of 4096
            // bytes at 0 pass, and strikes the same read at 4096.
            if (plan->Offset && (*plan->Offset < offset || *plan->Offset >= offset + amount)) continue;
            // Seen starts at 0, so the first operation fails: with Every at 3, numbers 0, 3 and 6.
            // Every must not be 0.
            if (plan->Seen++ % plan->Every != 0) continue;
            if (plan->TimesLeft > 0) --plan->TimesLeft;
            ++plan->Failed;
            return true;
        }
        return false;
    }
};

Plans g_Plans;

/// Fails what the living plans say, and hands everything else to the layer underneath.
struct FaultyDisk {
    static int OpenFlags(const std::string& path, int flags) {
        if (!(flags & SQLITE_OPEN_READWRITE) || !g_Plans.TakeFailure(Failure::OpenReadOnly, path)) return flags;
        // SQLITE_OPEN_CREATE goes too, as SQLite allows it only together with
        // SQLITE_OPEN_READWRITE.
        return (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }

    static int Read(sqlite3_file* real, const std::string& path, void* buffer, int amount, sqlite3_int64 offset) {
        if (g_Plans.TakeFailure(Failure::ReadError, path, offset, amount)) return SQLITE_IOERR_READ;
        if (g_Plans.TakeFailure(Failure::ShortRead, path, offset, amount)) {
            // SQLite expects whatever a short read leaves unfilled to be zeroed, here the whole
            // buffer.
            std::memset(buffer, 0, amount);
            return SQLITE_IOERR_SHORT_READ;
        }
        return real->pMethods->xRead(real, buffer, amount, offset);
    }

    static int Write(sqlite3_file* real, const std::string& path, const void* bytes, int amount, sqlite3_int64 offset) {
        if (g_Plans.TakeFailure(Failure::WriteError, path)) return SQLITE_IOERR_WRITE;
        if (g_Plans.TakeFailure(Failure::DiskFull, path)) return SQLITE_FULL;
        return real->pMethods->xWrite(real, bytes, amount, offset);
    }

    static int Sync(sqlite3_file* real, const std::string& path, int flags) {
        if (g_Plans.TakeFailure(Failure::SyncError, path)) return SQLITE_IOERR_FSYNC;
        return real->pMethods->xSync(real, flags);
    }
};

/// Lies over the default layer for the rest of the process, since connections may outlive any one fault, and before
/// any connection, which would otherwise keep the layer underneath for as long as it lives.
[[maybe_unused]] const bool g_IsInstalled = (platform::file_layer::Install<FaultyDisk>("faulty"), true);

}  // namespace

DiskFault::DiskFault(Failure failure, std::string path, int times, std::optional<int64_t> offset, int every)
    : m_Plan(new DiskFaultPlan{failure, std::move(path), offset, times, every}) {
    const std::lock_guard lock(g_Plans.Guard);
    g_Plans.Living.push_back(m_Plan);
}

DiskFault::~DiskFault() {
    {
        const std::lock_guard lock(g_Plans.Guard);
        // TakeFailure touches plans only under this lock, so once out of the list the plan can be
        // deleted.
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
            // The lambda copies path, offset and kind, so Begin still works after this function
            // has returned.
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
                     .LastingError = "disk I/O error",
                     .MayPass = true});
            }
        }
    }
    return faults;
}

std::vector<OpeningFault> AllOpeningFaults(const std::string& path) {
    std::vector<OpeningFault> faults = OpeningFaults(path);
    std::ranges::move(FitfulReads(path), std::back_inserter(faults));
    return faults;
}

// A write past the size limit raises SIGXFSZ, which ends the process by default; ignored, it lets
// the write fail with an error.
FullDisk::FullDisk() : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &m_Limit);
    // Only the soft limit drops, as an unprivileged process could not raise its hard limit again
    // when the destructor restores it.
    const rlimit none{0, m_Limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk() {
    // The limit goes back first, so that no write meets it with the signal active again.
    setrlimit(RLIMIT_FSIZE, &m_Limit);
    std::signal(SIGXFSZ, m_Handler);
}
