#pragma once

#include <span>
#include <vector>

#include "draw_history/draw_store.h"

namespace zt {

// One drawing of a number in the pattern: TwoYearTable row `row` (1 = oldest)
// held `number`; marks of the indicated number are highlighted.
struct PatternMark {
    int Row = 0;
    int Number = 0;
    bool Indicated = false;
    friend bool operator==(const PatternMark&, const PatternMark&) = default;
};

// Every drawing of the last 208 draws, row by row in stored order.
// `lastTwoYears` is those draws, oldest first, newest last as row 208; rows
// beyond 208 are not looked at.
std::vector<PatternMark> PatternMarks(std::span<const DrawRow> lastTwoYears, int indicatedNumber);

}  // namespace zt
