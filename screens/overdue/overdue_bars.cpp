#include "screens/overdue/overdue_bars.h"

#include <cmath>
#include <cstddef>

#include "draw_history/game_rules.h"

namespace zt {
namespace {

constexpr int kChartHeight = 331;

}  // namespace

OverdueBars OverdueBarsOf(const OverdueAnalysis& rated) {
    OverdueBars chart;
    // With the highest rating at 0 every rating is 0, and every bar a stub.
    if (rated.HighestAboveZero) chart.Scale = static_cast<int>(std::trunc(kChartHeight / rated.Highest));
    if (chart.Scale == 0) chart.Scale = 1;

    const double quarterScale = chart.Scale / 4.0;
    for (int n = kHighestNumber; n >= 1; --n) {
        const auto i = static_cast<std::size_t>(n);
        chart.Heights[i] =
            rated.HighestAboveZero ? 4 * static_cast<int>(std::trunc(rated.Ratings[i] * quarterScale)) : 0;
        int top = kBarBaseY - chart.Heights[i];
        if (top == kBarBaseY) top = kBarStubTop;
        chart.Bars.push_back({n, BarX(n), top, top < kBarBaseY});
    }
    return chart;
}

}  // namespace zt
