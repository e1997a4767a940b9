// The Patterns screen: the bands a click picks a number in, the marks of the
// last 208 draws, the click on a number's row that makes it the indicated
// number, and the redraw that follows it outside the paint cycle.
#include "screens/patterns/patterns_screen.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "analyses/patterns_stores.h"
#include "draw_history/draw_store.h"
#include "platform/recording_device_context.h"
#include "platform/window_native.h"
#include "screen_framework/command_ids.h"
#include "screen_framework/drawing.h"
#include "screen_framework/program_state.h"
#include "screens/conjunction/conjunction_screen.h"
#include "support/test_support.h"
#include "support/two_year_store.h"

namespace zt::testing {
namespace {

using platform::Brush;
using platform::LineCall;
using platform::Pen;
using platform::RecordingDeviceContext;
using platform::RectangleCall;
using platform::TextCall;

constexpr int kPatternsButton = command::OpenScreen(screen::kPatterns);
constexpr int kConjunctionButton = command::OpenScreen(screen::kConjunction);
using command::kExit;

RectangleCall MarkOf(int row, int number, Rgb colour) {
    return {3 * row + 5,
            8 * number + 18,
            3 * row + 6,
            8 * number + 24,
            Pen{PenStyle::Solid, 1, colour},
            Brush{palette::kLightGrey}};
}

std::vector<RectangleCall> RectanglesIn(const RecordingDeviceContext& dc, Rgb colour) {
    std::vector<RectangleCall> found;
    for (const RectangleCall& r : dc.Rectangles())
        if (r.Pen.Colour == colour) found.push_back(r);
    return found;
}

std::string TextAt(const RecordingDeviceContext& dc, int x, int y) {
    const TextCall* call = dc.TextAt(x, y);
    return call == nullptr ? "(nothing)" : call->Text;
}

// --- Bands and texts ------------------------------------------------------

TEST(PatternNumberAt, EightPixelBandsFromY24) {
    const struct {
        int Y, Number;
    } cases[] = {{24, 1}, {31, 1}, {32, 2}, {39, 2}, {200, 23}, {351, 41}, {352, 42}, {359, 42}};
    for (const auto& c : cases) EXPECT_EQ(PatternNumberAt(c.Y), c.Number) << "y " << c.Y;
}

TEST(IndicatedNumberText, AlwaysThreeCharacters) {
    EXPECT_EQ(IndicatedNumberText(7), " 7 ");
    EXPECT_EQ(IndicatedNumberText(1), " 1 ");
    EXPECT_EQ(IndicatedNumberText(10), "10 ");
    EXPECT_EQ(IndicatedNumberText(42), "42 ");
}

// --- The screen -----------------------------------------------------------

class PatternsScreenTest : public ProgramTest {
protected:
    PatternsScreen& Open() {
        auto* screen = dynamic_cast<PatternsScreen*>(&OpenScreen(kPatternsButton));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
};

TEST_F(PatternsScreenTest, PaintDrawsTheFrameAxisAndTextsBeforeTheMarks) {
    Program().TestedNumber = 7;
    PatternsScreen& screen = Open();
    const RecordingDeviceContext dc = PaintAll(screen);

    const Pen framePen{PenStyle::Solid, 3, palette::kViolet};
    const std::vector<LineCall> lines = dc.Lines();
    ASSERT_EQ(lines.size(), 4u + 208);
    const std::vector<LineCall> frame(lines.begin(), lines.begin() + 4);
    EXPECT_EQ(frame, (std::vector<LineCall>{{1, 1, 636, 1, framePen, palette::kLightGrey},
                                            {636, 1, 636, 438, framePen, palette::kLightGrey},
                                            {636, 438, 1, 438, framePen, palette::kLightGrey},
                                            {1, 438, 1, 1, framePen, palette::kLightGrey}}));
    for (int r = 1; r <= 208; ++r)
        EXPECT_EQ(lines[static_cast<std::size_t>(3 + r)],
                  (LineCall{3 * r + 5, 363, 3 * r + 5, 369, Pen{PenStyle::Solid, 1, palette::kDarkRed},
                            palette::kLightGrey}));

    ExpectTextsAt(dc, {
                          {7, 373, "<-Two Years Ago", palette::kDarkBlue},
                          {569, 373, "Present->", palette::kDarkBlue},
                          {260, 373, "Two Year Draws", palette::kBlue},
                          {480, 5, "Indicated Number:", palette::kDarkRed},
                          {604, 5, " 7 ", palette::kYellow},
                      });

    // The calls of the frame, axis and texts all come before the first mark.
    const auto& calls = dc.Calls();
    std::size_t firstMark = calls.size(), lastOther = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (std::holds_alternative<RectangleCall>(calls[i]))
            firstMark = std::min(firstMark, i);
        else
            lastOther = i;
    }
    EXPECT_LT(lastOther, firstMark);
    EXPECT_EQ(dc.Rectangles().size(), 208u * 6);
}

TEST_F(PatternsScreenTest, ClickOnARowBandIndicatesItsNumber) {
    PatternsScreen& screen = Open();
    const struct {
        int Y;
        int Number;  // 0: ignored
    } cases[] = {{23, 0}, {24, 1}, {31, 1}, {32, 2}, {200, 23}, {352, 42}, {359, 42}, {360, 0}, {373, 0}, {5, 0}};
    for (const auto& c : cases) {
        Program().TestedNumber = 10;
        PressAt(screen, 300, c.Y);
        EXPECT_EQ(Program().TestedNumber, c.Number == 0 ? 10 : c.Number) << "y " << c.Y;
        PaintAll(screen);
        EXPECT_EQ(Program().TestedNumber, c.Number == 0 ? 10 : c.Number) << "y " << c.Y << ", after a paint";
    }
}

TEST_F(PatternsScreenTest, XPlaysNoPart) {
    PatternsScreen& screen = Open();
    for (int x : {0, 8, 9, 320, 637}) {
        Program().TestedNumber = 1;
        PressAt(screen, x, 8 * 30 + 20);
        EXPECT_EQ(Program().TestedNumber, 30) << "x " << x;
    }
}

TEST_F(PatternsScreenTest, ClickRedrawsOnlyTheIndicatedNumberAndTheMarks) {
    Program().Draws = FortyTwoInRows3And208();
    PatternsScreen& screen = Open();
    RecordingDeviceContext dc;
    screen.SetDrawingRecorder(&dc);
    PressAt(screen, 100, 8 * 42 + 16);
    screen.SetDrawingRecorder(nullptr);

    EXPECT_EQ(Program().TestedNumber, 42);
    EXPECT_TRUE(dc.Lines().empty()) << "no frame or axis outside the paint";
    ASSERT_EQ(dc.Texts().size(), 1u);
    EXPECT_EQ(dc.Texts()[0], (TextCall{604, 5, "42 ", palette::kYellow, palette::kLightGrey}));
    EXPECT_EQ(RectanglesIn(dc, palette::kYellow),
              (std::vector<RectangleCall>{MarkOf(3, 42, palette::kYellow), MarkOf(208, 42, palette::kYellow)}));
    const std::vector<RectangleCall> purple = RectanglesIn(dc, palette::kPurple);
    EXPECT_EQ(purple.size(), 208u * 6 - 2);
    // Number 1 was indicated before; its mark in row 3 is purple again.
    EXPECT_NE(std::find(purple.begin(), purple.end(), MarkOf(3, 1, palette::kPurple)), purple.end());
}

TEST_F(PatternsScreenTest, HeaderNumberIsAlwaysThreeCharacters) {
    PatternsScreen& screen = Open();
    const struct {
        int Number;
        const char* Text;
    } cases[] = {{7, " 7 "}, {42, "42 "}, {1, " 1 "}, {10, "10 "}};
    for (const auto& c : cases) {
        RecordingDeviceContext dc;
        screen.SetDrawingRecorder(&dc);
        PressAt(screen, 300, 8 * c.Number + 20);
        screen.SetDrawingRecorder(nullptr);
        EXPECT_EQ(TextAt(dc, 604, 5), c.Text);
    }
}

TEST_F(PatternsScreenTest, NumberAbsentFromTheLast208DrawsShowsNoYellowMark) {
    Program().Draws = TwoYearStore(RowWithout42);
    PatternsScreen& screen = Open();
    RecordingDeviceContext dc;
    screen.SetDrawingRecorder(&dc);
    PressAt(screen, 300, 355);
    screen.SetDrawingRecorder(nullptr);
    EXPECT_EQ(TextAt(dc, 604, 5), "42 ");
    EXPECT_TRUE(RectanglesIn(dc, palette::kYellow).empty());
    EXPECT_EQ(RectanglesIn(dc, palette::kPurple).size(), 208u * 6);
}

TEST_F(PatternsScreenTest, MarksReachTheWindowAfterAClickAndAfterAPaint) {
    Program().Draws = FortyTwoInRows3And208();
    PatternsScreen& screen = Open();
    const QImage& surface = screen.Native()->Client->Surface;
    const QRgb yellow = qRgb(255, 255, 0);
    const QRgb purple = qRgb(127, 0, 127);

    PressAt(screen, 300, 8 * 42 + 16);
    for (int y = 8 * 42 + 18; y <= 8 * 42 + 23; ++y) EXPECT_EQ(surface.pixel(629, y), yellow) << "y " << y;
    EXPECT_EQ(surface.pixel(629, 8 * 42 + 24), qRgb(192, 192, 192));
    EXPECT_EQ(surface.pixel(14, 8 * 1 + 20), purple);

    PaintAll(screen);
    EXPECT_EQ(surface.pixel(14, 8 * 42 + 20), yellow);
    EXPECT_EQ(surface.pixel(629, 8 * 42 + 20), yellow);
    EXPECT_EQ(Program().TestedNumber, 42) << "uncovering keeps the indicated number";

    // A paint shows a number chosen elsewhere; the old highlight goes.
    Program().TestedNumber = 1;
    PaintAll(screen);
    EXPECT_EQ(surface.pixel(14, 8 * 42 + 20), purple);
    EXPECT_EQ(surface.pixel(14, 8 * 1 + 20), yellow);
}

TEST_F(PatternsScreenTest, RefreshDoesNothingForAnotherScreen) {
    AnalyzerWindow& conjunction = OpenScreen(kConjunctionButton);
    RecordingDeviceContext dc;
    conjunction.SetDrawingRecorder(&dc);
    SendInternalCommand(command::CM_PATTERN_REFRESH);
    conjunction.SetDrawingRecorder(nullptr);
    EXPECT_TRUE(dc.Calls().empty());
}

TEST_F(PatternsScreenTest, IndicatedNumberStaysTestedForTheScreensOpenedLater) {
    PatternsScreen& screen = Open();
    PressAt(screen, 300, 8 * 30 + 16);
    ASSERT_EQ(Program().TestedNumber, 30);
    Click(screen, kExit);
    EXPECT_EQ(Program().ScreenId, screen::kMainWindowOnly);
    EXPECT_EQ(&Front(), main_);

    AnalyzerWindow& conjunction = OpenScreen(kConjunctionButton);
    const RecordingDeviceContext dc = PaintAll(conjunction);
    EXPECT_EQ(TextAt(dc, 480, 5), "30");
    const TextCall* digit = dc.TextAt(13 * 30 + 50, 376);
    ASSERT_NE(digit, nullptr);
    EXPECT_EQ(digit->Text, "0");
    EXPECT_EQ(digit->TextColour, palette::kYellow);
    Click(conjunction, kExit);

    PatternsScreen& again = Open();
    EXPECT_EQ(TextAt(PaintAll(again), 604, 5), "30 ");
}

}  // namespace
}  // namespace zt::testing
