#pragma once

#include <sys/resource.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Offsets of a database file's first page, which holds its header, and of its second, where the first table made in
/// it lies.
inline constexpr int64_t kPageOffsets[] = {0, 4096};

struct DiskFaultPlan;

/// While it lives, one kind of operation on one file through the database layer fails as a faulty disk would make it
/// fail. Faults on other files or of other kinds may live beside it.
class DiskFault {
public:
    static constexpr int kEveryTime = -1;  ///< As `times`: the fault lasts.

    virtual ~DiskFault();
    DiskFault(const DiskFault&) = delete;
    DiskFault& operator=(const DiskFault&) = delete;

    /// How many operations have failed so far.
    int Failed() const;

    /// What the faulty layer does in place of the operation.
    enum class Failure {
        /// An open for writing gives the file for reading only, as the disk's own layer does when it cannot open it
        /// for writing.
        OpenReadOnly,
        ReadError,
        /// No bytes, inside the file, as when the system's read gives 0; the layer underneath then reads zeros.
        ShortRead,
        WriteError,
        DiskFull,
        SyncError,
    };

protected:
    /// The first `times` operations on the file at `path` that the failure concerns fail; of the reads, those that
    /// take in the byte at `offset`. With `every` above 1, only the first of each `every` of them fails.
    DiskFault(Failure failure, std::string path, int times, std::optional<int64_t> offset = std::nullopt,
              int every = 1);

private:
    DiskFaultPlan* m_Plan;
};

/// Opening the file for writing fails, and gives it for reading only.
class FailingOpens : public DiskFault {
public:
    FailingOpens(std::string path, int times) : DiskFault(Failure::OpenReadOnly, std::move(path), times) {}
};

/// The reads of the file that take in the byte at `offset` fail, or come back short: all of them, or one in `every`.
class FailingReads : public DiskFault {
public:
    enum class Kind { Error, Short };

    FailingReads(std::string path, int64_t offset, int times, Kind kind = Kind::Error, int every = 1)
        : DiskFault(kind == Kind::Error ? Failure::ReadError : Failure::ShortRead, std::move(path), times, offset,
                    every) {}
};

/// Writing the file, or syncing it to the disk, fails.
class FailingWrites : public DiskFault {
public:
    enum class Kind { Error, DiskFull, SyncError };

    FailingWrites(std::string path, Kind kind, int times) : DiskFault(FailureOf(kind), std::move(path), times) {}

private:
    static Failure FailureOf(Kind kind) {
        if (kind == Kind::Error) return Failure::WriteError;
        return kind == Kind::DiskFull ? Failure::DiskFull : Failure::SyncError;
    }
};

/// A fault that keeps a database file from opening, and that may pass after a try or last.
struct OpeningFault {
    std::string Name;
    std::function<std::unique_ptr<DiskFault>(int times)> Begin;
    std::string LastingError;  ///< Why the file cannot be opened while the fault lasts.
    bool MayPass = false;      ///< Whether an open may get through while it lasts, as it does not strike every time.
};

/// Each fault that the file can meet on opening: reads of its first two pages that fail or come back short, and an
/// open for writing that gives it for reading only.
std::vector<OpeningFault> OpeningFaults(const std::string& path);

/// Reads of the file's first two pages that fail or come back short now and then: one in two, or one in three.
std::vector<OpeningFault> FitfulReads(const std::string& path);

/// Both of the above.
std::vector<OpeningFault> AllOpeningFaults(const std::string& path);

/// While it lives, no file of this process can grow.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_Limit;
    void (*m_Handler)(int);
};
