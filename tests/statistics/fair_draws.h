#pragma once

// Histories for the tests: hand-made ones whose figures are known by hand,
// and simulated fair ones.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "draw_history/draw_store.h"
#include "statistics/random_pick.h"

namespace zt::statistics::testing {

inline DrawRow Draw(std::initializer_list<int> numbers) {
    DrawRow row{};
    std::size_t i = 0;
    for (const int n : numbers) row.at(i++) = static_cast<std::uint8_t>(n);
    return row;
}

// Seven draws that hold every number once: 1-6, 7-12, ..., 37-42.
inline std::vector<DrawRow> EveryNumberOnce() {
    std::vector<DrawRow> draws;
    for (int first = 1; first <= 37; first += 6)
        draws.push_back(Draw({first, first + 1, first + 2, first + 3, first + 4, first + 5}));
    return draws;
}

// `count` fair draws, each a uniformly random set of six.
inline std::vector<DrawRow> FairDraws(int count, std::uint64_t seed) {
    RandomPicker picker(seed);
    std::vector<DrawRow> draws(static_cast<std::size_t>(count));
    for (DrawRow& draw : draws) draw = picker.Pick();
    return draws;
}

}  // namespace zt::statistics::testing
