// The three date-selection screens: the drawing of a selected draw, the shared
// paint, and the commands on the real windows, follow-on screens included.
#include "screen_framework/date_selection_screen.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "draw_history/draw_calendar.h"
#include "draw_history/draw_store.h"
#include "platform/recording_device_context.h"
#include "platform/window_native.h"
#include "screen_framework/calendar_cases.h"
#include "screen_framework/command_ids.h"
#include "screen_framework/drawing.h"
#include "screen_framework/program_state.h"
#include "screens/chart_date/chart_date_screen.h"
#include "screens/draw_entry/draw_entry_screen.h"
#include "screens/entry_date/entry_date_screen.h"
#include "screens/frequency/frequency_screen.h"
#include "screens/frequency_chart/frequency_chart_screen.h"
#include "screens/graph_date/graph_date_screen.h"
#include "screens/trend_graph/trend_graph_screen.h"
#include "support/test_support.h"

namespace zt::testing {
namespace {

using platform::LineCall;
using platform::Pen;
using platform::RecordingDeviceContext;
using platform::TextCall;

using namespace command;

// Set at namespace scope, where OpenScreen is the command function; inside a TEST_F body the name
// finds the fixture's member, which opens a screen and returns its window.
constexpr int kChartDateButton = OpenScreen(screen::kChartDate);
constexpr int kEntryDateButton = OpenScreen(screen::kEntryDate);
constexpr int kGraphDateButton = OpenScreen(screen::kGraphDate);

constexpr int kOneBack = kOneDrawBack, kOneAhead = kOneDrawAhead, kEightBack = kEightDrawsBack,
              kEightAhead = kEightDrawsAhead, kFirst = kFirstEnteredDraw, kLast = kLastEnteredDraw;
constexpr int kViewButton = kOpenFollowOn;

// The pen of the last frame drawn with the four sides of DrawFrame at the
// rectangle, the one left visible, or none.
std::optional<Pen> FramePen(const RecordingDeviceContext& recorder, int left, int top, int right, int bottom) {
    const std::vector<LineCall> lines = recorder.Lines();
    std::optional<Pen> pen;
    // Looks at four consecutive lines at a time. Adding 3 to i, rather than subtracting from the
    // unsigned size, keeps the loop from wrapping round when there are fewer than four lines.
    for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
        const LineCall& a = lines[i];
        const LineCall& b = lines[i + 1];
        const LineCall& c = lines[i + 2];
        const LineCall& d = lines[i + 3];
        // The sides run along the top, down the right, back along the bottom and up the left,
        // sharing one pen. For the last three only the end points are compared, since each is
        // taken to start where the one before it ended.
        const bool isFrame = a.X1 == left && a.Y1 == top && a.X2 == right && a.Y2 == top && b.X2 == right &&
                             b.Y2 == bottom && c.X2 == left && c.Y2 == bottom && d.X2 == left && d.Y2 == top &&
                             a.Pen == b.Pen && b.Pen == c.Pen && c.Pen == d.Pen;
        // The search goes on after a match, so a grey frame drawn over a red one at the same place
        // replaces it in the answer.
        if (isFrame) pen = a.Pen;
    }
    return pen;
}

Pen Solid(int width, Rgb colour) { return Pen{PenStyle::Solid, width, colour}; }

// --- Drawing the view --------------------------------------------------------

TEST(DrawCalendarView, DrawsDateTitleCellsAndNumbersInTheirColours) {
    RecordingDeviceContext recorder;
    DrawCalendarView(recorder, ArchiveView(PreparedShippedStore(), 208));

    const TextCall* date = recorder.TextAt(320, 96);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->Text, std::string(12, ' ') + "Wednesday February 26, 1997" + std::string(12, ' '));
    EXPECT_EQ(date->TextColour, palette::kYellow);

