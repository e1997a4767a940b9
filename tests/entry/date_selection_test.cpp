// The three date-selection screens: the navigation rules, the calendar view
// of a selected draw and its drawing, the shared paint, and the commands on
// the real windows, follow-on screens included.
#include "entry/date_selection.h"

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
#include "shell/drawing.h"
#include "shell/screen_framework.h"
#include "support/test_support.h"

namespace zt::testing {
namespace {

using platform::LineCall;
using platform::Pen;
using platform::RecordingDeviceContext;
using platform::TextCall;

constexpr int kChartDateButton = 1004;
constexpr int kEntryDateButton = 1006;
constexpr int kGraphDateButton = 1007;

constexpr int kOneBack = 1021, kOneAhead = 1022, kEightBack = 1023, kEightAhead = 1024, kFirst = 1025, kLast = 1026;
constexpr int kViewButton = 1020;
constexpr int kFollowOnExit = 1017;

DrawStore PreparedShippedStore() {
    DrawStore store = DrawStore::Shipped();
    store.PrepareDrawStore();
    return store;
}

// What a day cell shows: five spaces for a day the month lacks (0 here).
std::string ExpectedCellText(int day) {
    if (day == 0) return "     ";
    return (day < 10 ? "  " : " ") + std::to_string(day) + " ";
}

// The days of a calendar, week row by week row, 0 for a blank cell.
using MonthGrid = std::vector<std::vector<int>>;

const MonthGrid kFebruary1997 = {
    {0, 0, 0, 0, 0, 0, 1},        {2, 3, 4, 5, 6, 7, 8},       {9, 10, 11, 12, 13, 14, 15},
    {16, 17, 18, 19, 20, 21, 22}, {23, 24, 25, 26, 27, 28, 0}, {0, 0, 0, 0, 0, 0, 0},
};
const MonthGrid kMarch1995 = {
    {0, 0, 0, 1, 2, 3, 4},        {5, 6, 7, 8, 9, 10, 11},     {12, 13, 14, 15, 16, 17, 18},
    {19, 20, 21, 22, 23, 24, 25}, {26, 27, 28, 29, 30, 31, 0}, {0, 0, 0, 0, 0, 0, 0},
};
const MonthGrid kApril1995 = {
    {0, 0, 0, 0, 0, 0, 1},        {2, 3, 4, 5, 6, 7, 8},        {9, 10, 11, 12, 13, 14, 15},
    {16, 17, 18, 19, 20, 21, 22}, {23, 24, 25, 26, 27, 28, 29}, {30, 0, 0, 0, 0, 0, 0},
};

// The cell at week row w (1..6) and column k (1..7, Sunday first).
const CalendarCell& Cell(const CalendarView& view, int w, int k) {
    return view.cells[static_cast<std::size_t>((w - 1) * 7 + (k - 1))];
}

void ExpectMonth(const CalendarView& view, const MonthGrid& grid, int selectedDay) {
    for (int w = 1; w <= 6; ++w)
        for (int k = 1; k <= 7; ++k) {
            const int day = grid[static_cast<std::size_t>(w - 1)][static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(Cell(view, w, k).text, ExpectedCellText(day)) << "week " << w << " column " << k;
            EXPECT_EQ(Cell(view, w, k).selected, day != 0 && day == selectedDay) << "week " << w << " column " << k;
        }
}

// The pen of the last frame drawn with the four sides of DrawFrame at the
// rectangle, the one left visible, or none.
std::optional<Pen> FramePen(const RecordingDeviceContext& recorder, int left, int top, int right, int bottom) {
    const std::vector<LineCall> lines = recorder.Lines();
    std::optional<Pen> pen;
    for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
        const LineCall& a = lines[i];
        const LineCall& b = lines[i + 1];
        const LineCall& c = lines[i + 2];
        const LineCall& d = lines[i + 3];
        const bool isFrame = a.x1 == left && a.y1 == top && a.x2 == right && a.y2 == top && b.x2 == right &&
                             b.y2 == bottom && c.x2 == left && c.y2 == bottom && d.x2 == left && d.y2 == top &&
                             a.pen == b.pen && b.pen == c.pen && c.pen == d.pen;
        if (isFrame) pen = a.pen;
    }
    return pen;
}

Pen Solid(int width, Rgb colour) { return Pen{PenStyle::Solid, width, colour}; }

// --- Navigation rules -----------------------------------------------------

TEST(MoveArchiveCursor, FollowsTheRulesAtBothEnds) {
    const struct {
        int command;
        int cursor;
        int limit;
        int expected;
    } cases[] = {
        {kOneBack, 208, 209, 207},
        {kOneBack, 0, 209, 0},
        {kOneAhead, 207, 209, 208},
        {kOneAhead, 208, 209, 208},
        {kEightBack, 9, 209, 1},
        {kEightBack, 8, 209, 0},
        {kEightBack, 7, 209, 0},
        {kEightBack, 5, 209, 0},
        {kEightAhead, 0, 209, 8},
        {kEightAhead, 200, 209, 208},
        {kEightAhead, 201, 209, 208},
        {kEightAhead, 208, 209, 208},
        {kFirst, 150, 209, 0},
        {kLast, 3, 209, 208},
        {kLast, 3, 800, 799},
        {301, 208, 209, 108},
        {301, 100, 209, 0},
        {301, 99, 209, 0},
        {302, 208, 209, 8},
        {303, 208, 209, 0},
        {304, 208, 209, 0},
        {304, 799, 800, 0},
        {304, 1000, 1200, 0},
        {304, 1001, 1200, 1},
        {401, 0, 209, 100},
        {401, 108, 209, 208},
        {401, 109, 209, 208},
        {401, 208, 209, 208},
        {402, 8, 209, 208},
        {402, 0, 209, 200},
        {403, 0, 209, 208},
        {403, 0, 800, 500},
        {404, 0, 209, 208},
        {404, 0, 1200, 1000},
        {404, 199, 1200, 1199},
        // A command the screens do not navigate with leaves the cursor alone.
        {1020, 50, 209, 50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoveArchiveCursor(c.command, c.cursor, c.limit), c.expected)
            << "command " << c.command << " from " << c.cursor << " with limit " << c.limit;
}

TEST(MoveEntrySelection, FollowsTheRulesAtBothEnds) {
    const struct {
        int command;
        EntrySelection from;
        int anchor;
        EntrySelection expected;
    } cases[] = {
        {kOneAhead, {208, 208}, 209, {209, 209}},
        {kOneAhead, {209, 209}, 209, {209, 209}},
        {kOneBack, {209, 209}, 209, {208, 208}},
        {kOneBack, {1, 1}, 209, {1, 1}},
        {kEightBack, {100, 100}, 209, {92, 92}},
        {kEightBack, {9, 9}, 209, {1, 1}},
        {kEightBack, {8, 8}, 209, {1, 1}},
        {kEightBack, {3, 3}, 209, {1, 1}},
        {kEightAhead, {200, 200}, 209, {208, 208}},
        {kEightAhead, {201, 201}, 209, {209, 209}},
        {kEightAhead, {202, 202}, 209, {209, 209}},
        {kEightAhead, {209, 209}, 209, {209, 209}},
        {kLast, {50, 50}, 209, {208, 208}},
        {kLast, {209, 209}, 209, {208, 208}},
        // A history grown to 300 draws: row p stands for archive index 91 + p.
        {kEightBack, {3, 94}, 300, {1, 92}},
        {kEightAhead, {205, 296}, 300, {209, 300}},
        {kLast, {10, 101}, 300, {208, 299}},
        {kOneAhead, {208, 299}, 300, {209, 300}},
        // Screen 7 has no First Entered Draw and no Go Back / Go Forward.
        {kFirst, {50, 50}, 209, {50, 50}},
        {301, {50, 50}, 209, {50, 50}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoveEntrySelection(c.command, c.from, c.anchor), c.expected)
            << "command " << c.command << " from position " << c.from.position << " with anchor " << c.anchor;
}

TEST(MoveEntrySelection, KeepsTheCursorOnTheRowOfThePosition) {
    const int anchor = 300;
    for (int command : {kOneBack, kOneAhead, kEightBack, kEightAhead, kLast})
        for (int p = 1; p <= kNewDrawRow; ++p) {
            const EntrySelection moved = MoveEntrySelection(command, {p, anchor - 209 + p}, anchor);
            EXPECT_GE(moved.position, 1);
            EXPECT_LE(moved.position, kNewDrawRow);
            EXPECT_EQ(moved.cursor, anchor - 209 + moved.position) << "command " << command << " from " << p;
        }
}

// --- The view of a selected draw --------------------------------------------

TEST(BuildCalendarView, NewestShippedDrawIsInFebruary1997) {
    const CalendarView view = BuildCalendarView(PreparedShippedStore(), 5, 208, 208);
    EXPECT_EQ(view.dateText, "Wednesday February 26, 1997");
    EXPECT_EQ(view.shownDateText, std::string(12, ' ') + "Wednesday February 26, 1997" + std::string(12, ' '));
    EXPECT_EQ(view.chartEndText, "Wednesday February 26, 1997   (209 Draws)");
    EXPECT_EQ(view.monthTitle, std::string(8, ' ') + "February  1997" + std::string(8, ' '));
    ExpectMonth(view, kFebruary1997, 26);
    EXPECT_EQ(Cell(view, 5, 4).text, " 26 ");
    EXPECT_EQ(Cell(view, 1, 7).text, "  1 ");
    EXPECT_EQ(view.numbers, (std::array<int, 6>{4, 10, 16, 18, 26, 29}));
}

TEST(BuildCalendarView, FirstEnteredDrawIsAWednesdayInMarch1995WithTheSingularCount) {
    const CalendarView view = BuildCalendarView(PreparedShippedStore(), 8, 0, 208);
    EXPECT_EQ(view.dateText, "Wednesday March  1, 1995");
    EXPECT_EQ(view.shownDateText.size(), 50u);
    EXPECT_EQ(view.shownDateText, std::string(13, ' ') + "Wednesday March  1, 1995" + std::string(13, ' '));
    EXPECT_EQ(view.chartEndText, "Wednesday March  1, 1995      (1 Draw)");
    EXPECT_EQ(view.monthTitle, std::string(10, ' ') + "March  1995" + std::string(10, ' '));
    ExpectMonth(view, kMarch1995, 1);
    EXPECT_TRUE(Cell(view, 1, 4).selected);  // the Wednesday column
    EXPECT_EQ(view.numbers, (std::array<int, 6>{9, 11, 19, 22, 29, 42}));
}

TEST(BuildCalendarView, DrawCountTextIsPluralFromTheSecondDraw) {
    EXPECT_EQ(BuildCalendarView(PreparedShippedStore(), 5, 1, 208).chartEndText,
              "Saturday March  4, 1995       (2 Draws)");
}

TEST(BuildCalendarView, NumbersComeFromTheEntryRowOnTheEntryScreensAndFromTheArchiveElsewhere) {
    DrawStore store = PreparedShippedStore();
    // A row that differs from the archive shows where the numbers are read.
    store.TwoYearTable[100] = DrawRow{1, 2, 3, 4, 5, 6};
    const DrawRow& stored = store.DrawArchive[100];
    ASSERT_NE(stored, store.TwoYearTable[100]);
    const std::array<int, 6> archive{stored[0], stored[1], stored[2], stored[3], stored[4], stored[5]};
    const std::array<int, 6> row{1, 2, 3, 4, 5, 6};
    const std::array<int, 6> zeros{};
    const struct {
        int screenId;
        int cursor;
        int position;
        std::array<int, 6> numbers;
    } cases[] = {
        {7, 100, 100, row},
        {13, 100, 100, row},
        {5, 100, 100, archive},
        {11, 100, 100, archive},
        {8, 100, 100, archive},
        {12, 100, 100, archive},
        // The draw still to be entered, which the archive does not hold yet.
        {7, 209, 209, zeros},
        {13, 209, 209, zeros},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildCalendarView(store, c.screenId, c.cursor, c.position).numbers, c.numbers)
            << "screen " << c.screenId << " cursor " << c.cursor;
    EXPECT_EQ(BuildCalendarView(store, 7, 209, 209).dateText, "Saturday March  1, 1997");
}

TEST(BuildCalendarView, ALongMonthNameGivesAnOddTitleLength) {
    // Index 165 is Saturday September 28, 1996.
    const CalendarView view = BuildCalendarView(PreparedShippedStore(), 5, 165, 208);
    EXPECT_EQ(view.dateText, "Saturday September 28, 1996");
    EXPECT_EQ(view.monthTitle, std::string(8, ' ') + "September  1996" + std::string(8, ' '));
    EXPECT_EQ(view.shownDateText.size(), 51u);
}

// --- Drawing the view --------------------------------------------------------

TEST(DrawCalendarView, DrawsDateTitleCellsAndNumbersInTheirColours) {
    RecordingDeviceContext recorder;
    DrawCalendarView(recorder, BuildCalendarView(PreparedShippedStore(), 5, 208, 208));

    const TextCall* date = recorder.TextAt(320, 96);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->text, std::string(12, ' ') + "Wednesday February 26, 1997" + std::string(12, ' '));
    EXPECT_EQ(date->textColour, palette::Yellow);

    const TextCall* title = recorder.TextAt(82, 24);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, std::string(8, ' ') + "February  1997" + std::string(8, ' '));
    EXPECT_EQ(title->textColour, palette::Black);

    // Day 26 in week row 5, Wednesday: framed in red with the text inside.
    EXPECT_EQ(FramePen(recorder, 145, 235, 174, 260), Solid(3, palette::Red));
    const TextCall* day26 = recorder.TextAt(148, 240);
    ASSERT_NE(day26, nullptr);
    EXPECT_EQ(day26->text, " 26 ");
    EXPECT_EQ(day26->textColour, palette::Black);
    // Day 1 in the Saturday column of the first row, and the blank cell before it.
    EXPECT_EQ(recorder.TextAt(268, 96)->text, "  1 ");
    EXPECT_EQ(recorder.TextAt(228, 96)->text, "     ");
    EXPECT_EQ(recorder.TextAt(268, 240)->text, "     ");

    int red = 0;
    for (int w = 1; w <= 6; ++w)
        for (int k = 1; k <= 7; ++k) {
            const std::optional<Pen> pen = FramePen(recorder, 40 * k - 15, 36 * w + 55, 40 * k + 14, 36 * w + 80);
            ASSERT_TRUE(pen.has_value()) << "week " << w << " column " << k;
            if (pen->colour == palette::Red) {
                ++red;
            } else {
                EXPECT_EQ(*pen, Solid(3, palette::LightGrey)) << "week " << w << " column " << k;
            }
        }
    EXPECT_EQ(red, 1);

    const std::string numbers[] = {"  4 ", " 10 ", " 16 ", " 18 ", " 26 ", " 29 "};
    for (int c = 1; c <= 6; ++c) {
        const TextCall* box = recorder.TextAt(48 * c + 294, 168);
        ASSERT_NE(box, nullptr) << "box " << c;
        EXPECT_EQ(box->text, numbers[c - 1]);
        EXPECT_EQ(box->textColour, palette::Blue);
    }
    for (const TextCall& text : recorder.Texts()) EXPECT_EQ(text.background, palette::LightGrey) << text;
}

TEST(DrawCalendarView, AMonthChangeBlanksTheMissingDaysAndGreysTheOldFrame) {
    const DrawStore store = PreparedShippedStore();
    RecordingDeviceContext recorder;
    // Wednesday March 29, 1995 (index 8), then Saturday April 1 (index 9).
    DrawCalendarView(recorder, BuildCalendarView(store, 8, 8, 208));
    EXPECT_EQ(FramePen(recorder, 145, 235, 174, 260), Solid(3, palette::Red));
    EXPECT_EQ(recorder.TextAt(148, 96)->text, "  1 ");
    recorder.Clear();
    DrawCalendarView(recorder, BuildCalendarView(store, 8, 9, 208));

    EXPECT_EQ(FramePen(recorder, 145, 235, 174, 260), Solid(3, palette::LightGrey));
    EXPECT_EQ(recorder.TextAt(148, 240)->text, " 26 ");
    EXPECT_EQ(FramePen(recorder, 265, 91, 294, 116), Solid(3, palette::Red));
    // March 1 to 3 stood in the Wednesday to Friday cells of the first row.
    for (int k = 4; k <= 6; ++k) EXPECT_EQ(recorder.TextAt(40 * k - 12, 96)->text, "     ") << "column " << k;
    EXPECT_EQ(recorder.TextAt(268, 96)->text, "  1 ");
    EXPECT_EQ(recorder.TextAt(28, 276)->text, " 30 ");
    EXPECT_EQ(recorder.TextAt(82, 24)->text, std::string(10, ' ') + "April  1995" + std::string(10, ' '));
    EXPECT_EQ(recorder.TextAt(320, 96)->text, std::string(14, ' ') + "Saturday April  1, 1995" + std::string(14, ' '));
    ExpectMonth(BuildCalendarView(store, 8, 9, 208), kApril1995, 1);
}

// --- The screens on the real windows ------------------------------------------

class DateSelectionTest : public ProgramTest {
protected:
    // Runs `act` with the window's drawing recorded, paints included.
    RecordingDeviceContext Record(AnalyzerWindow& window, const std::function<void()>& act) {
        RecordingDeviceContext recorder;
        window.SetDrawingRecorder(&recorder);
        act();
        window.SetDrawingRecorder(nullptr);
        return recorder;
    }

