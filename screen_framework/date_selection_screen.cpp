#include "screen_framework/date_selection_screen.h"

#include <cstddef>
#include <cstdint>
#include <memory>

#include "draw_history/draw_calendar.h"
#include "screen_framework/command_ids.h"
#include "screen_framework/drawing.h"
#include "screen_framework/program_state.h"

namespace zt {
namespace {

using namespace command;

constexpr int kWeeks = 6;
constexpr int kDays = 7;

// The move of each navigation button and Go Back / Go Forward item.
struct MoveCommand {
    int Command;
    DrawMove Move;
};
constexpr MoveCommand kMoves[] = {
    {kOneDrawBack, DrawMove::OneBack},        {kOneDrawAhead, DrawMove::OneAhead},
    {kEightDrawsBack, DrawMove::EightBack},   {kEightDrawsAhead, DrawMove::EightAhead},
    {kFirstEnteredDraw, DrawMove::FirstDraw}, {kLastEnteredDraw, DrawMove::LastDraw},
    {GoBack(1), DrawMove::Back100},           {GoBack(2), DrawMove::Back200},
    {GoBack(3), DrawMove::Back500},           {GoBack(4), DrawMove::Back1000},
    {GoForward(1), DrawMove::Ahead100},       {GoForward(2), DrawMove::Ahead200},
    {GoForward(3), DrawMove::Ahead500},       {GoForward(4), DrawMove::Ahead1000},
};

// A day or box number in two characters with a space on each side.
std::string CellText(int value) { return std::string(" ").append(FormatInt(value, 2)).append(" "); }

// Day cell w, k (week row 1..6, column 1..7 from Sunday).
int CellLeft(int k) { return 40 * k - 15; }
int CellTop(int w) { return 36 * w + 55; }
// Number box c (1..6).
int BoxLeft(int c) { return 48 * c + 288; }

}  // namespace

void DrawCalendarView(DeviceContext& dc, const CalendarView& view) {
    dc.SetBkColor(palette::kLightGrey);
    DrawText(dc, 320, 96, view.ShownDateText, palette::kYellow);
    dc.SetTextColor(palette::kBlack);
    DrawText(dc, 82, 24, view.MonthTitle);
    for (int w = 1; w <= kWeeks; ++w)
        for (int k = 1; k <= kDays; ++k) {
            const CalendarCell& cell = view.Cells[static_cast<std::size_t>((w - 1) * kDays + (k - 1))];
            // A light-grey frame removes the mark of an earlier selection.
            DrawFrame(dc, CellLeft(k), CellTop(w), CellLeft(k) + 29, CellTop(w) + 25, 3,
                      cell.Selected ? palette::kRed : palette::kLightGrey);
            DrawText(dc, CellLeft(k) + 3, CellTop(w) + 5, cell.Text);
        }
    dc.SetTextColor(palette::kBlue);
    for (int c = 1; c <= 6; ++c)
        DrawText(dc, BoxLeft(c) + 6, 168, CellText(view.Numbers[static_cast<std::size_t>(c - 1)]));
}

DateSelectionScreen::DateSelectionScreen(AnalyzerWindow* parent, const ScreenDescription& description, Prompt prompt,
                                         CalendarNumbers numbers)
    : ScreenWindow(parent, description), prompt_(prompt), numbers_(numbers) {}

std::span<const CommandEntry> DateSelectionScreen::OwnCommands() const {
    static constexpr CommandEntry kCommands[] = {
        {CommandSource::Button, kOpenFollowOn, kOpenFollowOn, OwnCommand<&DateSelectionScreen::OpenFollowOn>},
        {CommandSource::Button, kOneDrawBack, kLastEnteredDraw, OwnCommand<&DateSelectionScreen::Navigate>},
        {CommandSource::Menu, GoBack(1), GoBack(kGoStepCount), OwnCommand<&DateSelectionScreen::Navigate>},
        {CommandSource::Menu, GoForward(1), GoForward(kGoStepCount), OwnCommand<&DateSelectionScreen::Navigate>},
        {CommandSource::Menu, CM_CALENDAR_REFRESH, CM_CALENDAR_REFRESH,
         OwnCommand<&DateSelectionScreen::RefreshCalendar>},
    };
    return kCommands;
}

void DateSelectionScreen::Paint(DeviceContext& dc) {
    dc.SetBkColor(palette::kLightGrey);
    DrawScreenBorder(dc, ScreenBorder::Open, palette::kRed);
    DrawFrame(dc, 5, 5, 313, 434, 3, palette::kMagenta);
    DrawFrame(dc, 313, 5, 632, 434, 3, palette::kMagenta);

    DrawText(dc, 340, 60, "Zorvanta Numbers Drawn on:", palette::kDarkBlue);
    DrawText(dc, prompt_.X, 276, prompt_.Text, palette::kDarkBlue);

    for (int a = -1; a <= 7; ++a) {
        if (a == 0 || a == 7)
            DrawLine(dc, 40 * a + 20, 14, 40 * a + 20, 301, PenStyle::Solid, 2, palette::kBlue);
        else if (a >= 1)
            DrawLine(dc, 40 * a + 20, 50, 40 * a + 20, 300, PenStyle::Solid, 2, palette::kBlue);
        if (a >= 1 && a <= 6) DrawFrame(dc, BoxLeft(a), 158, BoxLeft(a) + 35, 194, 3, palette::kMagenta);
        DrawLine(dc, 21, 36 * a + 50, 300, 36 * a + 50, PenStyle::Solid, 2, palette::kBlue);
    }

    dc.SetTextColor(palette::kYellow);
    for (int a = 0; a < kDays; ++a)
        DrawText(dc, 40 * a + 27, 60, std::string_view(kWeekdayNames[static_cast<std::size_t>(a)]).substr(0, 3));

    // The calendar goes on the paint's own context, which already draws on the
    // window's surface; a second context could not draw there during the paint.
    DrawCalendar(dc);
}

void DateSelectionScreen::DrawCalendar(DeviceContext& dc) const {
    const ProgramState& state = Program();
    DrawCalendarView(dc, BuildCalendarView(state.DrawCursor,
                                           CalendarDraw(state.Draws, numbers_, state.DrawCursor, state.EntryPosition)));
}

void DateSelectionScreen::RefreshCalendar(int) {
    const std::unique_ptr<DeviceContext> dc = GetDC();
    DrawCalendar(*dc);
}

void DateSelectionScreen::Move(DrawMove move) {
    ProgramState& state = Program();
    state.DrawCursor = static_cast<std::int16_t>(MoveArchiveCursor(move, state.DrawCursor, state.CursorLimit));
}

// Ignored while the follow-on screen is in front.
void DateSelectionScreen::Navigate(int id) {
    if (Program().ScreenId != ScreenNumber()) return;
    for (const MoveCommand& m : kMoves)
        if (m.Command == id) Move(m.Move);
    SendInternalCommand(CM_CALENDAR_REFRESH);
}

// The Go Back and Go Forward items (which the entry date screen's menu lacks)
// and the screen's help item.
void DateSelectionScreen::EnableFollowOnItems(bool enabled) {
    EnableMenuItem(Description().Help.Command, enabled);
    for (int step = 1; step <= kGoStepCount; ++step) EnableMenuItem(GoBack(step), enabled);
    for (int step = 1; step <= kGoStepCount; ++step) EnableMenuItem(GoForward(step), enabled);
}

void DateSelectionScreen::OpenFollowOn(int) {
    if (Program().ScreenId != ScreenNumber()) return;
    EnableFollowOnItems(false);
    ConstructFollowOn()->Create();
}

void DateSelectionScreen::ReturnFromFollowOn() {
    EnableFollowOnItems(true);
    Program().ScreenId = static_cast<std::int16_t>(ScreenNumber());
}

std::span<const CommandEntry> FollowOnScreen::OwnCommands() const {
    static constexpr CommandEntry kCommands[] = {
        {CommandSource::Button, kExitFollowOn, kExitFollowOn, OwnCommand<&FollowOnScreen::ReturnToDateScreen>},
    };
    return kCommands;
}

void FollowOnScreen::ReturnToDateScreen(int) {
    auto* dates = dynamic_cast<DateSelectionScreen*>(ParentScreen());
    if (dates == nullptr || Program().ScreenId != ScreenNumber()) return;
    dates->ReturnFromFollowOn();
    CloseWindow();
    // The date-selection screen is uncovered: it is painted again from the
    // selection, which shows a draw the follow-on screen may have saved.
    dates->InvalidateRect(0, 0, platform::kClientWidth, platform::kClientHeight);
}

}  // namespace zt
