#pragma once

#include <array>
#include <string>
#include <vector>

#include "draw_history/draw_store.h"
#include "shell/analyzer_window.h"

namespace zt {

// One band of TwoYearTable rows that the rating weighs as a whole: rows
// FirstRow[p] through FirstRow[p + 1] - 1, weight p, and the period's half
// length as divisor (13 and 6 for the last two bands, not their sizes).
struct OverdueBlock {
    int firstRow = 0;
    int lastRow = 0;
    int weight = 0;
    int divisor = 0;
};

// The five bands, oldest first.
std::array<OverdueBlock, 5> OverdueBlocks();

// The bar of one number: its column, the y of its top (356 for the stub of a
// bar under 4 pixels) and whether a dotted guide line runs above that top.
struct OverdueBar {
    int number = 0;
    int x = 0;
    int top = 0;
    bool guideLine = false;
    friend bool operator==(const OverdueBar&, const OverdueBar&) = default;
};

// The ratings of the 'OVERDUE' Chart and the bars they give. It draws nothing.
struct OverdueAnalysis {
    std::array<double, 43> unshiftedRatings{};  // by number, before the shift
    double shift = 0;                           // subtracted from every rating: the lowest when below 0, else 0
    std::array<double, 43> ratings{};           // by number, after the shift
    double highest = 0;                         // after the shift
    int scale = 1;                              // pixels per rating unit
    std::array<int, 43> heights{};              // by number, multiples of 4 pixels
    std::vector<OverdueBar> bars;               // 42 down to 1
};

// Rates every number over the five bands of the last 208 draws, counting each
// band into the store's NumberCounts: rating = the sum over the bands of
// weight × (1/7 − draws holding the number / divisor). When all ratings are
// equal after the shift there is no range to scale; every bar is then a stub.
OverdueAnalysis AnalyzeOverdue(DrawStore& store);

// The 'OVERDUE' Chart: every number rated from 0 (drawn often of late) to 10 (overdue).
class OverdueScreen : public AnalyzerWindow {
public:
    OverdueScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
};

}  // namespace zt
