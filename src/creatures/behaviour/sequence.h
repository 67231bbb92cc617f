#pragma once

#include "creatures/enum_types.h"

namespace Vorn::Creatures::inline Utilities {

/// The index that follows `current` in a list of `count` entries, at least one. The answer lies inside the list even
/// when `current` no longer does. PINGPONG turns `backwards` round at either end; RANDOM may answer `current`.
int NextInSequence(SequenceOrderType order, int current, int count, bool& backwards);

}  // namespace Vorn::Creatures::inline Utilities
