#include "analyses/patterns.h"

#include <algorithm>
#include <cstddef>

#include "analyses/number_counts.h"
#include "analyses/periods.h"
#include "draw_history/game_rules.h"

namespace zt {

std::vector<PatternMark> PatternMarks(std::span<const DrawRow> lastTwoYears, int indicatedNumber) {
    std::vector<PatternMark> marks;
    const std::span<const DrawRow> rows = TwoYearRows(lastTwoYears);
    int r = FirstTwoYearRow(rows);
    for (const DrawRow& row : rows) {
        for (std::uint8_t n : row)
            if (IsDrawNumber(n)) marks.push_back({r, n, n == indicatedNumber});
        ++r;
    }
    return marks;
}

}  // namespace zt
