#pragma once

#include <array>
#include <vector>

#include "analyses/overdue.h"
#include "screen_framework/bar_chart.h"

namespace zt {

// The 'OVERDUE' Chart's bars of the ratings: the scale that lifts the highest
// rating to about 331 pixels, each bar's height in steps of 4 pixels, and the
// bars. No texts.
struct OverdueBars {
    int Scale = 1;                  // pixels per rating unit
    std::array<int, 43> Heights{};  // by number, multiples of 4 pixels
    std::vector<ChartBar> Bars;     // 42 down to 1; a bar under 4 pixels is a stub
};

// The bars of `rated`, standing on rating 0. When every rating is 0 after the
// shift (equal ratings below 0) there is no range to scale; every bar is then
// a stub.
OverdueBars OverdueBarsOf(const OverdueAnalysis& rated);

}  // namespace zt