    // The calendar refresh of the selected archive index was the last thing drawn.
    void ExpectRefreshOf(const RecordingDeviceContext& recorder, int cursor) {
        const TextCall* date = recorder.TextAt(320, 96);
        ASSERT_NE(date, nullptr) << "no refresh";
        EXPECT_NE(date->text.find(FormatDrawDate(cursor, 1)), std::string::npos) << date->text;
        ASSERT_FALSE(recorder.Calls().empty());
        const auto* last = std::get_if<TextCall>(&recorder.Calls().back());
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->x, 582);
        EXPECT_EQ(last->y, 168);
    }
};

TEST_F(DateSelectionTest, EachScreenOpensOnItsDrawWithItsPrompt) {
    const struct {
        int button;
        int screenId;
        int cursor;
        int promptX;
        const char* prompt;
        const char* date;
    } cases[] = {
        {kChartDateButton, 5, 208, 330, "Select End-Date for the Chart using Calendar", "Wednesday February 26, 1997"},
        {kEntryDateButton, 7, 208, 350, "Please use Calendar to Select the Date", "Wednesday February 26, 1997"},
        {kGraphDateButton, 8, 0, 324, "Select Start-Date for the Graph using Calendar", "Wednesday March  1, 1995"},
    };
    for (const auto& c : cases) {
        AnalyzerWindow& screen = OpenScreen(c.button);
        EXPECT_EQ(ScreenId, c.screenId);
        EXPECT_EQ(DrawCursor, c.cursor);
        const RecordingDeviceContext paint = PaintAll(screen);
        const TextCall* prompt = paint.TextAt(c.promptX, 276);
        ASSERT_NE(prompt, nullptr) << c.screenId;
        EXPECT_EQ(prompt->text, c.prompt);
        EXPECT_EQ(prompt->textColour, palette::DarkBlue);
        EXPECT_EQ(SelectedDateText, c.date);
        Click(screen, 1013);
        ASSERT_EQ(ScreenId, 0);
    }
    EXPECT_EQ(CursorLimit, 209);
    EXPECT_EQ(EntryAnchor, 209);
    EXPECT_EQ(EntryPosition, 208);
}

TEST_F(DateSelectionTest, PaintDrawsTheFixedLayoutThenTheRefresh) {
    AnalyzerWindow& screen = OpenScreen(kChartDateButton);
    const RecordingDeviceContext paint = PaintAll(screen);

    EXPECT_EQ(FramePen(paint, 1, 1, 636, 438), Solid(3, palette::Red));
    EXPECT_EQ(FramePen(paint, 5, 5, 313, 434), Solid(3, palette::Magenta));
    EXPECT_EQ(FramePen(paint, 313, 5, 632, 434), Solid(3, palette::Magenta));
    for (int a = 1; a <= 6; ++a)
        EXPECT_EQ(FramePen(paint, 48 * a + 288, 158, 48 * a + 323, 194), Solid(3, palette::Magenta));

    std::vector<LineCall> grid;
    for (const LineCall& line : paint.Lines())
        if (line.pen == Solid(2, palette::Blue)) grid.push_back(line);
    const Pen pen = Solid(2, palette::Blue);
    const Rgb grey = palette::LightGrey;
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
        EXPECT_EQ(name->text, weekdays[a]);
        EXPECT_EQ(name->textColour, palette::Yellow);
    }
    const TextCall* heading = paint.TextAt(340, 60);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text, "Zorvanta Numbers Drawn on:");
    EXPECT_EQ(heading->textColour, palette::DarkBlue);

    // The refresh comes last, over the layout, and reaches the window itself.
    ExpectRefreshOf(paint, 208);
    EXPECT_EQ(screen.Native()->client->surface.pixel(150, 235), qRgb(255, 0, 0));
    EXPECT_EQ(ChartEndText, "Wednesday February 26, 1997   (209 Draws)");
}

