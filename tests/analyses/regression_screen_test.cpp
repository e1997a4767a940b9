// The Regression Analyzer: the drawn flags, the least-squares fit of every
// period, the texts and line ends it gives, and the drawing of the chart.
#include "analyses/regression_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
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

using platform::Brush;
using platform::DrawingCall;
using platform::LineCall;
using platform::Pen;
using platform::RecordingDeviceContext;
using platform::RectangleCall;
using platform::TextCall;

constexpr int kTested = 9;
constexpr int kRegressionButton = 1001;

struct PeriodConstants {
    int period;
    int firstRow;
    int n;
    int leftX;
    int base;
    const char* label;
    Rgb colour;
};

const PeriodConstants kPeriods[] = {
    {1, 1, 208, 9, 297, "Past 2 Years", palette::Blue},
    {2, 105, 104, 321, 263, "Past Year", palette::DarkGreen},
    {3, 157, 52, 477, 229, "Past 6 Months", palette::DarkGrey},
    {4, 183, 26, 555, 195, "Past 3 Months", palette::Red},
    {5, 197, 12, 597, 161, "Past 6 Weeks", palette::Magenta},
};

// The tested number drawn in exactly the given rows of TwoYearTable, at a
// different place of the row each time; the other rows hold other numbers.
DrawStore StoreWithTestedIn(const std::set<int>& rows) {
    DrawStore store = TwoYearStore([&](int r) {
        DrawRow row{1, 2, 3, 30, 40, 41};
        if (rows.count(r) != 0) row[static_cast<std::size_t>(r % 6)] = kTested;
        return row;
    });
    store.TwoYearTable[kNewDrawRow] = DrawRow{kTested, 1, 2, 3, 4, 5};
    return store;
}

// Rows of the six-week period from positions 1..12 within it.
std::set<int> SixWeekRows(const std::set<int>& positions) {
    std::set<int> rows;
    for (int j : positions) rows.insert(196 + j);
    return rows;
}

std::set<int> RowRange(int first, int last) {
    std::set<int> rows;
    for (int r = first; r <= last; ++r) rows.insert(r);
    return rows;
}

const RegressionPeriod& PeriodOf(const RegressionAnalysis& a, int p) {
    return a.periods[static_cast<std::size_t>(p - 1)];
}

// --- Analysis ---------------------------------------------------------------------

TEST(AnalyzeRegression, FlagsMarkExactlyTheRowsHoldingTheNumber) {
    const RegressionAnalysis a = AnalyzeRegression(StoreWithTestedIn({1, 2, 3, 4, 5, 100, 208}), kTested);
    for (int r = 0; r <= kRingSlots; ++r) {
        const bool held = r == 1 || r == 2 || r == 3 || r == 4 || r == 5 || r == 100 || r == 208;
        EXPECT_EQ(a.drawn[static_cast<std::size_t>(r)], held ? 1 : 0) << "row " << r;
    }
}

TEST(AnalyzeRegression, SixWeekWorkedCase) {
    const RegressionAnalysis a = AnalyzeRegression(StoreWithTestedIn({207, 208}), kTested);
    const RegressionPeriod& f = PeriodOf(a, 5);
    EXPECT_EQ(f.firstRow, 197);
    EXPECT_EQ(f.n, 12);
    EXPECT_DOUBLE_EQ(f.meanX, 6.5);
    EXPECT_DOUBLE_EQ(f.meanY, 1.0 / 6);
    EXPECT_NEAR(f.sxy, 10, 1e-12);
    EXPECT_NEAR(f.sxx, 143, 1e-12);
    EXPECT_NEAR(f.syy, 5.0 / 3, 1e-12);
    EXPECT_NEAR(f.slope, 10.0 / 143, 1e-12);
    EXPECT_NEAR(f.intercept, -19.0 / 66, 1e-12);
    EXPECT_NEAR(f.fittedEnd, -19.0 / 66 + 120.0 / 143, 1e-12);
    ASSERT_TRUE(f.correlated);
    EXPECT_NEAR(f.r, 0.6477502756, 1e-9);
    EXPECT_EQ(f.coefficientText, "  0.6478");
    EXPECT_EQ(f.percentText, "{41.958%}");
    EXPECT_EQ(f.factorText, "  69.93");
    EXPECT_EQ(f.frequencyText, "16.67%");
    EXPECT_EQ(f.ya, -77);
    EXPECT_EQ(f.ye, 148);
    EXPECT_EQ(f.lineLeftX, 597);
    EXPECT_EQ(f.lineLeftY, 386);
    EXPECT_EQ(f.lineRightX, 629);
    EXPECT_EQ(f.lineRightY, 161);
}

