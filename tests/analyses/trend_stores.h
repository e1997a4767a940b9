#pragma once

// Hand-made archives for the Trend Graph: longer than the 600 draws a graph
// plots, the tested number at the indexes a rule picks.

#include <cstddef>
#include <cstdint>

#include "draw_history/draw_store.h"

namespace zt::testing {

inline constexpr int kTrendNumber = 5;

// `draws` draws; the tested number stands in those whose index makes `holds` true.
inline DrawStore LongTrendStore(int draws, bool (*holds)(int)) {
    DrawStore store;
    for (int i = 0; i < draws; ++i)
        store.DrawArchive.push_back(holds(i) ? DrawRow{1, 2, kTrendNumber, 30, 40, 41} : DrawRow{1, 2, 3, 30, 40, 41});
    store.TotalDraws = static_cast<std::int16_t>(draws);
    return store;
}

// Every seventh plotted draw from index 100 on holds the number.
inline bool EverySeventhFrom100(int i) { return i >= 100 && (i - 100) % 7 == 6; }
inline bool NeverDrawn(int) { return false; }

}  // namespace zt::testing