// The same walk over the chart and the graph date screens, from index 208.
TEST_F(DateSelectionTest, ChartAndGraphScreensMoveByTheirButtonsAndMenusAndAlwaysRefresh) {
    const struct {
        int command;
        bool menu;
        int cursor;
    } steps[] = {
        {kOneAhead, false, 208}, {kEightAhead, false, 208}, {401, true, 208},
        {402, true, 208},        {403, true, 208},          {404, true, 208},
        {301, true, 108},        {kEightBack, false, 100},  {kOneBack, false, 99},
        {401, true, 199},        {kEightAhead, false, 207}, {kOneAhead, false, 208},
        {304, true, 0},          {kOneBack, false, 0},      {402, true, 200},
        {303, true, 0},          {kLast, false, 208},       {302, true, 8},
        {kOneBack, false, 7},    {kOneBack, false, 6},      {kOneBack, false, 5},
        {kEightBack, false, 0},  {kFirst, false, 0},        {kEightAhead, false, 8},
        {403, true, 208},
    };
    for (int button : {kChartDateButton, kGraphDateButton}) {
        AnalyzerWindow& screen = OpenScreen(button);
        Click(screen, kLast);
        ASSERT_EQ(DrawCursor, 208);
        for (const auto& step : steps) {
            const RecordingDeviceContext drawn = Record(screen, [&] {
                if (step.menu) {
                    ChooseMenu(screen, step.command);
                } else {
                    Click(screen, step.command);
                }
            });
            ASSERT_EQ(DrawCursor, step.cursor) << "screen " << ScreenId << " command " << step.command;
            ExpectRefreshOf(drawn, step.cursor);
            EXPECT_EQ(SelectedDateText, FormatDrawDate(step.cursor, 1));
        }
        Click(screen, 1013);
    }
}