TEST(AnalyzeRegression, NumberNeverDrawnGivesPlaceholdersAndLinesAtTheBase) {
    const RegressionAnalysis a = AnalyzeRegression(StoreWithTestedIn({}), kTested);
    for (const PeriodConstants& c : kPeriods) {
        SCOPED_TRACE(c.label);
        const RegressionPeriod& f = PeriodOf(a, c.period);
        EXPECT_EQ(f.firstRow, c.firstRow);
        EXPECT_EQ(f.n, c.n);
        EXPECT_EQ(f.meanY, 0);
        EXPECT_EQ(f.slope, 0);
        EXPECT_FALSE(f.correlated);
        EXPECT_EQ(f.coefficientText, "  --.---");
        EXPECT_EQ(f.percentText, "{--.---%}");
        EXPECT_EQ(f.factorText, "   0.00");
        EXPECT_EQ(f.frequencyText, " 0.00%");
        EXPECT_EQ(f.lineLeftX, c.leftX);
        EXPECT_EQ(f.lineLeftY, c.base);
        EXPECT_EQ(f.lineRightX, 629);
        EXPECT_EQ(f.lineRightY, c.base);
    }
}

TEST(AnalyzeRegression, NumberInEveryDrawOfAPeriodHasNoCorrelation) {
    const RegressionAnalysis a = AnalyzeRegression(StoreWithTestedIn(RowRange(197, 208)), kTested);
    const RegressionPeriod& f = PeriodOf(a, 5);
    EXPECT_FALSE(f.correlated);
    EXPECT_EQ(f.coefficientText, "  --.---");
    EXPECT_EQ(f.percentText, "{--.---%}");
    EXPECT_EQ(f.factorText, "   0.00");
    EXPECT_EQ(f.frequencyText, "100.00") << "only six characters of 100.00%";
    EXPECT_EQ(f.ya, 270);
    EXPECT_EQ(f.ye, 270);
    EXPECT_EQ(f.lineLeftY, 161);
    // Over two years the same drawings give 12 of 208.
    EXPECT_TRUE(PeriodOf(a, 1).correlated);
    EXPECT_EQ(PeriodOf(a, 1).frequencyText, " 5.77%");
}

TEST(AnalyzeRegression, SixWeekTextsAndLineEnds) {
    const struct {
        std::set<int> positions;
        const char* coefficient;
        const char* percent;
        const char* factor;
        const char* frequency;
        int ya;
        int ye;
        int leftY;
    } cases[] = {
        // The drawings at the end of the period: the worked case.
        {{11, 12}, "  0.6478", "{41.958%}", "  69.93", "16.67%", -77, 148, 386},
        // Negative correlations keep their sign in front of one space.
        {{1, 2}, " -0.6478", "{41.958%}", " -69.93", "16.67%", 167, -58, -64},
        {{1, 11}, " -0.0648", "{ 0.420%}", "  -6.99", "16.67%", 57, 34, 138},
        {{3}, " -0.3057", "{ 9.345%}", " -24.48", " 8.33%", 65, -13, 83},
        {{10}, "  0.3057", "{ 9.345%}", "  24.48", " 8.33%", -20, 58, 239},
        {{3, 5, 6, 7, 8, 9}, " -0.0483", "{ 0.233%}", "  -6.99", "50.00%", 147, 124, 138},
    };
    for (const auto& c : cases) {
        const RegressionAnalysis a = AnalyzeRegression(StoreWithTestedIn(SixWeekRows(c.positions)), kTested);
        const RegressionPeriod& f = PeriodOf(a, 5);
        SCOPED_TRACE(c.coefficient);
        EXPECT_EQ(f.coefficientText, c.coefficient);
        EXPECT_EQ(f.percentText, c.percent);
        EXPECT_EQ(f.factorText, c.factor);
        EXPECT_EQ(f.frequencyText, c.frequency);
        EXPECT_EQ(f.ya, c.ya);
        EXPECT_EQ(f.ye, c.ye);
        EXPECT_EQ(f.lineLeftY, c.leftY);
        EXPECT_EQ(f.lineRightY, 161);
    }
}

