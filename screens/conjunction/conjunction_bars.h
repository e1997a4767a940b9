#pragma once

#include <vector>

#include "analyses/conjunction.h"
#include "screen_framework/bar_chart.h"

namespace zt {

// The Conjunction Analyzer's chart of the counts: the scale above the
// smallest count, the labelled marks at the left and the bars. No texts.
struct ConjunctionBars {
    int Scale = 1;                  // pixels per count above the minimum
    int LabelStep = 1;              // every how many count values a label is written
    std::vector<ChartTick> Labels;  // from the base upwards, every one labelled
    std::vector<ChartBar> Bars;     // 42 down to 1, the tested number left out
};

// The chart of `counted`. When all 41 other counts are equal the chart spans
// one count above them, with every bar at the base line.
ConjunctionBars ConjunctionBarsOf(const ConjunctionAnalysis& counted);

// The number whose column holds a click at x, 60 to 605.
int ConjunctionNumberAt(int x);

}  // namespace zt
