// The Conjunction Analyzer screen: the drawing of the chart, and the click
// that picks the tested number.
#include "screens/conjunction/conjunction_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/conjunction_stores.h"
#include "analyses/periods.h"
#include "draw_history/draw_store.h"
#include "platform/recording_device_context.h"
#include "screen_framework/command_ids.h"
#include "screen_framework/drawing.h"
#include "screen_framework/program_state.h"
#include "screens/patterns/patterns_screen.h"
#include "support/test_support.h"
#include "support/two_year_store.h"

namespace zt::testing {
namespace {

using platform::LineCall;
using platform::Pen;
using platform::RecordingDeviceContext;
using platform::TextCall;

// The command numbers of the main window's buttons, built from the screen ids at compile time.
constexpr int kConjunctionButton = command::OpenScreen(screen::kConjunction);
constexpr int kPatternsButton = command::OpenScreen(screen::kPatterns);
using command::kExit;

// The tests sort the recorded lines by pen, so the three pens must stay different from one another
// and equal to those the screen draws with.
const Pen kBarPen{PenStyle::Solid, 3, palette::kDarkBlue};
const Pen kGuidePen{PenStyle::Dotted, 1, palette::kMagenta};
const Pen kTickPen{PenStyle::Solid, 1, palette::kPurple};

// The text left visible at (x, y) and its colour, or "(nothing)" and black.
std::string TextAt(const RecordingDeviceContext& dc, int x, int y) {
    const TextCall* call = dc.TextAt(x, y);
    return call == nullptr ? "(nothing)" : call->Text;
}
Rgb ColourAt(const RecordingDeviceContext& dc, int x, int y) {
    const TextCall* call = dc.TextAt(x, y);
    // No test here expects black, so a missing text also fails its colour check.
    return call == nullptr ? palette::kBlack : call->TextColour;
}

// Keeps the guide lines in the order they were drawn. An empty result means that no bar rises
// above the base.
std::vector<LineCall> DottedLines(const RecordingDeviceContext& dc) {
    std::vector<LineCall> dotted;
    for (const LineCall& line : dc.Lines())
        if (line.Pen.Style == PenStyle::Dotted) dotted.push_back(line);
    return dotted;
}

// --- Drawing --------------------------------------------------------------

class ConjunctionScreenTest : public ProgramTest {
protected:
    ConjunctionScreen& Open() {
        // OpenScreen returns the window by its base type. The cast proves that the button opened
        // the right kind of screen and gives the tests its own type.
        auto* screen = dynamic_cast<ConjunctionScreen*>(&OpenScreen(kConjunctionButton));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
};

TEST_F(ConjunctionScreenTest, NumberNeverDrawnShowsTheOneCountAxisAndStubs) {
    Program().Draws = TwoYearStore(RowWithout42);
    Program().TestedNumber = 42;
    ConjunctionScreen& screen = Open();
    const RecordingDeviceContext dc = PaintAll(screen);

    // Read through the pointer, since the text and the colour of the same call are both checked.
    const TextCall* times = dc.TextAt(590, 5);
    ASSERT_NE(times, nullptr);
    EXPECT_EQ(times->Text, "Times");
    EXPECT_EQ(times->TextColour, palette::kPurple);
    EXPECT_EQ(TextAt(dc, 558, 5), "  0");
    EXPECT_EQ(ColourAt(dc, 558, 5), palette::kYellow);
    EXPECT_EQ(TextAt(dc, 480, 5), "42");

    // The label of the single count. It is drawn 8 pixels above its tick, at 38 - 8 = 30, just as
    // the base label stands at 356 - 8 = 348.
    EXPECT_EQ(TextAt(dc, 8, 30), "  1");
    EXPECT_EQ(ColourAt(dc, 8, 30), palette::kPurple);
    EXPECT_EQ(TextAt(dc, 8, 348), "  0");

    std::vector<LineCall> ticks, bars;
    for (const LineCall& line : dc.Lines()) {
        if (line.Pen == kTickPen) ticks.push_back(line);
        if (line.Pen == kBarPen) bars.push_back(line);
    }
    // One tick at y 355 - 317 = 38, running from x 36 to the vertical axis at x 40.
    EXPECT_EQ(ticks, (std::vector<LineCall>{{36, 38, 40, 38, kTickPen, palette::kLightGrey}}));
    ASSERT_EQ(bars.size(), 41u);
    // A number without draws still gets a line one pixel high, so its column can be seen above the
    // axis.
    for (const LineCall& bar : bars) {
        EXPECT_EQ(bar.Y1, 355);
        EXPECT_EQ(bar.Y2, 356);
    }
    EXPECT_TRUE(DottedLines(dc).empty());
}

TEST_F(ConjunctionScreenTest, PaintDrawsFrameAxesHeaderAndNumberRow) {
    Program().TestedNumber = 7;
    ConjunctionScreen& screen = Open();
    const RecordingDeviceContext dc = PaintAll(screen);

    ASSERT_FALSE(dc.Rectangles().empty());
    // The frame is a filled rectangle and would cover what lies under it, so it has to come before
    // the contents of the window.
    const platform::RectangleCall frame = dc.Rectangles().front();
    EXPECT_EQ(frame, (platform::RectangleCall{1, 1, 637, 439, Pen{PenStyle::Solid, 3, palette::kRed},
                                              platform::Brush{palette::kLightGrey}}));
    const std::vector<LineCall> lines = dc.Lines();
    ASSERT_GE(lines.size(), 2u);
    const Pen axisPen{PenStyle::Solid, 3, palette::kDarkGreen};
    // The axes are the first two lines. Bars and guides come after them and are drawn on top.
    EXPECT_EQ(lines[0], (LineCall{38, 357, 630, 357, axisPen, palette::kLightGrey}));
    EXPECT_EQ(lines[1], (LineCall{40, 5, 40, 356, axisPen, palette::kLightGrey}));

    // The number row stacks its digits, tens at y 363 and units at y 376, with a blank for the
    // tens of 1 to 9. The x is 13 * n + 50, so 7 is at 141 and 42 at 596. The tested number alone
    // is yellow.
    ExpectTextsAt(dc, {
                          {230, 5, "Past 2 Years - 208 Draws", palette::kDarkRed},
                          {420, 5, "Number:", palette::kPurple},
                          {510, 5, "Drawn:", palette::kPurple},
                          {480, 5, " 7", palette::kYellow},
                          {141, 363, " ", palette::kYellow},
                          {141, 376, "7", palette::kYellow},
                          {63, 363, " ", palette::kDarkRed},
                          {63, 376, "1", palette::kDarkRed},
                          {180, 363, "1", palette::kDarkRed},
                          {180, 376, "0", palette::kDarkRed},
                          {596, 363, "4", palette::kDarkRed},
                          {596, 376, "2", palette::kDarkRed},
                      });
    for (const TextCall& text : dc.Texts()) EXPECT_EQ(text.Background, palette::kLightGrey) << text.Text;
}

TEST_F(ConjunctionScreenTest, PeriodButtonsChangeTheCaptionAndKeepTheTestedNumber) {
    Program().TestedNumber = 9;
    ConjunctionScreen& screen = Open();
    // Two draws a week make 12 draws in six weeks and 104 in a year. The two-year period comes
    // last because the screen opens on it: only after another period does its button have
    // something to change.
    const struct {
        int Button;
        const char* Caption;
    } cases[] = {
        {command::PeriodButton(5), "Past 6 Weeks - 12 Draws"},  {command::PeriodButton(4), "Past 3 Months - 26 Draws"},
        {command::PeriodButton(3), "Past 6 Months - 52 Draws"}, {command::PeriodButton(2), "Past Year - 104 Draws"},
        {command::PeriodButton(1), "Past 2 Years - 208 Draws"},
    };
    for (const auto& c : cases) {
        Click(screen, c.Button);
        const RecordingDeviceContext dc = PaintAll(screen);
        EXPECT_EQ(TextAt(dc, 230, 5), c.Caption);
        EXPECT_EQ(Program().TestedNumber, 9);
        EXPECT_EQ(TextAt(dc, 480, 5), " 9");
    }
}

TEST_F(ConjunctionScreenTest, DrawnNumbersGetDottedGuidesThatLowerNumbersCover) {
    Program().Draws = FortyTwoWithOneToFive(20);
    Program().TestedNumber = 42;
    ConjunctionScreen& screen = Open();
    const RecordingDeviceContext dc = PaintAll(screen);

    // Bars and guides are gathered in one list, so that their order relative to each other can be
    // checked as well.
    std::vector<LineCall> bars;
    for (const LineCall& line : dc.Lines())
        if (line.Pen == kBarPen || line.Pen == kGuidePen) bars.push_back(line);
    // 36 stubs for 41..6, then a bar and its guide for each of 5..1.
    ASSERT_EQ(bars.size(), 46u);
    for (std::size_t i = 0; i < 36; ++i) {
        // The bars run from 41 downwards, so entry 0 is at x 587 and entry 35, number 6, at x 132.
        // The cast keeps the subtraction in signed numbers.
        const int x = 13 * (41 - static_cast<int>(i)) + 54;
        EXPECT_EQ(bars[i], (LineCall{x, 355, x, 356, kBarPen, palette::kLightGrey}));
    }
    for (int n = 5; n >= 1; --n) {
        // Numbers 5 to 1 take two entries apiece after the 36 stubs: 5 has entries 36 and 37, and
        // 1 has 44 and 45.
        const std::size_t at = 36 + 2 * static_cast<std::size_t>(5 - n);
        const int x = 13 * n + 54;
        EXPECT_EQ(bars[at], (LineCall{x, 355, x, 55, kBarPen, palette::kLightGrey})) << n;
        // The guide runs from the axis to its own bar and so crosses the columns of the lower
        // numbers. Their bars are drawn later and lie over it.
        EXPECT_EQ(bars[at + 1], (LineCall{44, 55, x, 55, kGuidePen, palette::kLightGrey})) << n;
    }
}

TEST_F(ConjunctionScreenTest, TimeOnlyForOneDraw) {
    Program().TestedNumber = 42;
    // Zero takes the plural like 2 and 12. The count is padded to three places, so the word keeps
    // its x whatever the count.
    const struct {
        int Draws;
        const char* Drawn;
        const char* Word;
    } cases[] = {{0, "  0", "Times"}, {1, "  1", "Time"}, {2, "  2", "Times"}, {12, " 12", "Times"}};
    for (const auto& c : cases) {
        Program().Draws = FortyTwoWithOneToFive(c.Draws);
        ConjunctionScreen& screen = Open();
        const RecordingDeviceContext dc = PaintAll(screen);
        EXPECT_EQ(TextAt(dc, 558, 5), c.Drawn);
        EXPECT_EQ(TextAt(dc, 590, 5), c.Word) << c.Draws << " draws";
        // Closes the screen, so the next round opens a new one over the next store.
        Click(screen, kExit);
    }
}

TEST_F(ConjunctionScreenTest, EqualCountsDrawStubsAndNoGuides) {
    // The other 41 numbers have five draws apiece, five of them beside 42 in a row, which makes 41
    // * 5 / 5 = 41 draws.
    Program().Draws = EveryOtherNumberFiveTimesWith42(0);
    Program().TestedNumber = 42;
    ConjunctionScreen& screen = Open();
    const RecordingDeviceContext dc = PaintAll(screen);
    EXPECT_TRUE(DottedLines(dc).empty());
    // The base label is the minimum, not zero. With equal counts of 5, the base of the chart
    // stands for 5.
    EXPECT_EQ(TextAt(dc, 8, 348), "  5");
    EXPECT_EQ(TextAt(dc, 558, 5), " 41");
}

// --- The click that picks the tested number -------------------------------

TEST_F(ConjunctionScreenTest, ClickInsideTheChartPicksTheNumberOfItsColumn) {
    ConjunctionScreen& screen = Open();
    // Column n covers the 13 pixels from 13 * n + 47 to 13 * n + 59: number 1 has 60 to 72, and 42
    // has 593 to 605. Accepted heights run from 31 to 392, which takes in the row of numbers below
    // the axis.
    const struct {
        int X, Y;
        int Number;  // 0: rejected
    } cases[] = {
        {59, 200, 0},  {60, 200, 1}, {72, 200, 1},  {73, 200, 2},   {593, 200, 42}, {605, 200, 42},
        {606, 200, 0}, {300, 30, 0}, {300, 31, 19}, {300, 392, 19}, {300, 393, 0},  {330, 370, 21},
    };
    for (const auto& c : cases) {
        // No accepted case gives 10, so a 10 left afterwards means that the click was refused.
        Program().TestedNumber = 10;
        PressAt(screen, c.X, c.Y);
        EXPECT_EQ(Program().TestedNumber, c.Number == 0 ? 10 : c.Number) << c.X << ", " << c.Y;
    }
}

TEST_F(ConjunctionScreenTest, AcceptedClickRepaintsWithTheNewNumber) {
    ConjunctionScreen& screen = Open();
    RecordingDeviceContext dc;
    // The recorder catches just what the press itself draws. It is taken off again before the test
    // ends, since the screen outlives this local object.
    screen.SetDrawingRecorder(&dc);
    PressAt(screen, 330, 200);
    screen.SetDrawingRecorder(nullptr);
    EXPECT_EQ(TextAt(dc, 480, 5), "21");
    // Both digits of 21 turn yellow. Their x is 13 * 21 + 50 = 323.
    EXPECT_EQ(ColourAt(dc, 323, 363), palette::kYellow);
    EXPECT_EQ(ColourAt(dc, 323, 376), palette::kYellow);
}

TEST_F(ConjunctionScreenTest, APaintShowsTheTestedNumberAndChangesNothing) {
    ConjunctionScreen& screen = Open();
    PressAt(screen, 330, 200);
    ASSERT_EQ(Program().TestedNumber, 21);
    // The number is changed without a click. If a paint applied the last press again, 21 would
    // come back in place of 5 or 42.
    for (int other : {5, 42}) {
        Program().TestedNumber = static_cast<std::int16_t>(other);
        const RecordingDeviceContext dc = PaintAll(screen);
        EXPECT_EQ(Program().TestedNumber, other);
        EXPECT_EQ(TextAt(dc, 480, 5), FormatInt(other, 2));
    }
}

TEST_F(ConjunctionScreenTest, RejectedClickChangesNothingAndRepaintsNothing) {
    ConjunctionScreen& screen = Open();
    PressAt(screen, 330, 200);
    ASSERT_EQ(Program().TestedNumber, 21);

    RecordingDeviceContext dc;
    screen.SetDrawingRecorder(&dc);
    // x 20 lies left of the first column. No recorded call at all means that the refused press did
    // not even start a repaint.
    PressAt(screen, 20, 200);
    screen.SetDrawingRecorder(nullptr);
    EXPECT_TRUE(dc.Calls().empty());
    EXPECT_EQ(Program().TestedNumber, 21);

    // A later paint must take the number from the program's state, and must bring back neither the
    // refused press nor the earlier 21.
    Program().TestedNumber = 5;
    const RecordingDeviceContext later = PaintAll(screen);
    EXPECT_EQ(Program().TestedNumber, 5);
    EXPECT_EQ(TextAt(later, 480, 5), " 5");
}

TEST_F(ConjunctionScreenTest, ClickedNumberStaysTestedAfterExitOnTheNextOpeningAndThePatterns) {
    ConjunctionScreen& first = Open();
    // Changes the period as well as the number, to show below that the number outlives the screen
    // and the period does not: the second opening is back at two years.
    Click(first, command::PeriodButton(kSixWeeks));
    PressAt(first, 330, 200);
    Click(first, kExit);
    EXPECT_EQ(Program().ScreenId, screen::kMainWindowOnly);
    EXPECT_EQ(&Front(), main_);
    EXPECT_EQ(Program().TestedNumber, 21);

    ConjunctionScreen& second = Open();
    const RecordingDeviceContext dc = PaintAll(second);
    EXPECT_EQ(TextAt(dc, 480, 5), "21");
    EXPECT_EQ(TextAt(dc, 230, 5), "Past 2 Years - 208 Draws");
    Click(second, kExit);

    // The patterns screen reads the same number from the program's state, so a click in one screen
    // sets the subject of the other.
    AnalyzerWindow& patterns = OpenScreen(kPatternsButton);
    const RecordingDeviceContext patternsDc = PaintAll(patterns);
    EXPECT_EQ(TextAt(patternsDc, 604, 5), "21 ");
}

}  // namespace
}  // namespace zt::testing
