/*
 * Finds the next index in a list for cyclic, back-and-forth and random order.
 */
#include "creatures/behaviour/sequence.h"

#include <algorithm>

namespace Vorn::Creatures::inline Utilities {

int NextInSequence(SequenceOrderType order, int current, int count, bool& backwards) {
    if (count == 1) return 0;
    if (order == SequenceOrderType::RANDOM) return platform::Rng().Range(0, count);

    const int last = count - 1;
    const bool is_at_end = backwards ? current <= 0 : current >= last;
    if (is_at_end) {
        if (order == SequenceOrderType::CYCLE) return backwards ? last : 0;
        backwards = !backwards;
    }
    // With 4 entries, PINGPONG going forwards turns at 3 and answers 2. The clamp brings a stale 9
    // back to 3.
    return std::clamp(backwards ? current - 1 : current + 1, 0, last);
}

}  // namespace Vorn::Creatures::inline Utilities