    const TextCall* title = recorder.TextAt(82, 24);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text, std::string(8, ' ') + "February  1997" + std::string(8, ' '));
    EXPECT_EQ(title->TextColour, palette::kBlack);

    // Day 26 in week row 5, Wednesday: framed in red with the text inside.
    EXPECT_EQ(FramePen(recorder, 145, 235, 174, 260), Solid(3, palette::kRed));
    const TextCall* day26 = recorder.TextAt(148, 240);
    ASSERT_NE(day26, nullptr);
    EXPECT_EQ(day26->Text, " 26 ");
    EXPECT_EQ(day26->TextColour, palette::kBlack);
    // Day 1 in the Saturday column of the first row, and the blank cell before it.
    EXPECT_EQ(recorder.TextAt(268, 96)->Text, "  1 ");
    EXPECT_EQ(recorder.TextAt(228, 96)->Text, "     ");
    EXPECT_EQ(recorder.TextAt(268, 240)->Text, "     ");

    // Counts the selected frames: exactly one of the 42 cells may be red, and the others, blank
    // ones included, need a grey frame.
    int red = 0;
    for (int w = 1; w <= 6; ++w)
        for (int k = 1; k <= 7; ++k) {
            // Week row w and column k place the frame: row 5, column 4 gives left 145, top 235,
            // right 174 and bottom 260. The cell's text starts 3 to the right of and 5 below the
            // frame's corner, at 148, 240.
            const std::optional<Pen> pen = FramePen(recorder, 40 * k - 15, 36 * w + 55, 40 * k + 14, 36 * w + 80);
            ASSERT_TRUE(pen.has_value()) << "week " << w << " column " << k;
            if (pen->Colour == palette::kRed) {
                ++red;
            } else {
                EXPECT_EQ(*pen, Solid(3, palette::kLightGrey)) << "week " << w << " column " << k;
            }
        }
    EXPECT_EQ(red, 1);

    const std::string numbers[] = {"  4 ", " 10 ", " 16 ", " 18 ", " 26 ", " 29 "};
    for (int c = 1; c <= 6; ++c) {
        // The boxes are 48 apart, from 342 for the first number to 582 for the sixth.
        const TextCall* box = recorder.TextAt(48 * c + 294, 168);
        ASSERT_NE(box, nullptr) << "box " << c;
        EXPECT_EQ(box->Text, numbers[c - 1]);
        EXPECT_EQ(box->TextColour, palette::kBlue);
    }
    for (const TextCall& text : recorder.Texts()) EXPECT_EQ(text.Background, palette::kLightGrey) << text;
}

TEST(DrawCalendarView, AMonthChangeBlanksTheMissingDaysAndGreysTheOldFrame) {
    const DrawStore store = PreparedShippedStore();
    RecordingDeviceContext recorder;
    // Wednesday March 29, 1995 (index 8), then Saturday April 1 (index 9).
    DrawCalendarView(recorder, ArchiveView(store, 8));
    EXPECT_EQ(FramePen(recorder, 145, 235, 174, 260), Solid(3, palette::kRed));
    EXPECT_EQ(recorder.TextAt(148, 96)->Text, "  1 ");
    // Emptied so that the lookups below see the second drawing alone and not what March left in
    // the recorder.
    recorder.Clear();
    DrawCalendarView(recorder, ArchiveView(store, 9));

    // March 29 and April 26 fall in the same cell, week row 5 and column 4, so its frame has to go
    // from red to grey while its text changes to 26.
    EXPECT_EQ(FramePen(recorder, 145, 235, 174, 260), Solid(3, palette::kLightGrey));
    EXPECT_EQ(recorder.TextAt(148, 240)->Text, " 26 ");
    EXPECT_EQ(FramePen(recorder, 265, 91, 294, 116), Solid(3, palette::kRed));
    // March 1 to 3 stood in the Wednesday to Friday cells of the first row.
    for (int k = 4; k <= 6; ++k) EXPECT_EQ(recorder.TextAt(40 * k - 12, 96)->Text, "     ") << "column " << k;
    EXPECT_EQ(recorder.TextAt(268, 96)->Text, "  1 ");
    // April 1995 starts on a Saturday and has 30 days, so its last day opens the sixth week row,
    // at 36 * 6 + 60 = 276.
    EXPECT_EQ(recorder.TextAt(28, 276)->Text, " 30 ");
    EXPECT_EQ(recorder.TextAt(82, 24)->Text, std::string(10, ' ') + "April  1995" + std::string(10, ' '));
    EXPECT_EQ(recorder.TextAt(320, 96)->Text, std::string(14, ' ') + "Saturday April  1, 1995" + std::string(14, ' '));
    ExpectMonth(ArchiveView(store, 9), kApril1995, 1);
}

