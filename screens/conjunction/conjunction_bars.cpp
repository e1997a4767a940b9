#include "screens/conjunction/conjunction_bars.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zt {
namespace {

constexpr int kChartHeight = 317;
constexpr int kAxisTop = 360;
constexpr int kHighestLabelOffset = 340;
constexpr int kFirstColumnX = 60;
constexpr double kColumnWidth = 13.0;

}  // namespace

ConjunctionBars ConjunctionBarsOf(const ConjunctionAnalysis& counted) {
    ConjunctionBars chart;
    // Equal counts leave no range to divide by: the chart then spans one count.
    const int range = std::max(counted.Maximum - counted.Minimum, 1);
    chart.Scale = static_cast<int>(std::trunc(kChartHeight / static_cast<double>(range)));
    if (chart.Scale == 0) chart.Scale = 1;
    chart.LabelStep = static_cast<int>(std::trunc(16.0 / chart.Scale)) + 1;

    double offset = 0;
    int value = counted.Minimum;
    while (offset + chart.Scale < kAxisTop) {
        offset += chart.Scale;
        ++value;
        if (value % chart.LabelStep == 0 && offset < kHighestLabelOffset)
            chart.Labels.push_back({static_cast<int>(offset), value, true});
    }

    for (int n = kHighestNumber; n >= 1; --n) {
        if (n == counted.TestedNumber) continue;
        const int count = counted.Counts[static_cast<std::size_t>(n)];
        int top = kBarBaseY - (count - counted.Minimum) * chart.Scale;
        if (top == kBarBaseY) top = kBarStubTop;
        chart.Bars.push_back({n, BarX(n), top, count != counted.Minimum});
    }
    return chart;
}

int ConjunctionNumberAt(int x) { return static_cast<int>(std::trunc((x - kFirstColumnX) / kColumnWidth) + 1); }

}  // namespace zt
