#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "draw_history/draw_store.h"
#include "platform/device_context.h"

namespace zt {

class AnalyzerWindow;

// The draw selected on the date-selection screens, read by their follow-on screens.
inline std::int16_t DrawCursor = 0;
inline std::int16_t CursorLimit = 209;
inline std::int16_t EntryPosition = 208;
inline std::int16_t EntryAnchor = 209;
inline std::string SelectedDateText;
inline std::string ChartEndText;

// The archive index selected on the chart and graph date screens after a
// navigation command (1021 to 1026, 301 to 304, 401 to 404), kept within
// 0 .. limit - 1. Any other command leaves the cursor where it is.
int MoveArchiveCursor(int command, int cursor, int limit);

// The selection of the entry date screen: the TwoYearTable row (1 to 209)
// and the archive index it stands for, which move together.
struct EntrySelection {
    int position = 0;
    int cursor = 0;
    friend bool operator==(const EntrySelection&, const EntrySelection&) = default;
};

// The entry selection after a navigation command (1021 to 1024, 1026), for an
// entry date screen opened when TotalDraws was `anchor`. Any other command
// leaves the selection as it is.
EntrySelection MoveEntrySelection(int command, EntrySelection selection, int anchor);

// One of the 42 day cells of the calendar, week row by week row from Sunday:
// the text drawn in it (" 26 ", or five spaces for a day the month lacks) and
// whether it is framed as the selected day.
struct CalendarCell {
    std::string text;
    bool selected = false;
    friend bool operator==(const CalendarCell&, const CalendarCell&) = default;
};

// Everything the calendar refresh of a date-selection screen writes and draws
// for one selected draw. A plain value: it draws nothing.
struct CalendarView {
    std::string dateText;       // the date of the selected draw, one space after the weekday
    std::string shownDateText;  // the same centred in 50 or 51 characters
    std::string chartEndText;   // padded to 29 characters, then the draw count
    std::string monthTitle;     // month and year centred in 30 or more characters
    std::array<CalendarCell, 42> cells;
    std::array<int, 6> numbers{};  // in stored order; 0 for the draw not yet entered
};

// The view of a selected draw: `drawCursor` gives the date, and the numbers
// come from TwoYearTable row `entryPosition` on the entry date screen and its
// draw-entry screen (ScreenId 7 or 13), otherwise from the archive.
CalendarView BuildCalendarView(const DrawStore& store, int screenId, int drawCursor, int entryPosition);

// Draws the selected draw's date, month calendar and numbers.
void DrawCalendarView(platform::DeviceContext& dc, const CalendarView& view);

// The calendar refresh of the open date-selection screen: builds the view of
// the current selection, writes SelectedDateText and ChartEndText and draws it.
void RefreshCalendar(platform::DeviceContext& dc);

// The paint of all three date-selection screens: the frames, prompt, grid
// and number boxes, then the calendar refresh on the same context.
void PaintDateSelectionScreen(platform::DeviceContext& dc);

// 1021 to 1026: one or eight draws back or ahead, or to either end.
void DrawNavigationCommand(AnalyzerWindow& window, int id);
// 301 to 304 and 401 to 404: 100, 200, 500 or 1000 draws back or forward.
void GoBackCommand(AnalyzerWindow& window, int id);
void GoForwardCommand(AnalyzerWindow& window, int id);
// 1020: opens the follow-on screen over the date-selection screen.
void OpenFollowOnScreenCommand(AnalyzerWindow& window, int id);
// 1017: closes the follow-on screen and returns to its date-selection screen.
void ExitFollowOnScreenCommand(AnalyzerWindow& window, int id);
// CM_CALENDAR_REFRESH: redraws the selected draw's calendar, date and numbers.
void CalendarRefreshCommand(AnalyzerWindow& window, int id);

}  // namespace zt
