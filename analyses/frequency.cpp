#include "analyses/frequency.h"

#include <algorithm>
#include <cmath>

#include "analyses/periods.h"

namespace zt {
namespace {

constexpr double kChartHeight = 331;
constexpr double kLabelSpacing = 16;
constexpr int kTickRange = 350;
constexpr int kHighestTick = 334;

}  // namespace

FrequencyAnalysis AnalyzeFrequency(const DrawStore& store, int period) {
    FrequencyAnalysis a;
    const Period* facts = FindPeriod(period);
    a.firstRow = facts != nullptr ? facts->firstRow : kRingSlots + 1;
    a.title = facts != nullptr ? PeriodCaption(*facts, " (", ")") : "";

    for (int r = a.firstRow; r <= kRingSlots; ++r)
        CountNumbers(store.TwoYearTable[static_cast<std::size_t>(r)], a.counts);

    a.largest = 1;
    a.smallest = 32000;
    for (std::size_t n = 1; n <= kHighestNumber; ++n) {
        a.largest = std::max<int>(a.largest, a.counts[n]);
        a.smallest = std::min<int>(a.smallest, a.counts[n]);
    }

    const int spread = std::max(a.largest - a.smallest, 1);
    a.scale = static_cast<int>(std::trunc(kChartHeight / spread));
    if (a.scale == 0) a.scale = 1;
    a.labelStep = static_cast<int>(std::trunc(kLabelSpacing / a.scale)) + 1;

    for (int k = 1; k * a.scale < kTickRange; ++k) {
        const int height = k * a.scale;
        if (height > kHighestTick) continue;
        const int value = a.smallest + k;
        a.ticks.push_back({height, value, value % a.labelStep == 0});
    }

    for (int n = kHighestNumber; n >= 1; --n) {
        const int count = a.counts[static_cast<std::size_t>(n)];
        const int height = (count - a.smallest) * a.scale;
        a.bars.push_back({n, BarX(n), height == 0 ? kBarStubTop : kBarBaseY - height, count != a.smallest});
    }
    return a;
}

}  // namespace zt
