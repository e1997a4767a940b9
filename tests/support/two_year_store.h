#pragma once

// Hand-made draw stores for the analyses that read TwoYearTable: rows 1 to 208
// given by a function of the row, row 209 the empty new-draw row.

#include <cstdint>
#include <functional>

#include "draw_history/draw_store.h"

namespace zt::testing {

// Six consecutive numbers of 1..41 that move on with the row: every number
// but 42 is drawn now and then, 42 never.
inline DrawRow RowWithout42(int row) {
    DrawRow numbers{};
    for (int j = 0; j < 6; ++j)
        numbers[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>((row * 6 + j) % 41 + 1);
    return numbers;
}

inline DrawRow EmptyRow(int) { return DrawRow{}; }

inline DrawStore TwoYearStore(const std::function<DrawRow(int)>& rowAt) {
    DrawStore store;
    for (int r = 1; r <= kRingSlots; ++r) store.TwoYearTable[static_cast<std::size_t>(r)] = rowAt(r);
    return store;
}

}  // namespace zt::testing
