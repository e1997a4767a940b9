#include "entry/date_selection.h"

#include <cstddef>
#include <memory>

#include "draw_history/draw_calendar.h"
#include "entry/chart_date_screen.h"
#include "entry/entry_date_screen.h"
#include "entry/graph_date_screen.h"
#include "shell/drawing.h"
#include "shell/screen_framework.h"

namespace zt {
namespace {

constexpr int kOneBack = 1021;
constexpr int kOneAhead = 1022;
constexpr int kEightBack = 1023;
constexpr int kEightAhead = 1024;
constexpr int kFirstDraw = 1025;
constexpr int kLastDraw = 1026;
constexpr int kFirstGoBack = 301;
constexpr int kLastGoBack = 304;
constexpr int kFirstGoForward = 401;
constexpr int kLastGoForward = 404;

constexpr int kWeeks = 6;
constexpr int kDays = 7;

// The step of Go Back / Go Forward item 301..304 or 401..404.
int GoStep(int command) {
    constexpr int kSteps[] = {100, 200, 500, 1000};
    return kSteps[(command % 100) - 1];
}

bool IsDateSelectionScreen(const AnalyzerWindow& window) {
    return dynamic_cast<const ChartDateScreen*>(&window) != nullptr ||
           dynamic_cast<const EntryDateScreen*>(&window) != nullptr ||
           dynamic_cast<const GraphDateScreen*>(&window) != nullptr;
}

// `text` with one space added at each end until it is at least `width` long.
std::string Centre(std::string text, std::size_t width) {
    while (text.size() < width) {
        text.insert(text.begin(), ' ');
        text.push_back(' ');
    }
    return text;
}

// A day or box number in two characters with a space on each side.
std::string CellText(int value) { return std::string(" ").append(FormatInt(value, 2)).append(" "); }

// Day cell w, k (week row 1..6, column 1..7 from Sunday).
int CellLeft(int k) { return 40 * k - 15; }
int CellTop(int w) { return 36 * w + 55; }
// Number box c (1..6).
int BoxLeft(int c) { return 48 * c + 288; }

// The follow-on screen each date-selection screen opens, and back; 0 for none.
int FollowOnScreenOf(int dateScreen) {
    switch (dateScreen) {
        case 5: return 11;
        case 7: return 13;
        case 8: return 12;
        default: return 0;
    }
}
int DateScreenOf(int followOnScreen) {
    switch (followOnScreen) {
        case 11: return 5;
        case 12: return 8;
        case 13: return 7;
        default: return 0;
    }
}
// The help item a date-selection screen greys while its follow-on screen is open.
int HelpItemOf(int dateScreen) {
    switch (dateScreen) {
        case 5: return 1131;
        case 7: return 1151;
        default: return 1161;
    }
}

// The Go Back and Go Forward items of the chart and graph date screens; the
// entry date screen's menu has none of them.
void EnableGoItems(AnalyzerWindow& screen, bool enabled) {
    for (int id = kFirstGoBack; id <= kLastGoBack; ++id) screen.EnableMenuItem(id, enabled);
    for (int id = kFirstGoForward; id <= kLastGoForward; ++id) screen.EnableMenuItem(id, enabled);
}

// The prompt below the selected draw and where it starts.
struct Prompt {
    int x;
    const char* text;
};

Prompt PromptOf(int screenId) {
    if (screenId == 7 || screenId == 13) return {350, "Please use Calendar to Select the Date"};
    if (screenId == 8 || screenId == 12) return {324, "Select Start-Date for the Graph using Calendar"};
    return {330, "Select End-Date for the Chart using Calendar"};
}

// Moves the selection of the date-selection screen the command was delivered
// to, then has the open screen redraw it.
void Navigate(AnalyzerWindow& window, int command) {
    if (ScreenId >= 11 || !IsDateSelectionScreen(window)) return;
    if (dynamic_cast<EntryDateScreen*>(&window) != nullptr) {
        const EntrySelection moved = MoveEntrySelection(command, {EntryPosition, DrawCursor}, EntryAnchor);
        EntryPosition = static_cast<std::int16_t>(moved.position);
        DrawCursor = static_cast<std::int16_t>(moved.cursor);
    } else {
        DrawCursor = static_cast<std::int16_t>(MoveArchiveCursor(command, DrawCursor, CursorLimit));
    }
    SendInternalCommand(CM_CALENDAR_REFRESH);
}

}  // namespace

int MoveArchiveCursor(int command, int cursor, int limit) {
    const int c = cursor;
    const int last = limit - 1;
    switch (command) {
        case kOneBack: return c > 0 ? c - 1 : c;
        case kOneAhead: return c < last ? c + 1 : c;
        case kEightBack: return c > 7 ? c - 8 : 0;
        case kEightAhead: return c < limit - 8 ? c + 8 : last;
        case kFirstDraw: return 0;
        case kLastDraw: return last;
        default: break;
    }
    if (command >= kFirstGoBack && command <= kLastGoBack) {
        const int n = GoStep(command);
        return c >= n ? c - n : 0;
    }
    if (command >= kFirstGoForward && command <= kLastGoForward) {
        const int n = GoStep(command);
        return c < limit - n ? c + n : last;
    }
    return c;
}

EntrySelection MoveEntrySelection(int command, EntrySelection selection, int anchor) {
    const int p = selection.position;
    const int c = selection.cursor;
    switch (command) {
        case kOneBack: return p > 1 ? EntrySelection{p - 1, c - 1} : selection;
        case kOneAhead: return p < kNewDrawRow ? EntrySelection{p + 1, c + 1} : selection;
        case kEightBack: return p > 8 ? EntrySelection{p - 8, c - 8} : EntrySelection{1, anchor - kRingSlots};
        case kEightAhead: return p < 202 ? EntrySelection{p + 8, c + 8} : EntrySelection{kNewDrawRow, anchor};
        case kLastDraw: return {kRingSlots, anchor - 1};
        default: return selection;
    }
}

CalendarView BuildCalendarView(const DrawStore& store, int screenId, int drawCursor, int entryPosition) {
    CalendarView view;
    const DrawDay date = DrawDate(drawCursor);
    const std::string dayText = FormatInt(date.Day, 2);
    view.dateText = FormatDrawDate(drawCursor, 1);
    view.shownDateText = Centre(view.dateText, 50);
    view.chartEndText = view.dateText;
    if (view.chartEndText.size() < 29) view.chartEndText.resize(29, ' ');
    view.chartEndText += DrawCountText(drawCursor);
    view.monthTitle =
        Centre(std::string(MonthNames[static_cast<std::size_t>(date.Month)]) + "  " + std::to_string(date.Year), 30);

    const int first = FirstWeekdayOfMonth(date.Year, date.Month);
    const int days = DaysInCalendarMonth(date.Year, date.Month);
    for (int w = 1; w <= kWeeks; ++w)
        for (int k = 1; k <= kDays; ++k) {
            const int d = 7 * w + k - first - 6;
            const bool inMonth = d >= 1 && d <= days;
            CalendarCell& cell = view.cells[static_cast<std::size_t>((w - 1) * kDays + (k - 1))];
            cell.selected = inMonth && FormatInt(d, 2) == dayText;
            cell.text = inMonth ? CellText(d) : "     ";
        }

    const DrawRow* row = nullptr;
    if (screenId == 7 || screenId == 13) {
        if (entryPosition >= 1 && entryPosition <= kNewDrawRow)
            row = &store.TwoYearTable[static_cast<std::size_t>(entryPosition)];
    } else if (drawCursor >= 0 && static_cast<std::size_t>(drawCursor) < store.DrawArchive.size()) {
        row = &store.DrawArchive[static_cast<std::size_t>(drawCursor)];
    }
    if (row != nullptr)
        for (std::size_t c = 0; c < view.numbers.size(); ++c) view.numbers[c] = (*row)[c];
    return view;
}

void DrawCalendarView(DeviceContext& dc, const CalendarView& view) {
    dc.SetBkColor(palette::LightGrey);
    DrawText(dc, 320, 96, view.shownDateText, palette::Yellow);
    dc.SetTextColor(palette::Black);
    DrawText(dc, 82, 24, view.monthTitle);
    for (int w = 1; w <= kWeeks; ++w)
        for (int k = 1; k <= kDays; ++k) {
            const CalendarCell& cell = view.cells[static_cast<std::size_t>((w - 1) * kDays + (k - 1))];
            // A light-grey frame removes the mark of an earlier selection.
            DrawFrame(dc, CellLeft(k), CellTop(w), CellLeft(k) + 29, CellTop(w) + 25, 3,
                      cell.selected ? palette::Red : palette::LightGrey);
            DrawText(dc, CellLeft(k) + 3, CellTop(w) + 5, cell.text);
        }
    dc.SetTextColor(palette::Blue);
    for (int c = 1; c <= 6; ++c)
        DrawText(dc, BoxLeft(c) + 6, 168, CellText(view.numbers[static_cast<std::size_t>(c - 1)]));
}

void RefreshCalendar(DeviceContext& dc) {
    const CalendarView view = BuildCalendarView(ProgramDrawStore(), ScreenId, DrawCursor, EntryPosition);
    SelectedDateText = view.dateText;
    ChartEndText = view.chartEndText;
    DrawCalendarView(dc, view);
}

void PaintDateSelectionScreen(DeviceContext& dc) {
    dc.SetBkColor(palette::LightGrey);
    DrawFrame(dc, 1, 1, 636, 438, 3, palette::Red);
    DrawFrame(dc, 5, 5, 313, 434, 3, palette::Magenta);
    DrawFrame(dc, 313, 5, 632, 434, 3, palette::Magenta);

    // While a follow-on screen is open over it, the screen is painted with
    // that screen's ScreenId and keeps its own prompt.
    const Prompt prompt = PromptOf(ScreenId);
    DrawText(dc, 340, 60, "Zorvanta Numbers Drawn on:", palette::DarkBlue);
    DrawText(dc, prompt.x, 276, prompt.text, palette::DarkBlue);

    for (int a = -1; a <= 7; ++a) {
        if (a == 0 || a == 7)
            DrawLine(dc, 40 * a + 20, 14, 40 * a + 20, 301, PenStyle::Solid, 2, palette::Blue);
        else if (a >= 1)
            DrawLine(dc, 40 * a + 20, 50, 40 * a + 20, 300, PenStyle::Solid, 2, palette::Blue);
        if (a >= 1 && a <= 6) DrawFrame(dc, BoxLeft(a), 158, BoxLeft(a) + 35, 194, 3, palette::Magenta);
        DrawLine(dc, 21, 36 * a + 50, 300, 36 * a + 50, PenStyle::Solid, 2, palette::Blue);
    }

    dc.SetTextColor(palette::Yellow);
    for (int a = 0; a < kDays; ++a)
        DrawText(dc, 40 * a + 27, 60, std::string_view(WeekdayNames[static_cast<std::size_t>(a)]).substr(0, 3));

    // The refresh draws on the paint's own context, which already draws on the
    // window's surface; a second context could not draw there during the paint.
    RefreshCalendar(dc);
}

void DrawNavigationCommand(AnalyzerWindow& window, int id) { Navigate(window, id); }
void GoBackCommand(AnalyzerWindow& window, int id) { Navigate(window, id); }
void GoForwardCommand(AnalyzerWindow& window, int id) { Navigate(window, id); }

void OpenFollowOnScreenCommand(AnalyzerWindow& window, int) {
    const int followOn = FollowOnScreenOf(ScreenId);
    if (followOn == 0 || !IsDateSelectionScreen(window)) return;
    window.EnableMenuItem(HelpItemOf(ScreenId), false);
    if (ScreenId != 7) EnableGoItems(window, false);
    AnalyzerWindow* screen = ConstructScreen(followOn, window);
    screen->Create();
}

void ExitFollowOnScreenCommand(AnalyzerWindow& window, int) {
    const int dateScreen = DateScreenOf(ScreenId);
    AnalyzerWindow* parent = window.ParentScreen();
    if (dateScreen == 0 || parent == nullptr) return;
    EnableGoItems(*parent, true);
    ScreenId = static_cast<std::int16_t>(dateScreen);
    parent->EnableMenuItem(HelpItemOf(dateScreen), true);
    window.CloseWindow();
    // The date-selection screen is uncovered: it is painted again from the
    // selection, which shows a draw the follow-on screen may have saved.
    parent->InvalidateRect(0, 0, platform::kClientWidth, platform::kClientHeight);
}

void CalendarRefreshCommand(AnalyzerWindow& window, int) {
    if (!IsDateSelectionScreen(window)) return;
    const std::unique_ptr<DeviceContext> dc = window.GetDC();
    RefreshCalendar(*dc);
}

}  // namespace zt
