// The Conjunction Analyzer: counting the draws shared with the tested number,
// the chart derived from the counts, its drawing, and the click that picks the
// tested number.
#include "analyses/conjunction_screen.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "draw_history/draw_store.h"
#include "platform/recording_device_context.h"
#include "shell/drawing.h"
#include "shell/screen_framework.h"
#include "shell/selection_commands.h"
#include "support/test_support.h"
#include "support/two_year_store.h"

namespace zt::testing {
namespace {

using platform::LineCall;
using platform::Pen;
using platform::RecordingDeviceContext;
using platform::TextCall;

constexpr int kConjunctionButton = 1002;
constexpr int kPatternsButton = 1005;
constexpr int kExit = 1013;

const Pen kBarPen{PenStyle::Solid, 3, palette::DarkBlue};
const Pen kGuidePen{PenStyle::Dotted, 1, palette::Magenta};
const Pen kTickPen{PenStyle::Solid, 1, palette::Purple};

// Rows without 42, with the given rows replaced.
DrawStore StoreWith(const std::map<int, DrawRow>& rows) {
    DrawStore store = TwoYearStore(RowWithout42);
    for (const auto& [r, row] : rows) store.TwoYearTable[static_cast<std::size_t>(r)] = row;
    return store;
}

// `times` draws of 42 with 1 to 5 in the newest rows; no other row holds 42.
DrawStore FortyTwoWithOneToFive(int times) {
    std::map<int, DrawRow> rows;
    for (int i = 0; i < times; ++i) rows[kRingSlots - i] = DrawRow{1, 2, 3, 4, 42, 5};
    return StoreWith(rows);
}

// 41 draws of 42, each with five consecutive numbers of 1..41 (wrapping), so
// that every other number is drawn with 42 exactly five times; then `extra`
// draws of 42 with 1 to 5.
DrawStore EveryOtherNumberFiveTimesWith42(int extra) {
    std::map<int, DrawRow> rows;
    for (int k = 0; k < 41; ++k) {
        DrawRow row{42, 0, 0, 0, 0, 0};
        for (int j = 0; j < 5; ++j) row[static_cast<std::size_t>(j + 1)] = static_cast<std::uint8_t>((k + j) % 41 + 1);
        rows[10 + k] = row;
    }
    for (int i = 0; i < extra; ++i) rows[100 + i] = DrawRow{42, 1, 2, 3, 4, 5};
    return StoreWith(rows);
}

// The text left visible at (x, y) and its colour, or "(nothing)" and black.
std::string TextAt(const RecordingDeviceContext& dc, int x, int y) {
    const TextCall* call = dc.TextAt(x, y);
    return call == nullptr ? "(nothing)" : call->text;
}
Rgb ColourAt(const RecordingDeviceContext& dc, int x, int y) {
    const TextCall* call = dc.TextAt(x, y);
    return call == nullptr ? palette::Black : call->textColour;
}

bool AllBarsAreStubs(const ConjunctionAnalysis& a) {
    for (const ConjunctionBar& bar : a.bars)
        if (bar.top != 356 || bar.guideLine) return false;
    return true;
}

std::vector<LineCall> DottedLines(const RecordingDeviceContext& dc) {
    std::vector<LineCall> dotted;
    for (const LineCall& line : dc.Lines())
        if (line.pen.style == PenStyle::Dotted) dotted.push_back(line);
    return dotted;
}

// --- Counting and the chart -----------------------------------------------

TEST(AnalyzeConjunction, NumberNotDrawnInThePeriodGivesTheOneCountChartOfStubs) {
    const struct {
        const char* name;
        std::map<int, DrawRow> rows;
        int period;
    } cases[] = {
        {"never drawn", {}, 1},
        {"drawn only before the year", {{104, DrawRow{42, 1, 2, 3, 4, 5}}}, 2},
        {"drawn only in the new-draw row", {{kNewDrawRow, DrawRow{42, 1, 2, 3, 4, 5}}}, 1},
        {"the period without rows", {{208, DrawRow{42, 1, 2, 3, 4, 5}}}, 6},
    };
    for (const auto& c : cases) {
        DrawStore store = StoreWith(c.rows);
        const ConjunctionAnalysis a = AnalyzeConjunction(store, 42, c.period);
        EXPECT_EQ(a.drawnCount, 0) << c.name;
        EXPECT_EQ(a.timesWord, "Times") << c.name;
        EXPECT_EQ(a.maximum, 1) << c.name;
        EXPECT_EQ(a.minimum, 0) << c.name;
        EXPECT_EQ(a.scale, 317) << c.name;
        EXPECT_EQ(a.labelStep, 1) << c.name;
        EXPECT_EQ(a.labels, (std::vector<ConjunctionAxisLabel>{{317, 1}})) << c.name;
        EXPECT_EQ(a.bars.size(), 41u) << c.name;
        EXPECT_TRUE(AllBarsAreStubs(a)) << c.name;
    }
}

TEST(AnalyzeConjunction, CountsTheRowsOfThePeriodHoldingTheTestedNumber) {
    DrawStore store = StoreWith({
        {104, DrawRow{42, 1, 2, 3, 4, 5}},
        {105, DrawRow{1, 42, 2, 3, 4, 6}},
        {197, DrawRow{1, 2, 3, 4, 7, 42}},
        {208, DrawRow{8, 4, 3, 2, 1, 42}},
        {kNewDrawRow, DrawRow{42, 9, 10, 11, 12, 13}},
    });
    const struct {
        int period;
        int drawn;
        std::map<int, int> counts;  // every number not listed: 0
    } cases[] = {
        {1, 4, {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}},
        {2, 3, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {6, 1}, {7, 1}, {8, 1}}},
        {4, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {7, 1}, {8, 1}}},
        {5, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {7, 1}, {8, 1}}},
    };
    for (const auto& c : cases) {
        const ConjunctionAnalysis a = AnalyzeConjunction(store, 42, c.period);
        EXPECT_EQ(a.drawnCount, c.drawn) << "period " << c.period;
        for (int n = 1; n <= 42; ++n) {
            const auto listed = c.counts.find(n);
            const int expected = listed == c.counts.end() ? 0 : listed->second;
            EXPECT_EQ(a.counts[static_cast<std::size_t>(n)], expected) << "period " << c.period << ", number " << n;
            EXPECT_EQ(store.NumberCounts[static_cast<std::size_t>(n)], expected)
                << "period " << c.period << ", number " << n;
        }
    }
}