TEST_F(DateSelectionTest, EntryScreenMovesBetweenTheOldestRowAndTheDrawToBeEntered) {
    const struct {
        int command;
        int presses;
        int position;
    } steps[] = {
        {kOneAhead, 1, 209}, {kOneAhead, 1, 209},   {kOneBack, 1, 208}, {kLast, 1, 208},        {kEightBack, 25, 8},
        {kEightBack, 1, 1},  {kEightBack, 1, 1},    {kOneBack, 1, 1},   {kEightAhead, 25, 201}, {kEightAhead, 1, 209},
        {kOneBack, 7, 202},  {kEightAhead, 1, 209}, {kLast, 1, 208},
    };
    AnalyzerWindow& screen = OpenScreen(kEntryDateButton);
    for (const auto& step : steps) {
        for (int i = 1; i < step.presses; ++i) Click(screen, step.command);
        const RecordingDeviceContext drawn = Record(screen, [&] { Click(screen, step.command); });
        ASSERT_EQ(EntryPosition, step.position) << "command " << step.command;
        ASSERT_EQ(DrawCursor, step.position) << "the shipped rows are the archive indexes";
        ExpectRefreshOf(drawn, step.position);
    }
    EXPECT_EQ(EntryAnchor, 209);
}

TEST_F(DateSelectionTest, EntryScreenAtTheNewDrawShowsSaturdayMarch1997WithZeros) {
    AnalyzerWindow& screen = OpenScreen(kEntryDateButton);
    const RecordingDeviceContext drawn = Record(screen, [&] { Click(screen, kOneAhead); });
    EXPECT_EQ(drawn.TextAt(320, 96)->text, std::string(14, ' ') + "Saturday March  1, 1997" + std::string(14, ' '));
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(drawn.TextAt(48 * c + 294, 168)->text, "  0 ") << "box " << c;
    EXPECT_EQ(FramePen(drawn, 265, 91, 294, 116), Solid(3, palette::Red));
    EXPECT_EQ(SelectedDateText, "Saturday March  1, 1997");
    EXPECT_EQ(ChartEndText, "Saturday March  1, 1997       (210 Draws)");
}

