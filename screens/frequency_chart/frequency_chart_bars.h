#pragma once

#include <vector>

#include "analyses/frequency_chart.h"
#include "screen_framework/bar_chart.h"

namespace zt {

// The Frequency Chart's chart of the counts: the scale above the smallest
// count, the marks at the left and the bars. No texts.
struct FrequencyChartBars {
    double Scale = 0;  // pixels per count
    int LabelStep = 1;
    std::vector<ChartTick> Ticks;  // upwards
    // 42 down to 1, each topped at 355 less its height, or at 356 for a stub
    // one pixel below the axis; a dotted line leads to every bar above the
    // smallest count.
    std::vector<ChartBar> Bars;
};

// The chart of `counted`. When every number has the same count the axis
// spans that count and the next one, so every bar is a stub.
FrequencyChartBars FrequencyChartBarsOf(const FrequencyChartAnalysis& counted);

}  // namespace zt