TEST(AnalyzeConjunction, TimeOnlyForOneDraw) {
    const struct {
        int draws;
        const char* word;
    } cases[] = {{0, "Times"}, {1, "Time"}, {2, "Times"}, {12, "Times"}};
    for (const auto& c : cases) {
        DrawStore store = FortyTwoWithOneToFive(c.draws);
        const ConjunctionAnalysis a = AnalyzeConjunction(store, 42, 1);
        EXPECT_EQ(a.drawnCount, c.draws);
        EXPECT_EQ(a.timesWord, c.word) << c.draws << " draws";
    }
}

TEST(AnalyzeConjunction, ScaleAndLabelsFollowTheRangeOfTheOtherCounts) {
    std::vector<ConjunctionAxisLabel> everySeventeenth;
    for (int v = 17; v < 340; v += 17) everySeventeenth.push_back({v, v});
    const struct {
        const char* name;
        DrawStore store;
        int maximum, minimum, scale, labelStep;
        std::vector<ConjunctionAxisLabel> labels;
        int topOfOneToFive;
    } cases[] = {
        {"counts 0 and 20",
         FortyTwoWithOneToFive(20),
         20,
         0,
         15,
         2,
         {{30, 2},
          {60, 4},
          {90, 6},
          {120, 8},
          {150, 10},
          {180, 12},
          {210, 14},
          {240, 16},
          {270, 18},
          {300, 20},
          {330, 22}},
         55},
        {"counts 0 and 208", FortyTwoWithOneToFive(208), 208, 0, 1, 17, everySeventeenth, 147},
        {"counts 5 and 8", EveryOtherNumberFiveTimesWith42(3), 8, 5, 105, 1, {{105, 6}, {210, 7}, {315, 8}}, 40},
    };
    for (auto c : cases) {
        const ConjunctionAnalysis a = AnalyzeConjunction(c.store, 42, 1);
        EXPECT_EQ(a.maximum, c.maximum) << c.name;
        EXPECT_EQ(a.minimum, c.minimum) << c.name;
        EXPECT_EQ(a.scale, c.scale) << c.name;
        EXPECT_EQ(a.labelStep, c.labelStep) << c.name;
        EXPECT_EQ(a.labels, c.labels) << c.name;
        ASSERT_EQ(a.bars.size(), 41u);
        for (const ConjunctionBar& bar : a.bars) {
            const bool drawnMore = bar.number <= 5;
            EXPECT_EQ(bar.top, drawnMore ? c.topOfOneToFive : 356) << c.name << ", number " << bar.number;
            EXPECT_EQ(bar.guideLine, drawnMore) << c.name << ", number " << bar.number;
        }
    }
}