// --- The screens on the real windows ------------------------------------------

class DateSelectionTest : public ProgramTest {
protected:
    // Runs `act` with the window's drawing recorded, paints included.
    RecordingDeviceContext Record(AnalyzerWindow& window, const std::function<void()>& act) {
        RecordingDeviceContext recorder;
        window.SetDrawingRecorder(&recorder);
        act();
        // Detached before the return, as the recorder is a local and the window would otherwise
        // keep a pointer to it.
        window.SetDrawingRecorder(nullptr);
        return recorder;
    }

    // The calendar refresh of the selected archive index was the last thing drawn.
    void ExpectRefreshOf(const RecordingDeviceContext& recorder, int cursor) {
        const TextCall* date = recorder.TextAt(320, 96);
        ASSERT_NE(date, nullptr) << "no refresh";
        EXPECT_NE(date->Text.find(FormatDrawDate(cursor, 1)), std::string::npos) << date->Text;
        ASSERT_FALSE(recorder.Calls().empty());
        // A refresh ends with the number in the sixth box, at 48 * 6 + 294 = 582, so a line or
        // another box drawn after it fails here.
        const auto* last = std::get_if<TextCall>(&recorder.Calls().back());
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->X, 582);
        EXPECT_EQ(last->Y, 168);
    }
};

TEST_F(DateSelectionTest, EachScreenOpensOnItsDrawWithItsPrompt) {
    const struct {
        int Button;
        int ScreenId;
        // The chart and entry screens open on the newest of the 209 draws, index 208, and the
        // graph screen on the first, index 0.
        int Cursor;
        int PromptX;
        const char* Prompt;
        const char* Date;
    } cases[] = {
        {kChartDateButton, screen::kChartDate, 208, 330, "Select End-Date for the Chart using Calendar",
         "Wednesday February 26, 1997"},
        {kEntryDateButton, screen::kEntryDate, 208, 350, "Please use Calendar to Select the Date",
         "Wednesday February 26, 1997"},
        {kGraphDateButton, screen::kGraphDate, 0, 324, "Select Start-Date for the Graph using Calendar",
         "Wednesday March  1, 1995"},
    };
    for (const auto& c : cases) {
        AnalyzerWindow& screen = OpenScreen(c.Button);
        EXPECT_EQ(Program().ScreenId, c.ScreenId);
        EXPECT_EQ(Program().DrawCursor, c.Cursor);
        const RecordingDeviceContext paint = PaintAll(screen);
        const TextCall* prompt = paint.TextAt(c.PromptX, 276);
        ASSERT_NE(prompt, nullptr) << c.ScreenId;
        EXPECT_EQ(prompt->Text, c.Prompt);
        EXPECT_EQ(prompt->TextColour, palette::kDarkBlue);
        EXPECT_EQ(SelectedDateText(Program().DrawCursor), c.Date);
        Click(screen, kExit);
        ASSERT_EQ(Program().ScreenId, screen::kMainWindowOnly);
    }
    // These still hold with the screens closed: CursorLimit is the number of draws, one past the
    // last index, EntryAnchor is the position of the draw still to be entered and EntryPosition
    // that of the newest stored one.
    EXPECT_EQ(Program().CursorLimit, 209);
    EXPECT_EQ(Program().EntryAnchor, 209);
    EXPECT_EQ(Program().EntryPosition, 208);
}

