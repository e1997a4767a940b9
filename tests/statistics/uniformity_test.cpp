#include "statistics/uniformity.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <string>
#include <vector>

#include "fair_draws.h"

namespace zt::statistics {
namespace {

using testing::Draw;

bool AnyNoteSays(const std::vector<std::string>& notes, const std::string& words) {
    for (const std::string& note : notes)
        if (note.find(words) != std::string::npos) return true;
    return false;
}

TEST(Uniformity, EveryCountOnItsExpectationGivesZero) {
    const UniformityResult result = UniformityTest(CountNumbers(testing::EveryNumberOnce()), 7);
    EXPECT_DOUBLE_EQ(result.ChiSquareSum, 0.0);
    EXPECT_DOUBLE_EQ(result.Scaled, 0.0);
    EXPECT_DOUBLE_EQ(result.PValue, 1.0);
    EXPECT_EQ(result.DegreesOfFreedom, 41);
}

TEST(Uniformity, ScalesAKnownSumBy41Over36) {
    // Seven draws of 1 to 6: six counts of 7 and 36 of 0 against an expected
    // count of 1, so the sum is 6 x 36 + 36 x 1 = 252, scaled 287.
    const std::vector<DrawRow> draws(7, Draw({1, 2, 3, 4, 5, 6}));
    const UniformityResult result = UniformityTest(CountNumbers(draws), 7);
    EXPECT_NEAR(result.ChiSquareSum, 252.0, 1e-12);
    EXPECT_NEAR(result.Scaled, 287.0, 1e-12);
    EXPECT_LT(result.PValue, 1e-30);
    EXPECT_TRUE(AnyNoteSays(UniformityNotes(result), "rough guide"));
}

TEST(Uniformity, NoDrawsGiveNoTest) {
    const UniformityResult result = UniformityTest(NumberCounts{}, 0);
    EXPECT_TRUE(std::isnan(result.Scaled));
    EXPECT_TRUE(std::isnan(result.PValue));
    EXPECT_EQ(UniformityNotes(result).size(), 1U);
}

// Over 2,000 simulated fair histories of two years: the plain sum averages
// 36, the scaled one 41, and only the scaled one's p-values are honest (5% of
// fair histories fall below 0.05); the plain sum against 41 degrees of freedom
// would hide real unevenness, falling below 0.05 about 1% of the time.
TEST(Uniformity, ScaledSumFollowsChiSquareWith41DegreesInFairDraws) {
    constexpr int kHistories = 2000;
    constexpr int kDraws = 208;
    RandomPicker picker(20240229);
    const boost::math::chi_squared_distribution<double> chiSquare41(41);
    double plainSum = 0.0;
    double scaledSum = 0.0;
    int scaledBelow = 0;
    int plainBelow = 0;
    for (int h = 0; h < kHistories; ++h) {
        std::vector<DrawRow> draws(kDraws);
        for (DrawRow& draw : draws) draw = picker.Pick();
        const UniformityResult result = UniformityTest(CountNumbers(draws), kDraws);
        plainSum += result.ChiSquareSum;
        scaledSum += result.Scaled;
        scaledBelow += result.PValue <= 0.05 ? 1 : 0;
        plainBelow += boost::math::cdf(boost::math::complement(chiSquare41, result.ChiSquareSum)) <= 0.05 ? 1 : 0;
    }
    EXPECT_NEAR(plainSum / kHistories, 36.0, 0.02 * 36.0);
    EXPECT_NEAR(scaledSum / kHistories, 41.0, 0.02 * 41.0);
    EXPECT_NEAR(scaledBelow / double{kHistories}, 0.05, 0.015);
    EXPECT_LT(plainBelow / double{kHistories}, 0.025);
}

TEST(Uniformity, NotesSayWhatTheTestDoesNotSay) {
    const UniformityResult result = UniformityTest(CountNumbers(testing::FairDraws(208, 7)), 208);
    const std::vector<std::string> notes = UniformityNotes(result);
    EXPECT_TRUE(AnyNoteSays(notes, "does not say which numbers"));
    EXPECT_TRUE(AnyNoteSays(notes, "predicts nothing"));
    EXPECT_TRUE(AnyNoteSays(notes, "41/36"));
    EXPECT_FALSE(AnyNoteSays(notes, "rough guide"));
}

}  // namespace
}  // namespace zt::statistics
