#pragma once

// A history of the whole calendar for the benchmarks: a random draw, from a
// fixed seed, for every archive index.

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "draw_history/draw_store.h"
#include "draw_history/saved_draws.h"

namespace zt::bench {

inline std::vector<IndexedDraw> WholeCalendar() {
    std::mt19937 random(20240103);
    std::array<std::uint8_t, 42> numbers{};
    std::iota(numbers.begin(), numbers.end(), std::uint8_t{1});
    std::vector<IndexedDraw> draws;
    for (int index = 0; index <= kLastCalendarIndex; ++index) {
        std::shuffle(numbers.begin(), numbers.end(), random);
        IndexedDraw draw{index, {}};
        std::copy_n(numbers.begin(), 6, draw.Numbers.begin());
        draws.push_back(draw);
    }
    return draws;
}

}  // namespace zt::bench
