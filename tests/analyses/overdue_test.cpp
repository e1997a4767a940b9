// The 'OVERDUE' Chart's analysis: the weighted ratings of the five bands and
// the shift to a lowest rating of 0.
#include "analyses/overdue.h"

#include <gtest/gtest.h>

#include <span>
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
        EXPECT_EQ(blocks[p].FirstRow, expected[p].FirstRow) << "band " << p + 1;
        EXPECT_EQ(blocks[p].LastRow, expected[p].LastRow) << "band " << p + 1;
        EXPECT_EQ(blocks[p].Weight, expected[p].Weight) << "band " << p + 1;
        EXPECT_EQ(blocks[p].Divisor, expected[p].Divisor) << "band " << p + 1;
    }
}

TEST(AnalyzeOverdue, FewerDrawsThanTwoYearsLeaveTheOlderRowsWithoutNumbers) {
    // The last 100 rows of a store, and the same store with its older rows emptied.
    DrawStore store = BandEdgeStore();
    const std::span<const DrawRow> last = store.LastTwoYears().last(100);
    const OverdueAnalysis shorter = AnalyzeOverdue(last);
    const OverdueAnalysis older = AnalyzeOverdue(store.LastTwoYears());
    for (std::size_t r = 1; r <= 108; ++r) store.TwoYearTable[r] = DrawRow{};
    const OverdueAnalysis emptied = AnalyzeOverdue(store.LastTwoYears());
    EXPECT_EQ(shorter.Ratings, emptied.Ratings);
    EXPECT_NE(shorter.Ratings, older.Ratings) << "the store must draw numbers in the rows left out";
    // Rows beyond two years are not looked at.
    std::vector<DrawRow> longer(100, DrawRow{1, 2, 3, 4, 5, 6});
    longer.insert(longer.end(), store.LastTwoYears().begin(), store.LastTwoYears().end());
    EXPECT_EQ(AnalyzeOverdue(longer).Ratings, emptied.Ratings);
}

TEST(AnalyzeOverdue, EachBandWeighsItsDrawsWithItsWeightAndDivisor) {
    DrawStore store = BandEdgeStore();
    const OverdueAnalysis a = AnalyzeOverdue(store.LastTwoYears());
    const struct {
        int Number;
        double Rating;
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
        EXPECT_NEAR(a.UnshiftedRatings[static_cast<std::size_t>(c.Number)], c.Rating, 1e-12) << "number " << c.Number;
}

TEST(AnalyzeOverdue, ShiftMakesTheLowestRatingZero) {
    DrawStore store = BandEdgeStore();
    const OverdueAnalysis a = AnalyzeOverdue(store.LastTwoYears());
    const double lowest = kAbsent - 3.0 / 26 - 4.0 / 13 - 10;
    EXPECT_NEAR(a.Shift, lowest, 1e-12);
    EXPECT_NEAR(a.Highest, kAbsent - lowest, 1e-12);
    EXPECT_TRUE(a.HighestAboveZero);
    const struct {
        int Number;
        double Rating;
    } cases[] = {
        {1, 0},
        {2, 3.0 / 26},
        {3, 4.0 / 13},
        {4, 3.0 / 26 + 4.0 / 13},
        {17, 10 + 3.0 / 26},
        {13, 10 + 4.0 / 13},
        {7, 10 + 3.0 / 26 + 4.0 / 13},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(a.Ratings[static_cast<std::size_t>(c.Number)], c.Rating, 1e-12) << "number " << c.Number;
}

TEST(AnalyzeOverdue, NoShiftWhenNoRatingIsNegative) {
    DrawStore store = EmptyStoreWith({{208, DrawRow{1, 2, 3, 4, 5, 6}}});
    const OverdueAnalysis a = AnalyzeOverdue(store.LastTwoYears());
    EXPECT_EQ(a.Shift, 0);
    EXPECT_NEAR(a.Ratings[1], kAbsent - 5.0 / 6, 1e-12);
    EXPECT_NEAR(a.Ratings[7], kAbsent, 1e-12);
    EXPECT_NEAR(a.Highest, kAbsent, 1e-12);
    EXPECT_TRUE(a.HighestAboveZero);
}

TEST(AnalyzeOverdue, EqualRatingsAreAllZeroAfterTheShift) {
    DrawStore store = EqualRatingsStore();
    const OverdueAnalysis a = AnalyzeOverdue(store.LastTwoYears());
    EXPECT_LT(a.Shift, 0);
    EXPECT_EQ(a.Highest, 0);
    EXPECT_FALSE(a.HighestAboveZero);
    for (std::size_t n = 1; n <= 42; ++n) EXPECT_EQ(a.Ratings[n], 0) << "number " << n;
}

TEST(AnalyzeOverdue, RatingsThatOnlyRoundApartLeaveTheHighestAtZero) {
    DrawStore store = RoundingApartStore();
    const OverdueAnalysis a = AnalyzeOverdue(store.LastTwoYears());
    EXPECT_LT(a.Shift, 0);
    EXPECT_NEAR(a.UnshiftedRatings[1], a.UnshiftedRatings[42], 1e-15);
    ASSERT_GT(a.Highest, 0) << "the store must leave a rounding range";
    EXPECT_FALSE(a.HighestAboveZero);
}

}  // namespace
}  // namespace zt::testing
