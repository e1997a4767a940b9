#pragma once

// Hand-made archives for the Skipping Habit Table: the tested number at chosen
// archive indexes.

#include <cstdint>
#include <vector>

#include "draw_history/draw_store.h"

namespace zt::testing {

inline constexpr int kTested = 7;

// `draws` draws in which the tested number stands only at the given archive
// indexes (in the fourth position, between other numbers).
inline DrawStore StoreWithTestedAt(const std::vector<int>& indexes, int draws = 209) {
    DrawStore store;
    store.DrawArchive.assign(static_cast<std::size_t>(draws), DrawRow{1, 2, 3, 30, 40, 41});
    for (int i : indexes) store.DrawArchive[static_cast<std::size_t>(i)] = DrawRow{1, 2, 3, kTested, 40, 41};
    store.TotalDraws = static_cast<std::int16_t>(draws);
    return store;
}

inline std::vector<int> AllIndexes(int draws) {
    std::vector<int> indexes(static_cast<std::size_t>(draws));
    for (int i = 0; i < draws; ++i) indexes[static_cast<std::size_t>(i)] = i;
    return indexes;
}

}  // namespace zt::testing
