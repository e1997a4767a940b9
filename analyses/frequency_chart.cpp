#include "analyses/frequency_chart.h"

#include <algorithm>
#include <cstddef>

namespace zt {

FrequencyChartAnalysis AnalyzeFrequencyChart(std::span<const DrawRow> archive, int drawCursor) {
    FrequencyChartAnalysis a;
    const int last = std::min(drawCursor, static_cast<int>(archive.size()) - 1);
    for (int i = 0; i <= last; ++i) CountNumbers(archive[static_cast<std::size_t>(i)], a.Counts);

    for (int n = 1; n <= kHighestNumber; ++n) {
        const int count = a.Counts[static_cast<std::size_t>(n)];
        if (count > a.Largest) a.Largest = count;
        if (count < a.Smallest) a.Smallest = count;
    }
    return a;
}

}  // namespace zt
