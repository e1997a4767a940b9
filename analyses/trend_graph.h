#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "draw_history/draw_store.h"

namespace zt {

// The frequency trend of one number from a start draw on, over at most 600
// draws: which of them hold the number. Figures only; the line and the texts
// are the screen's. A plain value.
struct TrendGraph {
    int DrawCount = 0;                // draws from the start draw through the last selectable one
    int LastIndex = 0;                // the archive index of the last plotted draw
    std::vector<std::uint8_t> Drawn;  // one per plotted draw, oldest first: 1 when it holds the number
};

inline constexpr int kTrendMaxDraws = 600;

// The trend of `testedNumber` over `archive`, every draw oldest first, at indexes `drawCursor` to at most
// `drawCursor` + 599, none at or past `cursorLimit`.
TrendGraph AnalyzeTrend(std::span<const DrawRow> archive, int drawCursor, int cursorLimit, int testedNumber);

}  // namespace zt
