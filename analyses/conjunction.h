#pragma once

#include <span>

#include "analyses/number_counts.h"
#include "draw_history/draw_store.h"

namespace zt {

// How often every other number was drawn together with the tested number in
// one period, and the extremes of those counts. Figures only: the chart that
// shows them and its texts are the screen's. A plain value.
struct ConjunctionAnalysis {
    int TestedNumber = 1;
    NumberCounts Counts{};  // by number; the tested number's own entry is 0
    int DrawnCount = 0;     // draws of the period that hold the tested number
    int Maximum = 1;        // of the 41 other counts, at least 1
    int Minimum = 0;        // of the 41 other counts
};

// Counts the numbers of the rows of TwoYearTable from the period's first row
// through 208 that hold `testedNumber`, and finds the extremes of the 41 other
// counts. `lastTwoYears` is the last draws, oldest first, newest last as row
// 208; when it holds fewer than 208 the rows before its first draw hold no
// number, and rows beyond 208 are not looked at. A period outside 1..5 counts
// nothing.
ConjunctionAnalysis AnalyzeConjunction(std::span<const DrawRow> lastTwoYears, int testedNumber, int period);

}  // namespace zt