TEST(AnalyzeRegression, FittedValuesAreTruncatedSeparatelyTowardZero) {
    // 270a and 270e for the tested number drawn in the given six-week positions.
    const struct {
        std::set<int> positions;
        double a270;
        double e270;
        int leftY;  // 161 + trunc(270e) - trunc(270a)
    } cases[] = {
        // -77.7 and 148.8: 225, where truncating the difference of 226.6 gives 226.
        {{11, 12}, -77.727, 148.846, 386},
        // -20.5 and 58.8: 78, where the difference gives 79 and rounding both 79.
        {{10}, -20.455, 58.846, 239},
        // 65.5 and -13.8: -78, where flooring -13.8 would give -79.
        {{3}, 65.455, -13.846, 83},
        // 147.3 and 124.6: -23, where the difference gives -22.
        {{3, 5, 6, 7, 8, 9}, 147.273, 124.615, 138},
    };
    for (const auto& c : cases) {
        const RegressionAnalysis a = AnalyzeRegression(StoreWithTestedIn(SixWeekRows(c.positions)), kTested);
        const RegressionPeriod& f = PeriodOf(a, 5);
        EXPECT_NEAR(270 * f.intercept, c.a270, 1e-3);
        EXPECT_NEAR(270 * f.fittedEnd, c.e270, 1e-3);
        EXPECT_EQ(f.lineLeftY, c.leftY) << c.a270 << " " << c.e270;
    }
}

TEST(AnalyzeRegression, ThirtyDrawingsOfTwoYears) {
    // Drawn in the first 30 of the 208 draws, none in the last year.
    const RegressionAnalysis a = AnalyzeRegression(StoreWithTestedIn(RowRange(1, 30)), kTested);
    const RegressionPeriod& f = PeriodOf(a, 1);
    EXPECT_EQ(f.frequencyText, "14.42%");
    EXPECT_EQ(f.coefficientText, " -0.6085");
    EXPECT_EQ(f.percentText, "{37.029%}");
    EXPECT_EQ(f.factorText, "  -3.56");
    EXPECT_EQ(f.ya, 139);
    EXPECT_EQ(f.ye, -60);
    EXPECT_EQ(f.lineLeftX, 9);
    EXPECT_EQ(f.lineLeftY, 98);
    EXPECT_EQ(PeriodOf(a, 2).coefficientText, "  --.---");
    EXPECT_EQ(PeriodOf(a, 2).frequencyText, " 0.00%");
}

TEST(AnalyzeRegression, NothingCarriesOverFromAnEarlierAnalysis) {
    const DrawStore store = StoreWithTestedIn({207, 208});
    AnalyzeRegression(StoreWithTestedIn(RowRange(1, 208)), kTested);
    const RegressionAnalysis again = AnalyzeRegression(store, kTested);
    EXPECT_EQ(PeriodOf(again, 5).coefficientText, "  0.6478");
    EXPECT_EQ(std::count(again.drawn.begin(), again.drawn.end(), 1), 2);
}

// --- The screen -------------------------------------------------------------------

class RegressionScreenTest : public ProgramTest {
protected:
    RecordingDeviceContext PaintOf(DrawStore store, int testedNumber) {
        ProgramDrawStore() = std::move(store);
        TestedNumber = static_cast<std::int16_t>(testedNumber);
        AnalyzerWindow& screen = OpenScreen(kRegressionButton);
        EXPECT_NE(dynamic_cast<RegressionScreen*>(&screen), nullptr);
        return PaintAll(screen);
    }
};

const Pen kAxisPen{PenStyle::Solid, 2, palette::DarkBlue};
const Pen kDrawingPen{PenStyle::Solid, 2, palette::Purple};

