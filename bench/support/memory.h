#pragma once

#include <cstddef>

/// What the process has taken from the heap and not given back, the libraries' share included.
std::size_t HeapBytesInUse();

/// Gives back what earlier benchmarks left behind, and starts the peak anew.
void ResetPeakMemory();
/// The most that the process has had resident since then.
double PeakMegabytes();
