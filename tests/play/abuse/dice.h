#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

#include "platform/math/random.h"

/// A test's own draws, apart from the game's. They are the same in every run, unless the program is started with
/// `--gtest_random_seed=N` to search for new faults.
class Dice : public platform::Random {
public:
    explicit Dice(int seed) : Random(static_cast<std::uint32_t>(seed + 1000 * GTEST_FLAG_GET(random_seed))) {}

    bool OneIn(int chances) { return Range(0, chances) == 0; }
    /// Below `size`, or 0.
    std::size_t Index(std::size_t size) { return Range(0, static_cast<int>(size)); }

    template <class List>
    const auto& Pick(const List& list) {
        return list[Index(std::size(list))];
    }
};
