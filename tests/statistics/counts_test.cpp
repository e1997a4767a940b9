#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "fair_draws.h"
#include "statistics/binomial_test.h"
#include "statistics/draws.h"
#include "statistics/number_table.h"

namespace zt::statistics {
namespace {

using testing::Draw;

TEST(Draws, TellValidDrawsFromDamagedOnes) {
    EXPECT_TRUE(IsValidDraw(Draw({42, 1, 17, 9, 30, 2})));
    EXPECT_FALSE(IsValidDraw(Draw({0, 0, 0, 0, 0, 0})));
    EXPECT_FALSE(IsValidDraw(Draw({1, 2, 3, 4, 5, 43})));
    EXPECT_FALSE(IsValidDraw(Draw({1, 2, 3, 4, 5, 5})));
    const std::vector<DrawRow> draws{Draw({1, 2, 3, 4, 5, 6}), Draw({1, 2, 3, 4, 5, 0})};
    try {
        RequireValidDraws(draws);
        ADD_FAILURE() << "a draw holding 0 was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("draw 2"), std::string::npos) << error.what();
    }
    EXPECT_THROW(CountNumbers(draws), std::invalid_argument);
}

TEST(NumberTable, CountsAndExpectationsOfAHandMadeHistory) {
    // Every number once, then 1 to 6 seven times more: 14 draws.
    std::vector<DrawRow> draws = testing::EveryNumberOnce();
    for (int i = 0; i < 7; ++i) draws.push_back(Draw({1, 2, 3, 4, 5, 6}));
    const std::vector<NumberRow> rows = NumberTable(CountNumbers(draws), 14);
    ASSERT_EQ(rows.size(), 42U);
    for (const NumberRow& row : rows) {
        EXPECT_EQ(row.Count, row.Number <= 6 ? 8 : 1) << row.Number;
        EXPECT_DOUBLE_EQ(row.Expected, 2.0);
        EXPECT_EQ(row.Band.Low, NumberCountBand(14).Low);
    }
    // Eight of 14 draws against a share of 1/7: twice P(X >= 8), by exact
    // fractions; Holm multiplies the smallest p-values by 42 and keeps the
    // six equal ones equal. A count of 1 is well inside chance: twice P(X <= 1).
    constexpr double kEightOfFourteen = 0.00046313611933095284;
    for (int number = 1; number <= 6; ++number) {
        const NumberRow& row = rows[static_cast<std::size_t>(number - 1)];
        EXPECT_NEAR(row.PValue, kEightOfFourteen, 1e-16);
        EXPECT_NEAR(row.HolmPValue, 42 * kEightOfFourteen, 1e-14);
        EXPECT_TRUE(row.OutsideAfterCorrection);
    }
    EXPECT_NEAR(rows[41].PValue, 0.7702889824220321, 1e-14);
    EXPECT_DOUBLE_EQ(rows[41].HolmPValue, 1.0);
    EXPECT_FALSE(rows[41].OutsideAfterCorrection);
}

TEST(NumberTable, RefusesCountsThatDoNotAddUpToTheDraws) {
    NumberCounts counts = CountNumbers(testing::EveryNumberOnce());
    EXPECT_NO_THROW(NumberTable(counts, 7));
    EXPECT_THROW(NumberTable(counts, 8), std::invalid_argument);
    counts[3] = 2;
    EXPECT_THROW(NumberTable(counts, 7), std::invalid_argument);
}

TEST(BinomialTest, TwoSidedPValuesKnownByHand) {
    // Two draws: P(X = 0, 1, 2) = 36/49, 12/49, 1/49.
    EXPECT_DOUBLE_EQ(NumberCountPValue(0, 2), 1.0);
    EXPECT_NEAR(NumberCountPValue(1, 2), 26.0 / 49.0, 1e-15);
    EXPECT_NEAR(NumberCountPValue(2, 2), 2.0 / 49.0, 1e-15);
    // Twelve draws, five hits: twice P(X >= 5) = 543339074 / 13841287201.
    EXPECT_NEAR(NumberCountPValue(5, 12), 543339074.0 / 13841287201.0, 1e-15);
    EXPECT_NEAR(NumberCountPValue(0, 12), 2.0 * std::pow(6.0 / 7.0, 12), 1e-15);
    EXPECT_THROW(NumberCountPValue(13, 12), std::invalid_argument);
}

struct BandCase {
    int Draws;
    double Share;
    CountBand Band;  // worked out with exact fractions
};

class CentralBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(CentralBand, IsTheEqualTailedBandAndTheDualOfTheTwoSidedTest) {
    const BandCase& c = GetParam();
    const CountBand band = BinomialCentralBand(c.Draws, c.Share);
    EXPECT_EQ(band.Low, c.Band.Low);
    EXPECT_EQ(band.High, c.Band.High);
    // Each tail outside holds at most 2.5%, and the band is the narrowest
    // that does.
    EXPECT_LE(band.Low == 0 ? 0.0 : BinomialLowerTail(band.Low - 1, c.Draws, c.Share), 0.025);
    EXPECT_GT(BinomialLowerTail(band.Low, c.Draws, c.Share), 0.025);
    EXPECT_LE(band.High == c.Draws ? 0.0 : BinomialUpperTail(band.High + 1, c.Draws, c.Share), 0.025);
    EXPECT_GT(BinomialUpperTail(band.High, c.Draws, c.Share), 0.025);
    for (int count = 0; count <= c.Draws; ++count)
        EXPECT_EQ(!band.Contains(count), BinomialTwoSidedPValue(count, c.Draws, c.Share) <= kSignificanceLevel)
            << "count " << count;
}

INSTANTIATE_TEST_SUITE_P(Statistics, CentralBand,
                         ::testing::Values(BandCase{12, 1.0 / 7.0, {0, 4}}, BandCase{26, 1.0 / 7.0, {1, 7}},
                                           BandCase{52, 1.0 / 7.0, {3, 13}}, BandCase{104, 1.0 / 7.0, {8, 22}},
                                           BandCase{104, 15.0 / 861.0, {0, 5}}, BandCase{0, 1.0 / 7.0, {0, 0}}));

TEST(CentralBand, HoldsAtLeastTheLevelOfAWholeHistory) {
    const CountBand band = NumberCountBand(10958);
    const double inside = BinomialLowerTail(band.High, 10958, kNumberShare) -
                          (band.Low == 0 ? 0.0 : BinomialLowerTail(band.Low - 1, 10958, kNumberShare));
    EXPECT_GE(inside, 0.95);
    EXPECT_LT(band.Low, 1565);  // 10958 / 7 = 1565.4
    EXPECT_GT(band.High, 1566);
}

}  // namespace
}  // namespace zt::statistics
