// The Frequency Chart's analysis: the counts up to the selected draw and their
// extremes.
#include "analyses/frequency_chart.h"

#include <gtest/gtest.h>

#include "analyses/frequency_chart_stores.h"
#include "draw_history/draw_store.h"

namespace zt::testing {
namespace {

// --- Counting ------------------------------------------------------------------

TEST(AnalyzeFrequencyChart, FirstDrawAloneCountsItsSixNumbers) {
    DrawStore store = DrawStore::Shipped();
    const FrequencyChartAnalysis chart = AnalyzeFrequencyChart(store.DrawArchive, 0);
    for (int n = 1; n <= 42; ++n)
        EXPECT_EQ(chart.Counts[static_cast<std::size_t>(n)], kFirstDraw.count(n) ? 1 : 0) << n;
    EXPECT_EQ(chart.Largest, 1);
    EXPECT_EQ(chart.Smallest, 0);
}

TEST(AnalyzeFrequencyChart, ShippedHistoryUpToTheNewestDraw) {
    DrawStore store = DrawStore::Shipped();
    const FrequencyChartAnalysis chart = AnalyzeFrequencyChart(store.DrawArchive, 208);
    EXPECT_EQ(chart.Largest, 37);
    EXPECT_EQ(chart.Smallest, 20);
    int total = 0;
    for (int n = 1; n <= 42; ++n) total += chart.Counts[static_cast<std::size_t>(n)];
    EXPECT_EQ(total, 209 * 6);
}

TEST(AnalyzeFrequencyChart, NothingCarriesOverFromAnEarlierAnalysis) {
    const DrawStore store = DrawStore::Shipped();
    const FrequencyChartAnalysis alone = AnalyzeFrequencyChart(store.DrawArchive, 0);
    AnalyzeFrequencyChart(store.DrawArchive, 208);
    const FrequencyChartAnalysis again = AnalyzeFrequencyChart(store.DrawArchive, 0);
    EXPECT_EQ(again.Counts, alone.Counts);
    EXPECT_EQ(again.Largest, 1);
    EXPECT_EQ(again.Counts[9], 1);
    EXPECT_EQ(again.Counts[1], 0);
}

TEST(AnalyzeFrequencyChart, EqualCountsGiveEqualExtremes) {
    DrawStore store = EveryNumberOnceStore();
    const FrequencyChartAnalysis chart = AnalyzeFrequencyChart(store.DrawArchive, 6);
    EXPECT_EQ(chart.Largest, 1);
    EXPECT_EQ(chart.Smallest, 1);
}

TEST(AnalyzeFrequencyChart, AWideRangeIsCountedInFull) {
    DrawStore store;
    store.DrawArchive.assign(3400, DrawRow{1, 2, 3, 4, 5, 6});
    const FrequencyChartAnalysis chart = AnalyzeFrequencyChart(store.DrawArchive, 3399);
    EXPECT_EQ(chart.Largest, 3400);
    EXPECT_EQ(chart.Smallest, 0);
    EXPECT_EQ(chart.Counts[6], 3400);
}

TEST(AnalyzeFrequencyChart, CountsStopAtTheSelectedDrawAndAtTheEndOfTheArchive) {
    DrawStore store = EveryNumberOnceStore();
    const FrequencyChartAnalysis upToSecond = AnalyzeFrequencyChart(store.DrawArchive, 1);
    EXPECT_EQ(upToSecond.Counts[12], 1);
    EXPECT_EQ(upToSecond.Counts[13], 0);
    const FrequencyChartAnalysis pastTheEnd = AnalyzeFrequencyChart(store.DrawArchive, 500);
    EXPECT_EQ(pastTheEnd.Counts[42], 1);
}

}  // namespace
}  // namespace zt::testing
