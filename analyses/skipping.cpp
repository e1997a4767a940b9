#include "analyses/skipping.h"

#include <algorithm>
#include <cstddef>

#include "analyses/number_counts.h"
#include "analyses/periods.h"

namespace zt {
namespace {

// The number of newest draws in which drawings are counted.
int PeriodLength(int period, int countedDraws) {
    if (const Period* facts = FindPeriod(period)) return facts->DrawCount;
    return countedDraws;
}

}  // namespace

int SkippingDrawCount(const DrawStore& store) {
    return std::clamp(static_cast<int>(store.TotalDraws), 0, static_cast<int>(store.DrawArchive.size()));
}

std::span<const DrawRow> SkippingDraws(const DrawStore& store) {
    return std::span(store.DrawArchive).first(static_cast<std::size_t>(SkippingDrawCount(store)));
}

SkipBins CountSkips(std::span<const DrawRow> draws, int testedNumber, int period) {
    SkipBins bins{};
    auto add = [&bins](int skip) { ++bins[static_cast<std::size_t>(std::min(skip, kSkipBinCount - 1))]; };
    const auto count = static_cast<int>(draws.size());
    const int firstInPeriod = count - PeriodLength(period, count);
    int mark = 0;  // the index just after the previous drawing
    for (int i = 0; i < count; ++i) {
        if (!HoldsNumber(draws[static_cast<std::size_t>(i)], testedNumber)) continue;
        if (i >= firstInPeriod) add(i - mark);
        mark = i + 1;
    }
    if (mark < count) add(count - mark);
    return bins;
}

}  // namespace zt
