#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "draw_history/draw_store.h"

namespace zt {

// The time periods the analyses look at, by number: 1 to 5 end at the newest
// draw, row 208 of TwoYearTable, and reach back two years, one year, six
// months, three months and six weeks. Period 6, every draw since the first,
// exists only on the Skipping Habit Table.
inline constexpr int kTwoYears = 1;
inline constexpr int kSixWeeks = 5;
inline constexpr int kSinceFirstDraw = 6;

// What the analyses need to know of a period, and the name it is shown by.
struct Period {
    int Number = 0;
    std::string_view Name;  // "Past 2 Years"
    int FirstRow = 0;       // the TwoYearTable row it starts at
    int DrawCount = 0;      // rows firstRow to 208
    int HalfLength = 0;     // drawCount / 2
    // The row before the next shorter period starts (208 for six weeks), so
    // that the five periods split the last 208 draws into disjoint bands.
    int BandLastRow = 0;
};

namespace detail {
constexpr Period MakePeriod(int number, std::string_view name) {
    const auto p = static_cast<std::size_t>(number);
    return {number,
            name,
            PeriodTable::kFirstRow[p],
            PeriodTable::kDrawCount[p],
            PeriodTable::kHalfLength[p],
            PeriodTable::kFirstRow[p + 1] - 1};
}
}  // namespace detail

// Periods 1 to 5, two years first.
inline constexpr std::array<Period, 5> kPeriods = {{
    detail::MakePeriod(1, "Past 2 Years"),
    detail::MakePeriod(2, "Past Year"),
    detail::MakePeriod(3, "Past 6 Months"),
    detail::MakePeriod(4, "Past 3 Months"),
    detail::MakePeriod(5, "Past 6 Weeks"),
}};

// Rows `firstRow` to 208 of the last two years, as far as `lastTwoYears`
// holds them: it is the last draws, oldest first, the newest as row 208, and
// the rows before its first draw hold no number. A row past 208 gives none.
inline std::span<const DrawRow> TwoYearRows(std::span<const DrawRow> lastTwoYears, int firstRow = 1) {
    const auto wanted = static_cast<std::size_t>(std::max(kRingSlots + 1 - firstRow, 0));
    return lastTwoYears.last(std::min(wanted, lastTwoYears.size()));
}

// The row number of the first of the rows TwoYearRows gives through row 208.
inline int FirstTwoYearRow(std::span<const DrawRow> rows) { return kRingSlots + 1 - static_cast<int>(rows.size()); }

// Period 1 to 5, or null for any other number.
inline const Period* FindPeriod(int number) {
    if (number < kTwoYears || number > kSixWeeks) return nullptr;
    return &kPeriods[static_cast<std::size_t>(number - 1)];
}

}  // namespace zt
