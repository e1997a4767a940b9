#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "draw_history/draw_store.h"

namespace zt {

// The numbers of a draw run from 1 to 42.
inline constexpr int kHighestNumber = 42;

// How often each number was drawn, by number 1 to 42. Index 0 takes the zeros
// of a row that holds no draw yet and is never shown.
using NumberCounts = std::array<std::int16_t, kHighestNumber + 1>;

// One more for every number of the row.
inline void CountNumbers(const DrawRow& row, NumberCounts& counts) {
    for (std::uint8_t n : row)
        if (n < counts.size()) ++counts[n];
}

inline bool HoldsNumber(const DrawRow& row, int number) {
    return std::find(row.begin(), row.end(), number) != row.end();
}

}  // namespace zt
