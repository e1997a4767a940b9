#pragma once

// Expected calendars of the date-selection screens: the day cells of a month
// week row by week row, and the shipped store prepared as the program does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw_history/draw_store.h"
#include "screen_framework/calendar_view.h"

namespace zt::testing {

inline DrawStore PreparedShippedStore() {
    DrawStore store = DrawStore::Shipped();
    store.PrepareDrawStore();
    return store;
}

// The view a chart or graph date screen shows of archive index `cursor`.
inline CalendarView ArchiveView(const DrawStore& store, int cursor) {
    return BuildCalendarView(cursor, CalendarDraw(store, CalendarNumbers::FromArchive, cursor, 0));
}

// What a day cell shows: five spaces for a day the month lacks (0 here).
inline std::string ExpectedCellText(int day) {
    if (day == 0) return "     ";
    return (day < 10 ? "  " : " ") + std::to_string(day) + " ";
}

// The days of a calendar, week row by week row, 0 for a blank cell.
using MonthGrid = std::vector<std::vector<int>>;

inline const MonthGrid kFebruary1997 = {
    {0, 0, 0, 0, 0, 0, 1},        {2, 3, 4, 5, 6, 7, 8},       {9, 10, 11, 12, 13, 14, 15},
    {16, 17, 18, 19, 20, 21, 22}, {23, 24, 25, 26, 27, 28, 0}, {0, 0, 0, 0, 0, 0, 0},
};
inline const MonthGrid kMarch1995 = {
    {0, 0, 0, 1, 2, 3, 4},        {5, 6, 7, 8, 9, 10, 11},     {12, 13, 14, 15, 16, 17, 18},
    {19, 20, 21, 22, 23, 24, 25}, {26, 27, 28, 29, 30, 31, 0}, {0, 0, 0, 0, 0, 0, 0},
};
inline const MonthGrid kApril1995 = {
    {0, 0, 0, 0, 0, 0, 1},        {2, 3, 4, 5, 6, 7, 8},        {9, 10, 11, 12, 13, 14, 15},
    {16, 17, 18, 19, 20, 21, 22}, {23, 24, 25, 26, 27, 28, 29}, {30, 0, 0, 0, 0, 0, 0},
};

// The cell at week row w (1..6) and column k (1..7, Sunday first).
inline const CalendarCell& Cell(const CalendarView& view, int w, int k) {
    return view.Cells[static_cast<std::size_t>((w - 1) * 7 + (k - 1))];
}

inline void ExpectMonth(const CalendarView& view, const MonthGrid& grid, int selectedDay) {
    for (int w = 1; w <= 6; ++w)
        for (int k = 1; k <= 7; ++k) {
            const int day = grid[static_cast<std::size_t>(w - 1)][static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(Cell(view, w, k).Text, ExpectedCellText(day)) << "week " << w << " column " << k;
            EXPECT_EQ(Cell(view, w, k).Selected, day != 0 && day == selectedDay) << "week " << w << " column " << k;
        }
}

}  // namespace zt::testing
