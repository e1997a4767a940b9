#pragma once

#include <span>

#include "analyses/number_counts.h"
#include "draw_history/draw_store.h"

namespace zt {

// How often each number was drawn from the first draw up to a selected one,
// and the extremes of those counts. Figures only: the chart that shows them
// is the screen's. A plain value.
struct FrequencyChartAnalysis {
    NumberCounts Counts{};  // number 1..42, index 0 unused
    int Largest = 1;        // at least 1
    int Smallest = 32000;   // the true minimum over 1..42
};

// Counts the numbers of `archive`, every draw oldest first, at indexes 0 to
// `drawCursor` and finds the largest and smallest count.
FrequencyChartAnalysis AnalyzeFrequencyChart(std::span<const DrawRow> archive, int drawCursor);

}  // namespace zt
