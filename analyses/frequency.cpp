#include "analyses/frequency.h"

#include <algorithm>
#include <cstddef>

#include "analyses/periods.h"

namespace zt {

FrequencyAnalysis AnalyzeFrequency(std::span<const DrawRow> lastTwoYears, int period) {
    FrequencyAnalysis a;
    const Period* facts = FindPeriod(period);
    a.FirstRow = facts != nullptr ? facts->FirstRow : kRingSlots + 1;

    for (const DrawRow& row : TwoYearRows(lastTwoYears, a.FirstRow)) CountNumbers(row, a.Counts);

    a.Largest = 1;
    a.Smallest = 32000;
    for (std::size_t n = 1; n <= kHighestNumber; ++n) {
        a.Largest = std::max<int>(a.Largest, a.Counts[n]);
        a.Smallest = std::min<int>(a.Smallest, a.Counts[n]);
    }
    return a;
}

}  // namespace zt
