// The Frequency Chart's chart of the counts: the scale, the axis ticks and
// the bars.
#include "screens/frequency_chart/frequency_chart_bars.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "analyses/frequency_chart_stores.h"
#include "draw_history/draw_store.h"

namespace zt::testing {
namespace {

// The counts up to a draw and the chart the screen makes of them.
struct ChartOfCounts : FrequencyChartAnalysis, FrequencyChartBars {
    // Bars stores number 42 first, so number n sits at index 42 - n: 42 at index 0, 1 at index 41.
    // n must stay within 1 to 42, since the subscript isn't range-checked.
    int BarTop(int n) const { return Bars[static_cast<std::size_t>(42 - n)].Top; }
    bool HasGuideLine(int n) const { return Bars[static_cast<std::size_t>(42 - n)].GuideLine; }
};

// drawCursor is the zero-based index of the last draw counted, so 0 counts one draw and 208 counts
// 209.
ChartOfCounts ChartOf(std::span<const DrawRow> archive, int drawCursor) {
    const FrequencyChartAnalysis counted = AnalyzeFrequencyChart(archive, drawCursor);
    // The braces fill the base classes in the order they are declared, so the counts come first
    // and the bars made from them second.
    return {counted, FrequencyChartBarsOf(counted)};
}

// --- Scale and ticks -----------------------------------------------------------

TEST(FrequencyChartBarsOf, FirstDrawAloneStandsOnAnAxisOfOneCount) {
    DrawStore store = DrawStore::Shipped();
    const ChartOfCounts chart = ChartOf(store.DrawArchive, 0);
    for (int n = 1; n <= 42; ++n) {
        EXPECT_EQ(chart.BarTop(n), kFirstDraw.count(n) ? 24 : 356) << n;
        EXPECT_EQ(chart.HasGuideLine(n), kFirstDraw.count(n) == 1) << n;
    }
    // Counts run from 0 to 1 here, so the one count of range takes all 331 pixels and a drawn
    // number's bar tops out at 355 - 331 = 24.
    EXPECT_DOUBLE_EQ(chart.Scale, 331.0);
    EXPECT_EQ(chart.LabelStep, 1);
    EXPECT_EQ(chart.Ticks, (std::vector<ChartTick>{{331, 1, true}}));
}

TEST(FrequencyChartBarsOf, ShippedHistoryUpToTheNewestDraw) {
    DrawStore store = DrawStore::Shipped();
    const ChartOfCounts chart = ChartOf(store.DrawArchive, 208);
    // The counts run from 20 to 37, a range of 17, and 331 / 17 = 19.4706 pixels a count.
    EXPECT_NEAR(chart.Scale, 19.4706, 1e-4);
    EXPECT_EQ(chart.LabelStep, 1);
    // Ticks begin one count above the smallest, so the first is 21; the smallest count has no
    // tick.
    ASSERT_EQ(chart.Ticks.size(), kHeightsAt208.size());
    for (std::size_t t = 0; t < kHeightsAt208.size(); ++t)
        EXPECT_EQ(chart.Ticks[t], (ChartTick{kHeightsAt208[t], 21 + static_cast<int>(t), true})) << t;

    // The tallest bar reaches y = 24 or 25; the rarest is a stub below the axis.
    for (int n = 1; n <= 42; ++n) {
        const int count = chart.Counts[static_cast<std::size_t>(n)];
        if (count == 37) {
            EXPECT_GE(chart.BarTop(n), 24) << n;
            EXPECT_LE(chart.BarTop(n), 25) << n;
        } else if (count == 20) {
            EXPECT_EQ(chart.BarTop(n), 356) << n;
        }
    }
}

TEST(FrequencyChartBarsOf, BarsRunFrom42DownTo1WithGuidesToAllButTheSmallestCount) {
    // The temporary store lives until the end of this statement, long enough for the counting; the
    // checks below read just the resulting counts and bars.
    const ChartOfCounts chart = ChartOf(DrawStore::Shipped().DrawArchive, 208);
    ASSERT_EQ(chart.Bars.size(), 42u);
    for (std::size_t i = 0; i < chart.Bars.size(); ++i) {
        const int n = 42 - static_cast<int>(i);
        const ChartBar& bar = chart.Bars[i];
        EXPECT_EQ(bar.Number, n);
        EXPECT_EQ(bar.X, 13 * n + 54) << n;
        const bool aboveTheSmallest = chart.Counts[static_cast<std::size_t>(n)] != chart.Smallest;
        EXPECT_EQ(bar.GuideLine, aboveTheSmallest) << n;
        // One count above the smallest is 19 pixels.
        if (aboveTheSmallest) {
            // The scale of 19.47 drops to 19 whole pixels for a single count, so the lowest bar
            // above the smallest count tops out at 336 or higher up the screen.
            EXPECT_LE(bar.Top, 355 - 19) << n;
        } else {
            EXPECT_EQ(bar.Top, 356) << n;
        }
    }
}

TEST(FrequencyChartBarsOf, EqualCountsGiveStubsOnAnAxisOfOneCount) {
    // Seven draws of six numbers cover 1 to 42 once each, which leaves a range of zero. The scale
    // is then that of a range of one, and the single tick is marked 2, one above the shared count.
    DrawStore store = EveryNumberOnceStore();
    const ChartOfCounts chart = ChartOf(store.DrawArchive, 6);
    EXPECT_EQ(chart.Largest, 1);
    EXPECT_EQ(chart.Smallest, 1);
    EXPECT_DOUBLE_EQ(chart.Scale, 331.0);
    EXPECT_EQ(chart.LabelStep, 1);
    EXPECT_EQ(chart.Ticks, (std::vector<ChartTick>{{331, 2, true}}));
    for (int n = 1; n <= 42; ++n) {
        EXPECT_EQ(chart.BarTop(n), 356) << n;
        EXPECT_FALSE(chart.HasGuideLine(n)) << n;
    }
}

TEST(FrequencyChartBarsOf, AWideRangeKeepsTheScaleAtOneTenth) {
    // 3400 draws of 1..6: a range of 3400 counts would give 0.097 pixels each.
    DrawStore store;
    store.DrawArchive.assign(3400, DrawRow{1, 2, 3, 4, 5, 6});
    const ChartOfCounts chart = ChartOf(store.DrawArchive, 3399);
    EXPECT_EQ(chart.Largest, 3400);
    EXPECT_EQ(chart.Smallest, 0);
    // 331 / 3400 would be 0.097, so the lower limit of 0.1 applies and the chart no longer fits in
    // 331 pixels.
    EXPECT_DOUBLE_EQ(chart.Scale, 0.1);
    EXPECT_EQ(chart.LabelStep, 161);
    ASSERT_FALSE(chart.Ticks.empty());
    for (const ChartTick& tick : chart.Ticks) {
        // Ticks stop below height 335 even though the counts go on: the last one is at 334, while
        // 3400 counts reach 340.
        EXPECT_LT(tick.Height, 335);
        EXPECT_EQ(tick.Labelled, tick.Value % 161 == 0) << tick.Value;
    }
    EXPECT_EQ(chart.Ticks.back().Height, 334);
    // The bar isn't cut off where the ticks end: 3400 * 0.1 = 340 pixels, and 355 - 340 = 15.
    EXPECT_EQ(chart.BarTop(1), 15);
}

}  // namespace
}  // namespace zt::testing
