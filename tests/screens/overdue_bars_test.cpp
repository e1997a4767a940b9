// The 'OVERDUE' Chart's bars of the ratings: the scale, the heights in steps
// of 4 pixels and the bars with their guides.
#include "screens/overdue/overdue_bars.h"

#include <gtest/gtest.h>

#include <span>

#include "analyses/overdue_stores.h"
#include "support/two_year_store.h"

namespace zt::testing {
namespace {

// The ratings of the last two years and the bars the screen makes of them.
struct BarsOfRatings : OverdueAnalysis, OverdueBars {};

BarsOfRatings BarsOf(std::span<const DrawRow> lastTwoYears) {
    const OverdueAnalysis rated = AnalyzeOverdue(lastTwoYears);
    return {rated, OverdueBarsOf(rated)};
}

TEST(OverdueBarsOf, BarsStepBy4PixelsOfTheShiftedRatings) {
    DrawStore store = BandEdgeStore();
    const BarsOfRatings a = BarsOf(store.LastTwoYears());
    // 331 / 10.4231 = 31.76.
    EXPECT_EQ(a.Scale, 31);
    const struct {
        int Number;
        int Height;
    } cases[] = {
        {1, 0},     // the lowest rating
        {2, 0},     // 3.6 pixels: under 4, a stub
        {3, 8},     // 9.5 pixels
        {4, 12},    // 13.1 pixels
        {17, 312},  // 313.6 pixels
        {13, 316},  // 319.5 pixels
        {7, 320},   // 323.1 pixels, never drawn
    };
    for (const auto& c : cases)
        EXPECT_EQ(a.Heights[static_cast<std::size_t>(c.Number)], c.Height) << "number " << c.Number;
}

TEST(OverdueBarsOf, BarsStandOnRatingZeroNotOnTheLowestRating) {
    DrawStore store = EmptyStoreWith({{208, DrawRow{1, 2, 3, 4, 5, 6}}});
    const BarsOfRatings a = BarsOf(store.LastTwoYears());
    EXPECT_EQ(a.Shift, 0);
    EXPECT_EQ(a.Scale, 154);
    // The bars start from rating 0, not from the lowest rating 1.31.
    EXPECT_EQ(a.Heights[1], 200);
    EXPECT_EQ(a.Heights[7], 328);
}

TEST(OverdueBarsOf, BarsRunFrom42DownTo1WithGuidesAboveTheirTops) {
    DrawStore store = BandEdgeStore();
    const BarsOfRatings a = BarsOf(store.LastTwoYears());
    ASSERT_EQ(a.Bars.size(), 42u);
    for (std::size_t i = 0; i < a.Bars.size(); ++i) {
        const int n = 42 - static_cast<int>(i);
        const ChartBar& bar = a.Bars[i];
        EXPECT_EQ(bar.Number, n);
        EXPECT_EQ(bar.X, 13 * n + 54);
        EXPECT_EQ(bar.Top, BandEdgeTop(n)) << "number " << n;
        EXPECT_EQ(bar.GuideLine, BandEdgeTop(n) < 355) << "number " << n;
    }
}

TEST(OverdueBarsOf, EqualRatingsDrawEveryBarAsAStub) {
    // Equal ratings, and equal ratings whose sums round apart in the last bit.
    for (const DrawStore& store : {EqualRatingsStore(), RoundingApartStore()}) {
        const BarsOfRatings a = BarsOf(store.LastTwoYears());
        EXPECT_LT(a.Highest, 1e-12);
        EXPECT_EQ(a.Scale, 1) << "no range to divide by";
        ASSERT_EQ(a.Bars.size(), 42u);
        for (const ChartBar& bar : a.Bars) {
            EXPECT_EQ(bar.Top, 356) << "number " << bar.Number;
            EXPECT_FALSE(bar.GuideLine) << "number " << bar.Number;
        }
    }
}

}  // namespace
}  // namespace zt::testing
