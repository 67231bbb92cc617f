/*
 * Asks glibc for the heap in use, and the kernel for the peak of resident memory.
 */
#include "support/memory.h"

#include <malloc.h>

#include <fstream>
#include <string>

std::size_t HeapBytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that are mapped on their own are counted apart from the rest.
    return heap.uordblks + heap.hblkhd;
}

void ResetPeakMemory() {
    constexpr char kClearPeak = '5';
    // Trimmed first, or freed pages would still count towards the new peak.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << kClearPeak;
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes / 1024;
}