TEST_F(DateSelectionTest, PaintDrawsTheFixedLayoutThenTheRefresh) {
    AnalyzerWindow& screen = OpenScreen(kChartDateButton);
    const RecordingDeviceContext paint = PaintAll(screen);

    EXPECT_EQ(FramePen(paint, 1, 1, 636, 438), Solid(3, palette::kRed));
    EXPECT_EQ(FramePen(paint, 5, 5, 313, 434), Solid(3, palette::kMagenta));
    EXPECT_EQ(FramePen(paint, 313, 5, 632, 434), Solid(3, palette::kMagenta));
    for (int a = 1; a <= 6; ++a)
        EXPECT_EQ(FramePen(paint, 48 * a + 288, 158, 48 * a + 323, 194), Solid(3, palette::kMagenta));

    std::vector<LineCall> grid;
    // Width 2 in blue marks the calendar grid, as the frames checked above are 3 wide, so the pen
    // is enough to pick its lines out.
    for (const LineCall& line : paint.Lines())
        if (line.Pen == Solid(2, palette::kBlue)) grid.push_back(line);
    const Pen pen = Solid(2, palette::kBlue);
    const Rgb grey = palette::kLightGrey;
    const std::vector<LineCall> expected = {
        {21, 14, 300, 14, pen, grey},   {20, 14, 20, 301, pen, grey},   {21, 50, 300, 50, pen, grey},
        {60, 50, 60, 300, pen, grey},   {21, 86, 300, 86, pen, grey},   {100, 50, 100, 300, pen, grey},
        {21, 122, 300, 122, pen, grey}, {140, 50, 140, 300, pen, grey}, {21, 158, 300, 158, pen, grey},
        {180, 50, 180, 300, pen, grey}, {21, 194, 300, 194, pen, grey}, {220, 50, 220, 300, pen, grey},
        {21, 230, 300, 230, pen, grey}, {260, 50, 260, 300, pen, grey}, {21, 266, 300, 266, pen, grey},
        {300, 14, 300, 301, pen, grey}, {21, 302, 300, 302, pen, grey},
    };
    EXPECT_EQ(grid, expected);

    const char* weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int a = 0; a < 7; ++a) {
        const TextCall* name = paint.TextAt(40 * a + 27, 60);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->Text, weekdays[a]);
        EXPECT_EQ(name->TextColour, palette::kYellow);
    }
    const TextCall* heading = paint.TextAt(340, 60);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->Text, "Zorvanta Numbers Drawn on:");
    EXPECT_EQ(heading->TextColour, palette::kDarkBlue);

    // The refresh comes last, over the layout, and reaches the window itself.
    ExpectRefreshOf(paint, 208);
    EXPECT_EQ(screen.Native()->Client->Surface.pixel(150, 235), qRgb(255, 0, 0));
    EXPECT_EQ(ChartEndText(Program().DrawCursor), "Wednesday February 26, 1997   (209 Draws)");
}

// The same walk over the chart and the graph date screens, from index 208.
TEST_F(DateSelectionTest, ChartAndGraphScreensMoveByTheirButtonsAndMenusAndAlwaysRefresh) {
    // Each step starts where the one before ended, and the cursor is held between 0 and 208.
    // GoBack(1) takes 208 to 108, kEightBack to 100, kOneBack to 99 and GoForward(1) up to 199;
    // near the end kEightBack goes from 5 to 0 and not to -3.
    const struct {
        int Command;
        bool Menu;
        int Cursor;
    } steps[] = {
        {kOneAhead, false, 208},   {kEightAhead, false, 208}, {GoForward(1), true, 208}, {GoForward(2), true, 208},
        {GoForward(3), true, 208}, {GoForward(4), true, 208}, {GoBack(1), true, 108},    {kEightBack, false, 100},
        {kOneBack, false, 99},     {GoForward(1), true, 199}, {kEightAhead, false, 207}, {kOneAhead, false, 208},
        {GoBack(4), true, 0},      {kOneBack, false, 0},      {GoForward(2), true, 200}, {GoBack(3), true, 0},
        {kLast, false, 208},       {GoBack(2), true, 8},      {kOneBack, false, 7},      {kOneBack, false, 6},
        {kOneBack, false, 5},      {kEightBack, false, 0},    {kFirst, false, 0},        {kEightAhead, false, 8},
        {GoForward(3), true, 208},
    };
    for (int button : {kChartDateButton, kGraphDateButton}) {
        AnalyzerWindow& screen = OpenScreen(button);
        // The graph screen opens on index 0, so both screens are first brought to the start of the
        // walk.
        Click(screen, kLast);
        ASSERT_EQ(Program().DrawCursor, 208);
        for (const auto& step : steps) {
            const RecordingDeviceContext drawn = Record(screen, [&] {
                if (step.Menu) {
                    ChooseMenu(screen, step.Command);
                } else {
                    Click(screen, step.Command);
                }
            });
            ASSERT_EQ(Program().DrawCursor, step.Cursor)
                << "screen " << Program().ScreenId << " command " << step.Command;
            // Holds as well for a step that cannot move, such as kOneAhead at 208: the calendar is
            // still drawn again.
            ExpectRefreshOf(drawn, step.Cursor);
            EXPECT_EQ(SelectedDateText(Program().DrawCursor), FormatDrawDate(step.Cursor, 1));
        }
        Click(screen, kExit);
    }
}

