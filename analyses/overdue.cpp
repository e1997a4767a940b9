#include "analyses/overdue.h"

#include <algorithm>
#include <cstddef>

#include "analyses/number_counts.h"
#include "analyses/periods.h"

namespace zt {
namespace {

constexpr double kExpectedShare = 1.0 / 7.0;

// Two different ratings, or a rating and 0, lie at least 1/2184 apart (the
// divisors and the 1/7 share have 2184 as common multiple), so a smaller range
// below a tenth of that is only the rounding left over from equal ratings.
constexpr double kSmallestRange = 1.0 / 21840.0;

}  // namespace

NumberCounts CountOverdueBlock(std::span<const DrawRow> lastTwoYears, const OverdueBlock& block) {
    const std::span<const DrawRow> rows = TwoYearRows(lastTwoYears);
    const int firstRow = FirstTwoYearRow(rows);
    NumberCounts counts{};
    for (int r = std::max(block.FirstRow, firstRow); r <= block.LastRow; ++r)
        CountNumbers(rows[static_cast<std::size_t>(r - firstRow)], counts);
    return counts;
}

std::array<OverdueBlock, 5> OverdueBlocks() {
    std::array<OverdueBlock, 5> blocks{};
    for (std::size_t p = 0; p < blocks.size(); ++p) {
        const Period& period = kPeriods[p];
        blocks[p] = {period.FirstRow, period.BandLastRow, period.Number, period.HalfLength};
    }
    return blocks;
}

OverdueAnalysis AnalyzeOverdue(std::span<const DrawRow> lastTwoYears) {
    OverdueAnalysis a;
    std::array<double, 43>& rating = a.UnshiftedRatings;
    for (const OverdueBlock& block : OverdueBlocks()) {
        const NumberCounts counts = CountOverdueBlock(lastTwoYears, block);
        for (std::size_t n = 1; n <= kHighestNumber; ++n) {
            const double share = counts[n] / static_cast<double>(block.Divisor);
            rating[n] = rating[n] - block.Weight * (share - kExpectedShare);
        }
    }

    double lowest = 0;
    double highest = -200;
    for (std::size_t n = 1; n <= kHighestNumber; ++n) {
        if (rating[n] < lowest) lowest = rating[n];
        if (rating[n] > highest) highest = rating[n];
    }
    a.Shift = lowest < 0 ? lowest : 0;
    for (std::size_t n = 1; n <= kHighestNumber; ++n) a.Ratings[n] = rating[n] - a.Shift;
    a.Highest = highest - a.Shift;
    a.HighestAboveZero = a.Highest >= kSmallestRange;
    return a;
}

}  // namespace zt
