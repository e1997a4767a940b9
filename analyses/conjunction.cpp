#include "analyses/conjunction.h"

#include <algorithm>
#include <cmath>

#include "analyses/periods.h"

namespace zt {
namespace {

constexpr int kChartHeight = 317;
constexpr int kAxisTop = 360;
constexpr int kHighestLabelOffset = 340;
constexpr int kFirstColumnX = 60;
constexpr double kColumnWidth = 13.0;

bool IsNumber(int n) { return n >= 1 && n <= kHighestNumber; }

}  // namespace

ConjunctionAnalysis AnalyzeConjunction(const DrawStore& store, int testedNumber, int period) {
    ConjunctionAnalysis a;
    a.testedNumber = testedNumber;
    const Period* facts = FindPeriod(period);
    a.caption = facts != nullptr ? PeriodCaption(*facts, " - ") : "";

    // The last period's end mark (row 209) leaves nothing to count.
    const int firstRow = facts != nullptr ? facts->firstRow : kNewDrawRow;
    for (int r = firstRow; r <= kRingSlots; ++r) {
        const DrawRow& row = store.TwoYearTable[static_cast<std::size_t>(r)];
        if (HoldsNumber(row, testedNumber)) CountNumbers(row, a.counts);
    }
    if (IsNumber(testedNumber)) {
        a.drawnCount = a.counts[static_cast<std::size_t>(testedNumber)];
        a.counts[static_cast<std::size_t>(testedNumber)] = 0;
    }
    a.timesWord = a.drawnCount == 1 ? "Time" : "Times";

    a.maximum = 1;
    a.minimum = 32000;
    for (int n = 1; n <= kHighestNumber; ++n) {
        if (n == testedNumber) continue;
        const int count = a.counts[static_cast<std::size_t>(n)];
        if (count > a.maximum) a.maximum = count;
        if (count < a.minimum) a.minimum = count;
    }

    // Equal counts leave no range to divide by: the chart then spans one count.
    const int range = std::max(a.maximum - a.minimum, 1);
    a.scale = static_cast<int>(std::trunc(kChartHeight / static_cast<double>(range)));
    if (a.scale == 0) a.scale = 1;
    a.labelStep = static_cast<int>(std::trunc(16.0 / a.scale)) + 1;

    double offset = 0;
    int value = a.minimum;
    while (offset + a.scale < kAxisTop) {
        offset += a.scale;
        ++value;
        if (value % a.labelStep == 0 && offset < kHighestLabelOffset)
            a.labels.push_back({static_cast<int>(offset), value, true});
    }

    for (int n = kHighestNumber; n >= 1; --n) {
        if (n == testedNumber) continue;
        const int count = a.counts[static_cast<std::size_t>(n)];
        int top = kBarBaseY - (count - a.minimum) * a.scale;
        if (top == kBarBaseY) top = kBarStubTop;
        a.bars.push_back({n, BarX(n), top, count != a.minimum});
    }
    return a;
}

int ConjunctionNumberAt(int x) { return static_cast<int>(std::trunc((x - kFirstColumnX) / kColumnWidth) + 1); }

}  // namespace zt