TEST_F(DateSelectionTest, EntryScreenMovesBetweenTheOldestRowAndTheDrawToBeEntered) {
    // Positions run from 1 to 209. From 208, 25 presses of kEightBack lead to 8 and the next stops
    // at 1 instead of 0; 25 of kEightAhead lead to 201 and one more to 209. kLast returns to 208,
    // the newest stored draw, and not to the new one at 209.
    const struct {
        int Command;
        int Presses;
        int Position;
    } steps[] = {
        {kOneAhead, 1, 209}, {kOneAhead, 1, 209},   {kOneBack, 1, 208}, {kLast, 1, 208},        {kEightBack, 25, 8},
        {kEightBack, 1, 1},  {kEightBack, 1, 1},    {kOneBack, 1, 1},   {kEightAhead, 25, 201}, {kEightAhead, 1, 209},
        {kOneBack, 7, 202},  {kEightAhead, 1, 209}, {kLast, 1, 208},
    };
    AnalyzerWindow& screen = OpenScreen(kEntryDateButton);
    for (const auto& step : steps) {
        // The presses before the last go unrecorded, so the recording holds the refresh of a
        // single command.
        for (int i = 1; i < step.Presses; ++i) Click(screen, step.Command);
        const RecordingDeviceContext drawn = Record(screen, [&] { Click(screen, step.Command); });
        ASSERT_EQ(Program().EntryPosition, step.Position) << "command " << step.Command;
        ASSERT_EQ(Program().DrawCursor, step.Position) << "the shipped rows are the archive indexes";
        ExpectRefreshOf(drawn, step.Position);
    }
    EXPECT_EQ(Program().EntryAnchor, 209);
}

TEST_F(DateSelectionTest, EntryScreenAtTheNewDrawShowsSaturdayMarch1997WithZeros) {
    AnalyzerWindow& screen = OpenScreen(kEntryDateButton);
    const RecordingDeviceContext drawn = Record(screen, [&] { Click(screen, kOneAhead); });
    EXPECT_EQ(drawn.TextAt(320, 96)->Text, std::string(14, ' ') + "Saturday March  1, 1997" + std::string(14, ' '));
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(drawn.TextAt(48 * c + 294, 168)->Text, "  0 ") << "box " << c;
    EXPECT_EQ(FramePen(drawn, 265, 91, 294, 116), Solid(3, palette::kRed));
    EXPECT_EQ(SelectedDateText(Program().DrawCursor), "Saturday March  1, 1997");
    // The count follows from the index, 209 plus one, though the store holds 209 draws.
    EXPECT_EQ(ChartEndText(Program().DrawCursor), "Saturday March  1, 1997       (210 Draws)");
}

