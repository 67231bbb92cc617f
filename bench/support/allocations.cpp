/*
 * Replaces the global new and delete to count each thread's allocations and their bytes.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local Allocations g_Allocations;

}  // namespace

Allocations Allocations::SoFar() { return g_Allocations; }

void* operator new(std::size_t size) {
    ++g_Allocations.Count;
    g_Allocations.Bytes += size;
    // malloc may return null for zero bytes, which would look like a failure, so one byte is
    // requested.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
