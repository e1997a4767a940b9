#include "analyses/conjunction.h"

#include <algorithm>

#include "analyses/periods.h"
#include "draw_history/game_rules.h"

namespace zt {

ConjunctionAnalysis AnalyzeConjunction(std::span<const DrawRow> lastTwoYears, int testedNumber, int period) {
    ConjunctionAnalysis a;
    a.TestedNumber = testedNumber;
    const Period* facts = FindPeriod(period);

    // The last period's end mark (row 209) leaves nothing to count.
    const int firstRow = facts != nullptr ? facts->FirstRow : kNewDrawRow;
    for (const DrawRow& row : TwoYearRows(lastTwoYears, firstRow))
        if (HoldsNumber(row, testedNumber)) CountNumbers(row, a.Counts);
    if (IsDrawNumber(testedNumber)) {
        a.DrawnCount = a.Counts[static_cast<std::size_t>(testedNumber)];
        a.Counts[static_cast<std::size_t>(testedNumber)] = 0;
    }

    a.Maximum = 1;
    a.Minimum = 32000;
    for (int n = 1; n <= kHighestNumber; ++n) {
        if (n == testedNumber) continue;
        const int count = a.Counts[static_cast<std::size_t>(n)];
        if (count > a.Maximum) a.Maximum = count;
        if (count < a.Minimum) a.Minimum = count;
    }
    return a;
}

}  // namespace zt