std::ptrdiff_t IndexOfText(const std::vector<DrawingCall>& calls, int x, int y) {
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (const auto* t = std::get_if<TextCall>(&calls[i]); t != nullptr && t->x == x && t->y == y)
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

std::ptrdiff_t IndexOfLine(const std::vector<DrawingCall>& calls, const LineCall& line) {
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (const auto* l = std::get_if<LineCall>(&calls[i]); l != nullptr && *l == line)
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

TEST_F(RegressionScreenTest, FrameFirstThenHeadingsAndTestedNumber) {
    const RecordingDeviceContext dc = PaintOf(StoreWithTestedIn({207, 208}), 17);
    ASSERT_FALSE(dc.Calls().empty());
    const auto* frame = std::get_if<RectangleCall>(&dc.Calls()[0]);
    ASSERT_NE(frame, nullptr) << "the frame is drawn first";
    EXPECT_EQ(*frame,
              (RectangleCall{1, 1, 637, 439, Pen{PenStyle::Solid, 3, palette::Red}, Brush{palette::LightGrey}}));

    const TextCall expected[] = {
        {230, 375, "Frequency and Regression Chart", palette::DarkRed, palette::LightGrey},
        {10, 3, "Tested Time-Period", palette::DarkBlue, palette::LightGrey},
        {7, 375, "<-Two Years Ago", palette::DarkBlue, palette::LightGrey},
        {569, 375, "Present->", palette::DarkBlue, palette::LightGrey},
        {500, 3, "Tested Number:", palette::DarkBlue, palette::LightGrey},
        {610, 3, "17", palette::Yellow, palette::LightGrey},
    };
    for (const TextCall& text : expected) {
        const TextCall* drawn = dc.TextAt(text.x, text.y);
        ASSERT_NE(drawn, nullptr) << text;
        EXPECT_EQ(*drawn, text);
    }
    for (const TextCall& text : dc.Texts()) EXPECT_EQ(text.background, palette::LightGrey) << text;
}

TEST_F(RegressionScreenTest, TestedNumberBelowTenIsRightAligned) {
    const RecordingDeviceContext dc = PaintOf(StoreWithTestedIn({}), 9);
    const TextCall* number = dc.TextAt(610, 3);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text, " 9");
}

TEST_F(RegressionScreenTest, TimeAxisThenTheDrawingsOfTheNumber) {
    const RecordingDeviceContext dc = PaintOf(StoreWithTestedIn({1, 100, 207, 208}), kTested);
    std::vector<LineCall> axis;
    std::vector<LineCall> drawings;
    for (const LineCall& line : dc.Lines()) {
        if (line.pen == kAxisPen) axis.push_back(line);
        if (line.pen == kDrawingPen) drawings.push_back(line);
    }
    ASSERT_EQ(axis.size(), 208u);
    for (int i = 1; i <= 208; ++i)
        EXPECT_EQ(axis[static_cast<std::size_t>(i - 1)],
                  (LineCall{3 * i + 6, 368, 3 * i + 6, 371, kAxisPen, palette::LightGrey}));
    EXPECT_EQ(drawings, (std::vector<LineCall>{{9, 365, 9, 95, kDrawingPen, palette::LightGrey},
                                               {306, 365, 306, 95, kDrawingPen, palette::LightGrey},
                                               {627, 365, 627, 95, kDrawingPen, palette::LightGrey},
                                               {630, 365, 630, 95, kDrawingPen, palette::LightGrey}}));
    const std::vector<DrawingCall>& calls = dc.Calls();
    EXPECT_LT(IndexOfLine(calls, axis.back()), IndexOfLine(calls, drawings.front()));
}

TEST_F(RegressionScreenTest, SixWeekRowOfTheWorkedCase) {
    const RecordingDeviceContext dc = PaintOf(StoreWithTestedIn({207, 208}), kTested);
    const TextCall expected[] = {
        {10, 78, "Past 6 Weeks", palette::Magenta, palette::LightGrey},
        {280, 78, "Cor=", palette::Magenta, palette::LightGrey},
        {310, 78, "  0.6478", palette::Magenta, palette::LightGrey},
        {370, 78, "{41.958%}", palette::Magenta, palette::LightGrey},
        {130, 78, "Reg.Factor=", palette::Magenta, palette::LightGrey},
        {205, 78, "  69.93", palette::Magenta, palette::LightGrey},
        {470, 78, "Freq=", palette::Magenta, palette::LightGrey},
        {510, 78, "16.67%", palette::Magenta, palette::LightGrey},
        {570, 78, "{14.29%}", palette::Magenta, palette::LightGrey},
    };
    for (const TextCall& text : expected) {
        const TextCall* drawn = dc.TextAt(text.x, text.y);
        ASSERT_NE(drawn, nullptr) << text;
        EXPECT_EQ(*drawn, text);
    }
    const LineCall line{597, 386, 629, 161, Pen{PenStyle::Solid, 3, palette::Magenta}, palette::LightGrey};
    EXPECT_GE(IndexOfLine(dc.Calls(), line), 0) << "the magenta regression line";
}

TEST_F(RegressionScreenTest, EveryPeriodRowInItsColourAndAtItsHeight) {
    const RecordingDeviceContext dc = PaintOf(StoreWithTestedIn({}), kTested);
    for (const PeriodConstants& c : kPeriods) {
        SCOPED_TRACE(c.label);
        const int y = 15 * c.period + 3;
        const std::pair<int, const char*> row[] = {
            {10, c.label},    {280, "Cor="},  {310, "  --.---"}, {370, "{--.---%}"}, {130, "Reg.Factor="},
            {205, "   0.00"}, {470, "Freq="}, {510, " 0.00%"},   {570, "{14.29%}"},
        };
        for (const auto& [x, text] : row) {
            const TextCall* drawn = dc.TextAt(x, y);
            ASSERT_NE(drawn, nullptr) << text;
            EXPECT_EQ(drawn->text, text);
            EXPECT_EQ(drawn->textColour, c.colour) << text;
        }
    }
}

TEST_F(RegressionScreenTest, PeriodLinesComeLastPeriodOneFirstEachAfterItsRow) {
    const RecordingDeviceContext dc = PaintOf(StoreWithTestedIn({}), kTested);
    const std::vector<DrawingCall>& calls = dc.Calls();
    std::ptrdiff_t lastDrawingLine = -1;
    std::ptrdiff_t lastAxisLine = -1;
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (const auto* l = std::get_if<LineCall>(&calls[i])) {
            if (l->pen == kDrawingPen) lastDrawingLine = static_cast<std::ptrdiff_t>(i);
            if (l->pen == kAxisPen) lastAxisLine = static_cast<std::ptrdiff_t>(i);
        }

    std::vector<LineCall> periodLines;
    for (const LineCall& line : dc.Lines())
        if (line.pen.width == 3) periodLines.push_back(line);
    std::vector<LineCall> expected;
    for (const PeriodConstants& c : kPeriods)
        expected.push_back({c.leftX, c.base, 629, c.base, Pen{PenStyle::Solid, 3, c.colour}, palette::LightGrey});
    EXPECT_EQ(periodLines, expected) << "horizontal at the bases, in period order";

    std::ptrdiff_t previous = std::max(lastDrawingLine, lastAxisLine);
    for (const PeriodConstants& c : kPeriods) {
        const std::ptrdiff_t label = IndexOfText(calls, 10, 15 * c.period + 3);
        const std::ptrdiff_t expectedFrequency = IndexOfText(calls, 570, 15 * c.period + 3);
        const std::ptrdiff_t line = IndexOfLine(calls, expected[static_cast<std::size_t>(c.period - 1)]);
        EXPECT_LT(previous, label) << c.label;
        EXPECT_LT(label, expectedFrequency) << c.label;
        EXPECT_LT(expectedFrequency, line) << c.label;
        previous = line;
    }
    EXPECT_EQ(previous, static_cast<std::ptrdiff_t>(calls.size()) - 1) << "the six-week line is drawn last";
}

TEST_F(RegressionScreenTest, PeriodLinesAreDrawnOverTheDrawingLines) {
    // A drawing in row 200 lies under the lines of periods 1 to 5 at x = 606.
    const RecordingDeviceContext dc = PaintOf(StoreWithTestedIn({200}), kTested);
    const std::vector<DrawingCall>& calls = dc.Calls();
    const std::ptrdiff_t drawing = IndexOfLine(calls, {606, 365, 606, 95, kDrawingPen, palette::LightGrey});
    ASSERT_GE(drawing, 0);
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (const auto* l = std::get_if<LineCall>(&calls[i]); l != nullptr && l->pen.width == 3) {
            EXPECT_GT(static_cast<std::ptrdiff_t>(i), drawing) << *l;
        }
}

}  // namespace
}  // namespace zt::testing
