#include "analyses/patterns.h"

#include <algorithm>
#include <cstddef>

#include "analyses/number_counts.h"

namespace zt {

std::vector<PatternMark> PatternMarks(std::span<const DrawRow> lastTwoYears, int indicatedNumber) {
    std::vector<PatternMark> marks;
    const std::size_t rows = std::min(lastTwoYears.size(), static_cast<std::size_t>(kRingSlots));
    int r = kRingSlots + 1 - static_cast<int>(rows);
    for (const DrawRow& row : lastTwoYears.last(rows)) {
        for (std::uint8_t n : row)
            if (n >= 1 && n <= kHighestNumber) marks.push_back({r, n, n == indicatedNumber});
        ++r;
    }
    return marks;
}

}  // namespace zt
