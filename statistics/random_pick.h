#pragma once

#include <cstdint>
#include <random>

#include "statistics/draws.h"

namespace zt::statistics {

// The seed of a random pick when none is given: the date of the first draw.
inline constexpr std::uint64_t kDefaultSeed = 19950301;

// Reproducible random picks: the same seed gives the same picks on every run
// and machine. The engine is std::mt19937_64, whose output the C++ standard
// fixes for a seed; the mapping to numbers is our own, since the standard
// library's distributions may differ from one implementation to another.
class RandomPicker {
public:
    explicit RandomPicker(std::uint64_t seed = kDefaultSeed) : engine_(seed) {}

    // A uniform integer from 0 to bound - 1 (bound at least 1): an engine
    // output below 2^64 mod bound is drawn again, so every remainder is
    // equally likely.
    std::uint64_t Below(std::uint64_t bound);

    // Six distinct numbers from 1 to 42, every set of six equally likely,
    // ascending: the first six steps of a Fisher-Yates shuffle of 1 to 42.
    DrawRow Pick();

private:
    std::mt19937_64 engine_;
};

}  // namespace zt::statistics
