// The Conjunction Analyzer's chart of the counts: scale, labels and bars, and
// the columns a click picks a number by.
#include "screens/conjunction/conjunction_bars.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "analyses/conjunction_stores.h"
#include "support/two_year_store.h"

namespace zt::testing {
namespace {

// The counts of a period and the chart the screen makes of them.
struct ChartOfCounts : ConjunctionAnalysis, ConjunctionBars {};

// Counts first and then draws up the chart from those same counts, so one object holds both halves
// and a test can compare a bar with the count behind it.
ChartOfCounts ChartOf(std::span<const DrawRow> lastTwoYears, int testedNumber, int period) {
    const ConjunctionAnalysis counted = AnalyzeConjunction(lastTwoYears, testedNumber, period);
    return {counted, ConjunctionBarsOf(counted)};
}

bool AllBarsAreStubs(const ChartOfCounts& a) {
    // The base of the chart is y 356, so a bar whose top is also 356 has no height. An empty list
    // would pass here as well, which is why the callers check the number of bars themselves.
    for (const ChartBar& bar : a.Bars)
        if (bar.Top != 356 || bar.GuideLine) return false;
    return true;
}

// --- Scale, labels and bars -------------------------------------------------

// The analysis's tests give these counts for a number the period does not
// hold, however that comes about.
TEST(ConjunctionBarsOf, NumberNotDrawnInThePeriodGivesTheOneCountChartOfStubs) {
    // The counts are filled in by hand, without any draws. A maximum of 1 over a minimum of 0
    // gives a span of one count, so the scale is 317 / 1 = 317 pixels and one label fits.
    ConjunctionAnalysis counted;
    counted.TestedNumber = 42;
    counted.Maximum = 1;
    counted.Minimum = 0;
    const ChartOfCounts a{counted, ConjunctionBarsOf(counted)};
    EXPECT_EQ(a.Scale, 317);
    EXPECT_EQ(a.LabelStep, 1);
    EXPECT_EQ(a.Labels, (std::vector<ChartTick>{{317, 1, true}}));
    EXPECT_EQ(a.Bars.size(), 41u);
    EXPECT_TRUE(AllBarsAreStubs(a));
}

TEST(ConjunctionBarsOf, ScaleAndLabelsFollowTheRangeOfTheOtherCounts) {
    std::vector<ChartTick> everySeventeenth;
    // Runs from 17 to 323, which is 19 labels. At one pixel a count, a label's height and its
    // count are the same number.
    for (int v = 17; v < 340; v += 17) everySeventeenth.push_back({v, v, true});
    const struct {
        const char* Name;
        DrawStore Store;
        // Scale is the whole part of 317 / (Maximum - Minimum): 317 / 20 gives 15, 317 / 208 gives
        // 1 and 317 / 3 gives 105. The top of a drawn bar is 355 - Scale * (count - Minimum), for
        // example 355 - 15 * 20 = 55.
        int Maximum, Minimum, Scale, LabelStep;
        std::vector<ChartTick> Labels;
        int TopOfOneToFive;
    } cases[] = {
        {"counts 0 and 20",
         FortyTwoWithOneToFive(20),
         20,
         0,
         15,
         2,
         {{30, 2, true},
          {60, 4, true},
          {90, 6, true},
          {120, 8, true},
          {150, 10, true},
          {180, 12, true},
          {210, 14, true},
          {240, 16, true},
          {270, 18, true},
          {300, 20, true},
          {330, 22, true}},
         55},
        {"counts 0 and 208", FortyTwoWithOneToFive(208), 208, 0, 1, 17, everySeventeenth, 147},
        {"counts 5 and 8",
         EveryOtherNumberFiveTimesWith42(3),
         8,
         5,
         105,
         1,
         {{105, 6, true}, {210, 7, true}, {315, 8, true}},
         40},
    };
    for (const auto& c : cases) {
        const ChartOfCounts a = ChartOf(c.Store.LastTwoYears(), 42, 1);
        EXPECT_EQ(a.Maximum, c.Maximum) << c.Name;
        EXPECT_EQ(a.Minimum, c.Minimum) << c.Name;
        EXPECT_EQ(a.Scale, c.Scale) << c.Name;
        EXPECT_EQ(a.LabelStep, c.LabelStep) << c.Name;
        EXPECT_EQ(a.Labels, c.Labels) << c.Name;
        ASSERT_EQ(a.Bars.size(), 41u);
        for (const ChartBar& bar : a.Bars) {
            // The stores add their extra draws to 1 to 5 alone, so these five stand at the maximum
            // and the other 36 at the minimum, without height or guide line.
            const bool drawnMore = bar.Number <= 5;
            EXPECT_EQ(bar.Top, drawnMore ? c.TopOfOneToFive : 356) << c.Name << ", number " << bar.Number;
            EXPECT_EQ(bar.GuideLine, drawnMore) << c.Name << ", number " << bar.Number;
        }
    }
}

TEST(ConjunctionBarsOf, BarsRunFrom42DownTo1WithoutTheTestedNumber) {
    DrawStore store = TwoYearStore(RowWithout42);
    const ChartOfCounts a = ChartOf(store.LastTwoYears(), 17, 1);
    ASSERT_EQ(a.Bars.size(), 41u);
    int expected = 42;
    for (const ChartBar& bar : a.Bars) {
        // The tested number is passed over in the order, but its column stays empty: 18 is at x
        // 288 and 16 at x 262, two steps of 13 apart.
        if (expected == 17) --expected;
        EXPECT_EQ(bar.Number, expected);
        EXPECT_EQ(bar.X, 13 * expected + 54);
        --expected;
    }
    EXPECT_EQ(a.Counts[17], 0) << "the tested number's own counter is cleared";
    // Shows that 17 was drawn, so its zero counter above comes from the clearing and not from a
    // lack of draws.
    EXPECT_GT(a.DrawnCount, 0);
}

TEST(ConjunctionBarsOf, EqualOtherCountsSpanOneCountWithEveryBarAtTheBase) {
    DrawStore store = EveryOtherNumberFiveTimesWith42(0);
    // Maximum and minimum are both 5, a span of zero that cannot divide the height. The chart then
    // uses a span of one, and its single label is 5 + 1 = 6.
    const ChartOfCounts a = ChartOf(store.LastTwoYears(), 42, 1);
    EXPECT_EQ(a.DrawnCount, 41);
    EXPECT_EQ(a.Maximum, 5);
    EXPECT_EQ(a.Minimum, 5);
    EXPECT_EQ(a.Scale, 317);
    EXPECT_EQ(a.Labels, (std::vector<ChartTick>{{317, 6, true}}));
    EXPECT_TRUE(AllBarsAreStubs(a));
}

// --- The columns of a click -------------------------------------------------

// The column edges are tried by the clicks of the screen's own tests.

TEST(ConjunctionNumberAt, AClickOnABarOrItsNumberPicksThatNumber) {
    // Number 21 has its bar at x 327, so x 326, 327 and 328 must give 21, and so must the x where
    // its digits are drawn.
    for (int n = 1; n <= 42; ++n) {
        // A bar is three pixels wide about its x.
        for (int x = BarX(n) - 1; x <= BarX(n) + 1; ++x) EXPECT_EQ(ConjunctionNumberAt(x), n) << "x = " << x;
        EXPECT_EQ(ConjunctionNumberAt(NumberLabelX(n)), n);
    }
}

}  // namespace
}  // namespace zt::testing
