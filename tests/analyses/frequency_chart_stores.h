#pragma once

// Draw archives for the Frequency Chart: the shipped history's first draw and
// its chart's ticks, and seven draws that hold every number once.

#include <cstdint>
#include <set>
#include <vector>

#include "draw_history/draw_store.h"

namespace zt::testing {

// The numbers of the shipped history's first draw.
inline const std::set<int> kFirstDraw = {9, 11, 19, 22, 29, 42};

// The tick heights of the shipped history's chart up to index 208: the scale
// 331 / 17 added up.
inline const std::vector<int> kHeightsAt208 = {19,  38,  58,  77,  97,  116, 136, 155, 175,
                                               194, 214, 233, 253, 272, 292, 311, 331};

// Seven draws that hold every number once.
inline DrawStore EveryNumberOnceStore() {
    DrawStore store;
    for (int d = 0; d < 7; ++d) {
        DrawRow row{};
        for (int j = 0; j < 6; ++j) row[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(d * 6 + j + 1);
        store.DrawArchive.push_back(row);
    }
    return store;
}

}  // namespace zt::testing