TEST_F(DateSelectionTest, AGrownHistoryMovesTheEndsOfEveryScreen) {
    ASSERT_TRUE(ProgramDrawStore().StoreDraw(kNewDrawRow, DrawRow{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(ProgramDrawStore().TotalDraws, 210);

    AnalyzerWindow& chart = OpenScreen(kChartDateButton);
    EXPECT_EQ(CursorLimit, 210);
    EXPECT_EQ(DrawCursor, 209);
    const RecordingDeviceContext paint = PaintAll(chart);
    EXPECT_EQ(paint.TextAt(342, 168)->text, "  1 ");
    EXPECT_EQ(SelectedDateText, "Saturday March  1, 1997");
    Click(chart, 1013);

    AnalyzerWindow& graph = OpenScreen(kGraphDateButton);
    Click(graph, kLast);
    EXPECT_EQ(DrawCursor, 209);
    Click(graph, 1013);

    AnalyzerWindow& entry = OpenScreen(kEntryDateButton);
    EXPECT_EQ(EntryAnchor, 210);
    EXPECT_EQ(EntryPosition, 208);
    EXPECT_EQ(DrawCursor, 209);
    for (int i = 0; i < 30; ++i) Click(entry, kEightBack);
    EXPECT_EQ(EntryPosition, 1);
    EXPECT_EQ(DrawCursor, 2);
    Click(entry, kEightAhead);
    EXPECT_EQ(DrawCursor, 10);
}

TEST_F(DateSelectionTest, AMonthChangeOnTheWindowLeavesNoOldRedFrame) {
    AnalyzerWindow& screen = OpenScreen(kGraphDateButton);
    Click(screen, kEightAhead);
    ASSERT_EQ(DrawCursor, 8);
    const QImage& surface = screen.Native()->client->surface;
    EXPECT_EQ(surface.pixel(150, 235), qRgb(255, 0, 0));
    Click(screen, kOneAhead);
    Settle();
    EXPECT_EQ(surface.pixel(150, 235), qRgb(192, 192, 192));
    EXPECT_EQ(surface.pixel(270, 91), qRgb(255, 0, 0));
}

TEST_F(DateSelectionTest, TheRefreshCommandDrawsOnlyOnADateSelectionScreen) {
    RecordingDeviceContext recorder;
    main_->SetDrawingRecorder(&recorder);
    CalendarRefreshCommand(*main_, CM_CALENDAR_REFRESH);
    main_->SetDrawingRecorder(nullptr);
    EXPECT_TRUE(recorder.Calls().empty());

    AnalyzerWindow& screen = OpenScreen(kChartDateButton);
    const RecordingDeviceContext drawn = Record(screen, [&] { main_->SendCommand(CM_CALENDAR_REFRESH); });
    ExpectRefreshOf(drawn, 208);
}

// --- Follow-on screens ----------------------------------------------------------

struct FollowOn {
    int button;
    int dateScreen;
    int followOn;
    const char* title;
    int helpItem;
    bool hasGoMenus;
    int promptX;
};

const FollowOn kFollowOns[] = {
    {kChartDateButton, 5, 11, "Frequency Chart", 1131, true, 330},
    {kGraphDateButton, 8, 12, "Trend Graph", 1161, true, 324},
    {kEntryDateButton, 7, 13, "Enter New Data", 1151, false, 350},
};

std::vector<int> GoItems() { return {301, 302, 303, 304, 401, 402, 403, 404}; }

TEST_F(DateSelectionTest, FollowOnScreenOpensOverTheDateScreenAndExitReturnsToTheSameDraw) {
    for (const FollowOn& f : kFollowOns) {
        SCOPED_TRACE(f.title);
        AnalyzerWindow& dateScreen = OpenScreen(f.button);
        Click(dateScreen, kOneBack);
        Click(dateScreen, kOneBack);
        const int cursor = DrawCursor;
        const int position = EntryPosition;

        Click(dateScreen, kViewButton);
        AnalyzerWindow& followOn = Front();
        ASSERT_NE(&followOn, &dateScreen);
        EXPECT_EQ(followOn.Title(), f.title);
        EXPECT_EQ(followOn.ParentScreen(), &dateScreen);
        EXPECT_EQ(ScreenId, f.followOn);
        EXPECT_FALSE(dateScreen.IsMenuItemEnabled(f.helpItem));
        for (int id : GoItems()) {
            if (f.hasGoMenus) {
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
            if (f.hasGoMenus) GoForwardCommand(dateScreen, 404);
        });
        EXPECT_TRUE(ignored.Calls().empty());
        EXPECT_EQ(DrawCursor, cursor);
        EXPECT_EQ(EntryPosition, position);
        EXPECT_EQ(&Front(), &followOn);
        EXPECT_EQ(ScreenId, f.followOn);

        // Painted meanwhile, it keeps its own prompt and its draw.
        const RecordingDeviceContext paint = PaintAll(dateScreen);
        ASSERT_NE(paint.TextAt(f.promptX, 276), nullptr);
        EXPECT_EQ(paint.TextAt(340, 60)->text, "Zorvanta Numbers Drawn on:");
        ExpectRefreshOf(paint, cursor);

        const RecordingDeviceContext back = Record(dateScreen, [&] { Click(followOn, kFollowOnExit); });
        EXPECT_EQ(ScreenId, f.dateScreen);
        EXPECT_EQ(&Front(), &dateScreen);
        EXPECT_EQ(DrawCursor, cursor);
        EXPECT_EQ(EntryPosition, position);
        EXPECT_TRUE(dateScreen.IsMenuItemEnabled(f.helpItem));
        for (int id : GoItems()) {
            if (f.hasGoMenus) {
                EXPECT_TRUE(dateScreen.IsMenuItemEnabled(id)) << id;
            } else {
                EXPECT_FALSE(dateScreen.HasMenuItem(id)) << id;
            }
        }
        // Uncovered, the date screen is painted again with the same draw.
        ExpectRefreshOf(back, cursor);

        // Navigation works again.
        Click(dateScreen, kOneAhead);
        EXPECT_EQ(DrawCursor, cursor + 1);
        Click(dateScreen, 1013);
        ASSERT_EQ(ScreenId, 0);
    }
}

TEST_F(DateSelectionTest, ExitOfAFollowOnScreenIsIgnoredWithoutOne) {
    AnalyzerWindow& dateScreen = OpenScreen(kChartDateButton);
    ExitFollowOnScreenCommand(dateScreen, kFollowOnExit);
    Settle();
    EXPECT_TRUE(dateScreen.Exists());
    EXPECT_EQ(ScreenId, 5);
}

TEST_F(DateSelectionTest, OpeningAFollowOnScreenIsIgnoredOnOtherScreens) {
    AnalyzerWindow& frequency = OpenScreen(1000);
    OpenFollowOnScreenCommand(frequency, kViewButton);
    Settle();
    EXPECT_EQ(&Front(), &frequency);
    EXPECT_EQ(ScreenId, 1);
}

}  // namespace
}  // namespace zt::testing