TEST_F(DateSelectionTest, AGrownHistoryMovesTheEndsOfEveryScreen) {
    // Adds a draw after the shipped 209, so the last index becomes 209 and the date that was still
    // to be entered is now archived.
    ASSERT_TRUE(Program().Draws.StoreDraw(kNewDrawRow, DrawRow{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(Program().Draws.TotalDraws, 210);

    AnalyzerWindow& chart = OpenScreen(kChartDateButton);
    EXPECT_EQ(Program().CursorLimit, 210);
    EXPECT_EQ(Program().DrawCursor, 209);
    const RecordingDeviceContext paint = PaintAll(chart);
    EXPECT_EQ(paint.TextAt(342, 168)->Text, "  1 ");
    EXPECT_EQ(SelectedDateText(Program().DrawCursor), "Saturday March  1, 1997");
    Click(chart, kExit);

    AnalyzerWindow& graph = OpenScreen(kGraphDateButton);
    Click(graph, kLast);
    EXPECT_EQ(Program().DrawCursor, 209);
    Click(graph, kExit);

    AnalyzerWindow& entry = OpenScreen(kEntryDateButton);
    EXPECT_EQ(Program().EntryAnchor, 210);
    // The position stays at 208 for the newest draw while its index is now 209: with 210 draws,
    // position and index differ by one, so position 1 is index 2 and eight ahead of it is index
    // 10.
    EXPECT_EQ(Program().EntryPosition, 208);
    EXPECT_EQ(Program().DrawCursor, 209);
    for (int i = 0; i < 30; ++i) Click(entry, kEightBack);
    EXPECT_EQ(Program().EntryPosition, 1);
    EXPECT_EQ(Program().DrawCursor, 2);
    Click(entry, kEightAhead);
    EXPECT_EQ(Program().DrawCursor, 10);
}

TEST_F(DateSelectionTest, AMonthChangeOnTheWindowLeavesNoOldRedFrame) {
    AnalyzerWindow& screen = OpenScreen(kGraphDateButton);
    Click(screen, kEightAhead);
    ASSERT_EQ(Program().DrawCursor, 8);
    // Held by reference, so the pixels read after the next click come from the redrawn surface and
    // not from a copy.
    const QImage& surface = screen.Native()->Client->Surface;
    EXPECT_EQ(surface.pixel(150, 235), qRgb(255, 0, 0));
    Click(screen, kOneAhead);
    Settle();
    // Index 9 is April 1, 1995. The cell at row 5, column 4 was March 29 and must lose its red
    // here, while the Saturday cell of the first row, whose top side holds pixel 270, 91, gains
    // it.
    EXPECT_EQ(surface.pixel(150, 235), qRgb(192, 192, 192));
    EXPECT_EQ(surface.pixel(270, 91), qRgb(255, 0, 0));
}

TEST_F(DateSelectionTest, TheRefreshCommandDrawsOnlyOnADateSelectionScreen) {
    RecordingDeviceContext recorder;
    main_->SetDrawingRecorder(&recorder);
    // The command goes to the main window, and with no date screen open nothing may be drawn
    // there.
    main_->SendCommand(command::CM_CALENDAR_REFRESH);
    main_->SetDrawingRecorder(nullptr);
    EXPECT_TRUE(recorder.Calls().empty());

    AnalyzerWindow& screen = OpenScreen(kChartDateButton);
    // The command is sent to the main window but the drawing is expected on the date screen, where
    // the recorder is.
    const RecordingDeviceContext drawn = Record(screen, [&] { main_->SendCommand(command::CM_CALENDAR_REFRESH); });
    ExpectRefreshOf(drawn, 208);
}

// --- Follow-on screens ----------------------------------------------------------

struct FollowOn {
    int Button;
    int DateScreen;
    int FollowOn;
    const char* Title;
    int HelpItem;
    // The entry screen has no Go menu items, so for it the test checks that they are absent rather
    // than disabled.
    bool HasGoMenus;
    // Horizontal place of the prompt, which differs between the screens and so tells whose prompt
    // was painted.
    int PromptX;
};

const FollowOn kFollowOns[] = {
    {kChartDateButton, screen::kChartDate, screen::kFrequencyChart, "Frequency Chart", kChartDateHelp, true, 330},
    {kGraphDateButton, screen::kGraphDate, screen::kTrendGraph, "Trend Graph", kGraphDateHelp, true, 324},
    {kEntryDateButton, screen::kEntryDate, screen::kDrawEntry, "Enter New Data", kEntryDateHelp, false, 350},
};

std::vector<int> GoItems() {
    std::vector<int> items;
    for (int step = 1; step <= kGoStepCount; ++step) items.push_back(GoBack(step));
    for (int step = 1; step <= kGoStepCount; ++step) items.push_back(GoForward(step));
    return items;
}

TEST_F(DateSelectionTest, FollowOnScreenOpensOverTheDateScreenAndExitReturnsToTheSameDraw) {
    for (const FollowOn& f : kFollowOns) {
        SCOPED_TRACE(f.Title);
        AnalyzerWindow& dateScreen = OpenScreen(f.Button);
        // Two steps back take the chart and entry screens from 208 to 206, which leaves room for
        // the step ahead at the end; the graph screen is at 0 and stays there.
        Click(dateScreen, kOneBack);
        Click(dateScreen, kOneBack);
        const int cursor = Program().DrawCursor;
        const int position = Program().EntryPosition;

        Click(dateScreen, kViewButton);
        AnalyzerWindow& followOn = Front();
        ASSERT_NE(&followOn, &dateScreen);
        EXPECT_EQ(followOn.Title(), f.Title);
        EXPECT_EQ(followOn.ParentScreen(), &dateScreen);
        EXPECT_EQ(Program().ScreenId, f.FollowOn);
        EXPECT_FALSE(dateScreen.IsMenuItemEnabled(f.HelpItem));
        for (int id : GoItems()) {
            if (f.HasGoMenus) {
                EXPECT_FALSE(dateScreen.IsMenuItemEnabled(id)) << id;
            } else {
                EXPECT_FALSE(dateScreen.HasMenuItem(id)) << id;
            }
        }

        // The date screen ignores its buttons meanwhile and opens nothing more.
        const RecordingDeviceContext ignored = Record(dateScreen, [&] {
            Click(dateScreen, kOneAhead);
            Click(dateScreen, kLast);
            dateScreen.DeliverButtonCommand(kViewButton);
            // The Go items were just found disabled, so the command is handed to the window
            // directly to show that it refuses the command itself.
            if (f.HasGoMenus) dateScreen.HandleCommand(GoForward(4), CommandSource::Menu);
        });
        // Not even the refresh is drawn, unlike a step at the end of the range on an active date
        // screen.
        EXPECT_TRUE(ignored.Calls().empty());
        EXPECT_EQ(Program().DrawCursor, cursor);
        EXPECT_EQ(Program().EntryPosition, position);
        EXPECT_EQ(&Front(), &followOn);
        EXPECT_EQ(Program().ScreenId, f.FollowOn);

        // Painted meanwhile, it keeps its own prompt and its draw.
        const RecordingDeviceContext paint = PaintAll(dateScreen);
        ASSERT_NE(paint.TextAt(f.PromptX, 276), nullptr);
        EXPECT_EQ(paint.TextAt(340, 60)->Text, "Zorvanta Numbers Drawn on:");
        ExpectRefreshOf(paint, cursor);

        // The click goes to the follow-on screen, while the recorder sits on the date screen
        // underneath to catch its repaint.
        const RecordingDeviceContext back = Record(dateScreen, [&] { Click(followOn, kExitFollowOn); });
        EXPECT_EQ(Program().ScreenId, f.DateScreen);
        EXPECT_EQ(&Front(), &dateScreen);
        EXPECT_EQ(Program().DrawCursor, cursor);
        EXPECT_EQ(Program().EntryPosition, position);
        EXPECT_TRUE(dateScreen.IsMenuItemEnabled(f.HelpItem));
        for (int id : GoItems()) {
            if (f.HasGoMenus) {
                EXPECT_TRUE(dateScreen.IsMenuItemEnabled(id)) << id;
            } else {
                EXPECT_FALSE(dateScreen.HasMenuItem(id)) << id;
            }
        }
        // Uncovered, the date screen is painted again with the same draw.
        ExpectRefreshOf(back, cursor);

        // Navigation works again.
        Click(dateScreen, kOneAhead);
        EXPECT_EQ(Program().DrawCursor, cursor + 1);
        Click(dateScreen, kExit);
        ASSERT_EQ(Program().ScreenId, screen::kMainWindowOnly);
    }
}

TEST_F(DateSelectionTest, ExitOfAFollowOnScreenIsIgnoredWithoutOne) {
    AnalyzerWindow& dateScreen = OpenScreen(kChartDateButton);
    // The command is delivered to a date screen with nothing open over it, and must not close that
    // screen instead.
    dateScreen.DeliverButtonCommand(kExitFollowOn);
    Settle();
    EXPECT_TRUE(dateScreen.Exists());
    EXPECT_EQ(Program().ScreenId, screen::kChartDate);
}

TEST_F(DateSelectionTest, OpeningAFollowOnScreenIsIgnoredOnOtherScreens) {
    // Both names are qualified because the fixture's OpenScreen hides the command function of the
    // same name.
    AnalyzerWindow& frequency = ProgramTest::OpenScreen(command::OpenScreen(screen::kFrequency));
    frequency.DeliverButtonCommand(kViewButton);
    Settle();
    EXPECT_EQ(&Front(), &frequency);
    EXPECT_EQ(Program().ScreenId, screen::kFrequency);
}

}  // namespace
}  // namespace zt::testing
