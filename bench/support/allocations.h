#pragma once

#include <cstddef>

/// What this thread has taken through `new` since it started.
struct Allocations {
    std::size_t Count = 0;
    std::size_t Bytes = 0;

    static Allocations SoFar();
};
