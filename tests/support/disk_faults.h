#pragma once

#include <sys/resource.h>

#include <cstdint>
#include <string>

/// Offsets of a database file's first page, which holds its header, and of its second, where the first table made in
/// it lies.
inline constexpr int64_t kPageOffsets[] = {0, 4096};

/// While it lives, reads of one file through the database layer fail as a faulty disk would make them fail.
class FailingReads {
public:
    static constexpr int kEveryTime = -1;  ///< As `times`: the fault lasts.

    /// The reads of the file at `path` that take in the byte at `offset` fail, the first `times` of them.
    FailingReads(std::string path, int64_t offset, int times);
    ~FailingReads();
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;

    /// How many reads have failed so far.
    int Failed() const;
};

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
