#pragma once

#include <array>
#include <span>
#include <string>

#include "draw_history/draw_store.h"

namespace zt {

// One of the 42 day cells of the calendar, week row by week row from Sunday:
// the text drawn in it (" 26 ", or five spaces for a day the month lacks) and
// whether it is framed as the selected day.
struct CalendarCell {
    std::string Text;
    bool Selected = false;
    friend bool operator==(const CalendarCell&, const CalendarCell&) = default;
};

// Everything a date-selection screen shows of one selected draw. A plain value.
struct CalendarView {
    std::string DateText;       // the date of the selected draw, one space after the weekday
    std::string ShownDateText;  // the same centred in 50 or 51 characters
    std::string ChartEndText;   // padded to 29 characters, then the draw count
    std::string MonthTitle;     // month and year centred in 30 or more characters
    std::array<CalendarCell, 42> Cells;
    std::array<int, 6> Numbers{};  // in stored order; 0 for the draw not yet entered
};

// Where the numbers of the selected draw are read: the entry date screen
// shows TwoYearTable row EntryPosition, the chart and graph date screens the
// archive at DrawCursor.
enum class CalendarNumbers { FromArchive, FromTwoYearTable };

// The draw whose numbers a date-selection screen shows, one row or none: the
// archive's at `drawCursor`, or TwoYearTable row `entryPosition` (1 to 209);
// none for an index outside them.
std::span<const DrawRow> CalendarDraw(const DrawStore& store, CalendarNumbers from, int drawCursor, int entryPosition);

// The view of the draw at archive index `drawCursor` with the numbers of
// `shown`, its first row; all 0 when it holds none.
CalendarView BuildCalendarView(int drawCursor, std::span<const DrawRow> shown);

// The date of the draw at an archive index as the date screens and the
// follow-on screens show it: "Wednesday February 26, 1997".
std::string SelectedDateText(int drawCursor);

// The Frequency Chart's "To:" text: the date padded to 29 characters, then
// the draw count, " (209 Draws)".
std::string ChartEndText(int drawCursor);

}  // namespace zt
