// The 'OVERDUE' Chart's analysis: the weighted ratings of the five bands, the
// shift to a lowest rating of 0 and the bar heights in steps of 4 pixels.
#include "analyses/overdue.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "analyses/overdue_stores.h"
#include "support/two_year_store.h"

namespace zt::testing {
namespace {

constexpr double kAbsent = 15.0 / 7.0;

// --- Ratings --------------------------------------------------------------

TEST(OverdueBlocks, BandsBetweenThePeriodsFirstRowsWithTheHalfLengthsAsDivisors) {
    const OverdueBlock expected[] = {
        {1, 104, 1, 104}, {105, 156, 2, 52}, {157, 182, 3, 26}, {183, 196, 4, 13}, {197, 208, 5, 6},
    };
    const std::array<OverdueBlock, 5> blocks = OverdueBlocks();
    for (std::size_t p = 0; p < blocks.size(); ++p) {
        EXPECT_EQ(blocks[p].firstRow, expected[p].firstRow) << "band " << p + 1;
        EXPECT_EQ(blocks[p].lastRow, expected[p].lastRow) << "band " << p + 1;
        EXPECT_EQ(blocks[p].weight, expected[p].weight) << "band " << p + 1;
        EXPECT_EQ(blocks[p].divisor, expected[p].divisor) << "band " << p + 1;
    }
}

TEST(AnalyzeOverdue, EachBandWeighsItsDrawsWithItsWeightAndDivisor) {
    DrawStore store = BandEdgeStore();
    const OverdueAnalysis a = AnalyzeOverdue(store);
    const struct {
        int number;
        double rating;
    } cases[] = {
        {7, kAbsent},  // never drawn: the largest rating
        {42, kAbsent},
        {21, kAbsent - 1.0 / 104},                // once in band 1
        {27, kAbsent - 2.0 / 52},                 // once in band 2
        {13, kAbsent - 3.0 / 26},                 // once in band 3
        {17, kAbsent - 4.0 / 13},                 // once in band 4 (of 14 rows)
        {4, kAbsent - 5.0 * 12 / 6},              // twelve times in band 5
        {2, kAbsent - 4.0 / 13 - 10},             // bands 4 and 5
        {3, kAbsent - 3.0 / 26 - 10},             // bands 3 and 5
        {1, kAbsent - 3.0 / 26 - 4.0 / 13 - 10},  // bands 3, 4 and 5
    };
    for (const auto& c : cases)
        EXPECT_NEAR(a.unshiftedRatings[static_cast<std::size_t>(c.number)], c.rating, 1e-12) << "number " << c.number;
}

TEST(AnalyzeOverdue, ShiftMakesTheLowestRatingZeroAndBarsStepBy4Pixels) {
    DrawStore store = BandEdgeStore();
    const OverdueAnalysis a = AnalyzeOverdue(store);
    const double lowest = kAbsent - 3.0 / 26 - 4.0 / 13 - 10;
    EXPECT_NEAR(a.shift, lowest, 1e-12);
    EXPECT_NEAR(a.highest, kAbsent - lowest, 1e-12);
    // 331 / 10.4231 = 31.76.
    EXPECT_EQ(a.scale, 31);
    const struct {
        int number;
        double rating;
        int height;
    } cases[] = {
        {1, 0, 0},
        {2, 3.0 / 26, 0},              // 3.6 pixels: under 4, a stub
        {3, 4.0 / 13, 8},              // 9.5 pixels
        {4, 3.0 / 26 + 4.0 / 13, 12},  // 13.1 pixels
        {17, 10 + 3.0 / 26, 312},
        {13, 10 + 4.0 / 13, 316},
        {7, 10 + 3.0 / 26 + 4.0 / 13, 320},
    };
    for (const auto& c : cases) {
        const auto n = static_cast<std::size_t>(c.number);
        EXPECT_NEAR(a.ratings[n], c.rating, 1e-12) << "number " << c.number;
        EXPECT_EQ(a.heights[n], c.height) << "number " << c.number;
    }
}

TEST(AnalyzeOverdue, NoShiftWhenNoRatingIsNegative) {
    DrawStore store = EmptyStoreWith({{208, DrawRow{1, 2, 3, 4, 5, 6}}});
    const OverdueAnalysis a = AnalyzeOverdue(store);
    EXPECT_EQ(a.shift, 0);
    EXPECT_NEAR(a.ratings[1], kAbsent - 5.0 / 6, 1e-12);
    EXPECT_NEAR(a.highest, kAbsent, 1e-12);
    EXPECT_EQ(a.scale, 154);
    // The bars start from rating 0, not from the lowest rating 1.31.
    EXPECT_EQ(a.heights[1], 200);
    EXPECT_EQ(a.heights[7], 328);
}

TEST(AnalyzeOverdue, BarsRunFrom42DownTo1WithGuidesAboveTheirTops) {
    DrawStore store = BandEdgeStore();
    const OverdueAnalysis a = AnalyzeOverdue(store);
    ASSERT_EQ(a.bars.size(), 42u);
    for (std::size_t i = 0; i < a.bars.size(); ++i) {
        const int n = 42 - static_cast<int>(i);
        const ChartBar& bar = a.bars[i];
        EXPECT_EQ(bar.number, n);
        EXPECT_EQ(bar.x, 13 * n + 54);
        EXPECT_EQ(bar.top, BandEdgeTop(n)) << "number " << n;
        EXPECT_EQ(bar.guideLine, BandEdgeTop(n) < 355) << "number " << n;
    }
}

TEST(AnalyzeOverdue, EqualRatingsDrawEveryBarAsAStub) {
    DrawStore store = EqualRatingsStore();
    const OverdueAnalysis a = AnalyzeOverdue(store);
    EXPECT_LT(a.shift, 0);
    EXPECT_EQ(a.highest, 0);
    EXPECT_EQ(a.scale, 1) << "no range to divide by";
    for (std::size_t n = 1; n <= 42; ++n) EXPECT_EQ(a.ratings[n], 0) << "number " << n;
    for (const ChartBar& bar : a.bars) {
        EXPECT_EQ(bar.top, 356) << "number " << bar.number;
        EXPECT_FALSE(bar.guideLine) << "number " << bar.number;
    }
}

}  // namespace
}  // namespace zt::testing