TEST(AnalyzeConjunction, BarsRunFrom42DownTo1WithoutTheTestedNumber) {
    DrawStore store = TwoYearStore(RowWithout42);
    const ConjunctionAnalysis a = AnalyzeConjunction(store, 17, 1);
    ASSERT_EQ(a.bars.size(), 41u);
    int expected = 42;
    for (const ConjunctionBar& bar : a.bars) {
        if (expected == 17) --expected;
        EXPECT_EQ(bar.number, expected);
        EXPECT_EQ(bar.x, 13 * expected + 54);
        --expected;
    }
    EXPECT_EQ(a.counts[17], 0) << "the tested number's own counter is cleared";
    EXPECT_GT(a.drawnCount, 0);
}

TEST(AnalyzeConjunction, EqualOtherCountsSpanOneCountWithEveryBarAtTheBase) {
    DrawStore store = EveryOtherNumberFiveTimesWith42(0);
    const ConjunctionAnalysis a = AnalyzeConjunction(store, 42, 1);
    EXPECT_EQ(a.drawnCount, 41);
    EXPECT_EQ(a.maximum, 5);
    EXPECT_EQ(a.minimum, 5);
    EXPECT_EQ(a.scale, 317);
    EXPECT_EQ(a.labels, (std::vector<ConjunctionAxisLabel>{{317, 6}}));
    EXPECT_TRUE(AllBarsAreStubs(a));
}

// --- Drawing --------------------------------------------------------------

