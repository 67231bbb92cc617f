#pragma once

#include <cfenv>

/// Whether any arithmetic of this thread has made a NaN since the last call, or forced a float into an int too small
/// for it. It asks the processor, and so also sees a NaN in a private field or one that a transform has turned away.
/// To find the place, `feenableexcept(FE_INVALID)` makes the same operation trap.
inline bool TakeNaN() {
    const bool was_made = std::fetestexcept(FE_INVALID) != 0;
    std::feclearexcept(FE_INVALID);
    return was_made;
}
