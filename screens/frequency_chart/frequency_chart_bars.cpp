#include "screens/frequency_chart/frequency_chart_bars.h"

#include <algorithm>
#include <cstddef>

namespace zt {
namespace {

constexpr int kFullHeight = 331;
constexpr int kTickCeiling = 335;
constexpr int kTickRange = 350;

}  // namespace

FrequencyChartBars FrequencyChartBarsOf(const FrequencyChartAnalysis& counted) {
    FrequencyChartBars chart;
    const int range = counted.Largest > counted.Smallest ? counted.Largest - counted.Smallest : 1;
    chart.Scale = std::max(static_cast<double>(kFullHeight) / range, 0.1);
    chart.LabelStep = static_cast<int>(16 / chart.Scale) + 1;

    double accumulated = 0.0;
    int height = 0;
    int value = counted.Smallest;
    while (height + chart.Scale < kTickRange) {
        accumulated += chart.Scale;
        height = static_cast<int>(accumulated);
        ++value;
        if (height >= kTickCeiling) continue;
        chart.Ticks.push_back({height, value, value % chart.LabelStep == 0});
    }

    // From 42 down: a lower number's bar covers the guide lines of the higher ones.
    for (int n = kHighestNumber; n >= 1; --n) {
        const int count = counted.Counts[static_cast<std::size_t>(n)];
        const int barHeight = static_cast<int>((count - counted.Smallest) * chart.Scale);
        chart.Bars.push_back(
            {n, BarX(n), barHeight == 0 ? kBarStubTop : kBarBaseY - barHeight, count != counted.Smallest});
    }
    return chart;
}

}  // namespace zt