class ConjunctionScreenTest : public ProgramTest {
protected:
    ConjunctionScreen& Open() {
        auto* screen = dynamic_cast<ConjunctionScreen*>(&OpenScreen(kConjunctionButton));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
};

TEST_F(ConjunctionScreenTest, NumberNeverDrawnShowsTheOneCountAxisAndStubs) {
    ProgramDrawStore() = TwoYearStore(RowWithout42);
    TestedNumber = 42;
    ConjunctionScreen& screen = Open();
    const RecordingDeviceContext dc = PaintAll(screen);

    const TextCall* times = dc.TextAt(590, 5);
    ASSERT_NE(times, nullptr);
    EXPECT_EQ(times->text, "Times");
    EXPECT_EQ(times->textColour, palette::Purple);
    EXPECT_EQ(TextAt(dc, 558, 5), "  0");
    EXPECT_EQ(ColourAt(dc, 558, 5), palette::Yellow);
    EXPECT_EQ(TextAt(dc, 480, 5), "42");

    EXPECT_EQ(TextAt(dc, 8, 30), "  1");
    EXPECT_EQ(ColourAt(dc, 8, 30), palette::Purple);
    EXPECT_EQ(TextAt(dc, 8, 348), "  0");

    std::vector<LineCall> ticks, bars;
    for (const LineCall& line : dc.Lines()) {
        if (line.pen == kTickPen) ticks.push_back(line);
        if (line.pen == kBarPen) bars.push_back(line);
    }
    EXPECT_EQ(ticks, (std::vector<LineCall>{{36, 38, 40, 38, kTickPen, palette::LightGrey}}));
    ASSERT_EQ(bars.size(), 41u);
    for (const LineCall& bar : bars) {
        EXPECT_EQ(bar.y1, 355);
        EXPECT_EQ(bar.y2, 356);
    }
    EXPECT_TRUE(DottedLines(dc).empty());
}

TEST_F(ConjunctionScreenTest, PaintDrawsFrameAxesHeaderAndNumberRow) {
    TestedNumber = 7;
    ConjunctionScreen& screen = Open();
    const RecordingDeviceContext dc = PaintAll(screen);

    ASSERT_FALSE(dc.Rectangles().empty());
    const platform::RectangleCall frame = dc.Rectangles().front();
    EXPECT_EQ(frame, (platform::RectangleCall{1, 1, 637, 439, Pen{PenStyle::Solid, 3, palette::Red},
                                              platform::Brush{palette::LightGrey}}));
    const std::vector<LineCall> lines = dc.Lines();
    ASSERT_GE(lines.size(), 2u);
    const Pen axisPen{PenStyle::Solid, 3, palette::DarkGreen};
    EXPECT_EQ(lines[0], (LineCall{38, 357, 630, 357, axisPen, palette::LightGrey}));
    EXPECT_EQ(lines[1], (LineCall{40, 5, 40, 356, axisPen, palette::LightGrey}));

    ExpectTextsAt(dc, {
                          {230, 5, "Past 2 Years - 208 Draws", palette::DarkRed},
                          {420, 5, "Number:", palette::Purple},
                          {510, 5, "Drawn:", palette::Purple},
                          {480, 5, " 7", palette::Yellow},
                          {141, 363, " ", palette::Yellow},
                          {141, 376, "7", palette::Yellow},
                          {63, 363, " ", palette::DarkRed},
                          {63, 376, "1", palette::DarkRed},
                          {180, 363, "1", palette::DarkRed},
                          {180, 376, "0", palette::DarkRed},
                          {596, 363, "4", palette::DarkRed},
                          {596, 376, "2", palette::DarkRed},
                      });
    for (const TextCall& text : dc.Texts()) EXPECT_EQ(text.background, palette::LightGrey) << text.text;
}

TEST_F(ConjunctionScreenTest, PeriodButtonsChangeTheCaptionAndKeepTheTestedNumber) {
    TestedNumber = 9;
    ConjunctionScreen& screen = Open();
    const struct {
        int button;
        const char* caption;
    } cases[] = {
        {721, "Past 6 Weeks - 12 Draws"}, {720, "Past 3 Months - 26 Draws"}, {719, "Past 6 Months - 52 Draws"},
        {718, "Past Year - 104 Draws"},   {717, "Past 2 Years - 208 Draws"},
    };
    for (const auto& c : cases) {
        Click(screen, c.button);
        const RecordingDeviceContext dc = PaintAll(screen);
        EXPECT_EQ(TextAt(dc, 230, 5), c.caption);
        EXPECT_EQ(TestedNumber, 9);
        EXPECT_EQ(TextAt(dc, 480, 5), " 9");
    }
}

TEST_F(ConjunctionScreenTest, DrawnNumbersGetDottedGuidesThatLowerNumbersCover) {
    ProgramDrawStore() = FortyTwoWithOneToFive(20);
    TestedNumber = 42;
    ConjunctionScreen& screen = Open();
    const RecordingDeviceContext dc = PaintAll(screen);

    std::vector<LineCall> bars;
    for (const LineCall& line : dc.Lines())
        if (line.pen == kBarPen || line.pen == kGuidePen) bars.push_back(line);
    // 36 stubs for 41..6, then a bar and its guide for each of 5..1.
    ASSERT_EQ(bars.size(), 46u);
    for (std::size_t i = 0; i < 36; ++i) {
        const int x = 13 * (41 - static_cast<int>(i)) + 54;
        EXPECT_EQ(bars[i], (LineCall{x, 355, x, 356, kBarPen, palette::LightGrey}));
    }
    for (int n = 5; n >= 1; --n) {
        const std::size_t at = 36 + 2 * static_cast<std::size_t>(5 - n);
        const int x = 13 * n + 54;
        EXPECT_EQ(bars[at], (LineCall{x, 355, x, 55, kBarPen, palette::LightGrey})) << n;
        EXPECT_EQ(bars[at + 1], (LineCall{44, 55, x, 55, kGuidePen, palette::LightGrey})) << n;
    }
}

TEST_F(ConjunctionScreenTest, EqualCountsDrawStubsAndNoGuides) {
    ProgramDrawStore() = EveryOtherNumberFiveTimesWith42(0);
    TestedNumber = 42;
    ConjunctionScreen& screen = Open();
    const RecordingDeviceContext dc = PaintAll(screen);
    EXPECT_TRUE(DottedLines(dc).empty());
    EXPECT_EQ(TextAt(dc, 8, 348), "  5");
    EXPECT_EQ(TextAt(dc, 558, 5), " 41");
}

// --- The click that picks the tested number -------------------------------

TEST_F(ConjunctionScreenTest, ClickInsideTheChartPicksTheNumberOfItsColumn) {
    ConjunctionScreen& screen = Open();
    const struct {
        int x, y;
        int number;  // 0: rejected
    } cases[] = {
        {59, 200, 0},  {60, 200, 1}, {72, 200, 1},  {73, 200, 2},   {593, 200, 42}, {605, 200, 42},
        {606, 200, 0}, {300, 30, 0}, {300, 31, 19}, {300, 392, 19}, {300, 393, 0},  {330, 370, 21},
    };
    for (const auto& c : cases) {
        TestedNumber = 10;
        screen.PendingClickX = 1000;
        PressAt(screen, c.x, c.y);
        EXPECT_EQ(screen.PendingClickX, c.number == 0 ? 1000 : c.x) << c.x << ", " << c.y;
        EXPECT_EQ(TestedNumber, c.number == 0 ? 10 : c.number) << c.x << ", " << c.y;
    }
}

TEST_F(ConjunctionScreenTest, AcceptedClickRepaintsWithTheNewNumber) {
    ConjunctionScreen& screen = Open();
    RecordingDeviceContext dc;
    screen.SetDrawingRecorder(&dc);
    PressAt(screen, 330, 200);
    screen.SetDrawingRecorder(nullptr);
    EXPECT_EQ(TextAt(dc, 480, 5), "21");
    EXPECT_EQ(ColourAt(dc, 323, 363), palette::Yellow);
    EXPECT_EQ(ColourAt(dc, 323, 376), palette::Yellow);
}

TEST_F(ConjunctionScreenTest, PendingClickIsAppliedAgainAtEveryPaint) {
    ConjunctionScreen& screen = Open();
    PressAt(screen, 330, 200);
    ASSERT_EQ(TestedNumber, 21);
    for (int other : {5, 42}) {
        TestedNumber = static_cast<std::int16_t>(other);
        const RecordingDeviceContext dc = PaintAll(screen);
        EXPECT_EQ(TestedNumber, 21);
        EXPECT_EQ(screen.PendingClickX, 330);
        EXPECT_EQ(TextAt(dc, 480, 5), "21");
    }
}

TEST_F(ConjunctionScreenTest, RejectedClickClearsThePendingClickWithoutRepainting) {
    ConjunctionScreen& screen = Open();
    PressAt(screen, 330, 200);
    ASSERT_EQ(TestedNumber, 21);

    RecordingDeviceContext dc;
    screen.SetDrawingRecorder(&dc);
    PressAt(screen, 20, 200);
    screen.SetDrawingRecorder(nullptr);
    EXPECT_TRUE(dc.Calls().empty());
    EXPECT_EQ(screen.PendingClickX, 1000);

    TestedNumber = 5;
    const RecordingDeviceContext later = PaintAll(screen);
    EXPECT_EQ(TestedNumber, 5);
    EXPECT_EQ(TextAt(later, 480, 5), " 5");
}

TEST_F(ConjunctionScreenTest, ClickedNumberStaysTestedAfterExitAndTheNextOpeningStartsWithoutAClick) {
    ConjunctionScreen& first = Open();
    Click(first, 721);
    PressAt(first, 330, 200);
    Click(first, kExit);
    EXPECT_EQ(ScreenId, 0);
    EXPECT_EQ(&Front(), main_);
    EXPECT_EQ(TestedNumber, 21);

    ConjunctionScreen& second = Open();
    EXPECT_EQ(second.PendingClickX, 1000);
    const RecordingDeviceContext dc = PaintAll(second);
    EXPECT_EQ(TextAt(dc, 480, 5), "21");
    EXPECT_EQ(TextAt(dc, 230, 5), "Past 2 Years - 208 Draws");
    Click(second, kExit);

    AnalyzerWindow& patterns = OpenScreen(kPatternsButton);
    const RecordingDeviceContext patternsDc = PaintAll(patterns);
    EXPECT_EQ(TextAt(patternsDc, 604, 5), "21 ");
}

}  // namespace
}  // namespace zt::testing
