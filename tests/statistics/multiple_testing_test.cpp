#include "statistics/multiple_testing.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace zt::statistics {
namespace {

void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-12) << "p-value " << i;
}

// The fifteen p-values of Benjamini and Hochberg's (1995) worked example.
const std::vector<double> kFifteen{0.0001, 0.0004, 0.0019, 0.0095, 0.0201, 0.0278, 0.0298, 0.0344,
                                   0.0459, 0.3240, 0.4262, 0.5719, 0.6528, 0.7590, 1.0000};

TEST(Holm, AdjustsAShortVectorInItsOwnOrder) {
    // Sorted 0.005, 0.01, 0.03, 0.04: 4 x 0.005, 3 x 0.01, 2 x 0.03, then 0.04
    // raised to the running maximum 0.06.
    ExpectNear(HolmAdjusted(std::vector<double>{0.01, 0.04, 0.03, 0.005}), {0.03, 0.06, 0.06, 0.02});
}

TEST(Holm, FindsThreeOfTheFifteenWhereTheStepUpFindsFour) {
    const std::vector<double> holm = HolmAdjusted(kFifteen);
    ExpectNear({holm[0], holm[1], holm[2], holm[3]}, {15 * 0.0001, 14 * 0.0004, 13 * 0.0019, 12 * 0.0095});
    const std::vector<double> bh = BenjaminiHochbergAdjusted(kFifteen);
    ExpectNear(bh, {0.0015, 0.003, 0.0095, 0.035625, 0.0603, 15 * 0.0298 / 7, 15 * 0.0298 / 7, 0.0645, 0.0765, 0.486,
                    15 * 0.4262 / 11, 15 * 0.5719 / 12, 15 * 0.6528 / 13, 15 * 0.7590 / 14, 1.0});
    int holmFindings = 0;
    int bhFindings = 0;
    for (std::size_t i = 0; i < kFifteen.size(); ++i) {
        holmFindings += holm[i] <= 0.05 ? 1 : 0;
        bhFindings += bh[i] <= 0.05 ? 1 : 0;
    }
    EXPECT_EQ(holmFindings, 3);
    EXPECT_EQ(bhFindings, 4);
}

TEST(MultipleTesting, AdjustEachValueWhateverTheOrderAndKeepTiesEqual) {
    const std::vector<double> reversed(kFifteen.rbegin(), kFifteen.rend());
    const std::vector<double> holm = HolmAdjusted(kFifteen);
    const std::vector<double> bh = BenjaminiHochbergAdjusted(kFifteen);
    const std::vector<double> holmReversed = HolmAdjusted(reversed);
    const std::vector<double> bhReversed = BenjaminiHochbergAdjusted(reversed);
    for (std::size_t i = 0; i < kFifteen.size(); ++i) {
        EXPECT_DOUBLE_EQ(holmReversed[kFifteen.size() - 1 - i], holm[i]);
        EXPECT_DOUBLE_EQ(bhReversed[kFifteen.size() - 1 - i], bh[i]);
        EXPECT_GE(holm[i], bh[i]);
        EXPECT_GE(bh[i], kFifteen[i]);
    }
    ExpectNear(HolmAdjusted(std::vector<double>{0.02, 0.01, 0.02}), {0.04, 0.03, 0.04});
    ExpectNear(BenjaminiHochbergAdjusted(std::vector<double>{0.02, 0.01, 0.02}), {0.02, 0.02, 0.02});
    EXPECT_TRUE(HolmAdjusted(std::vector<double>{}).empty());
    EXPECT_THROW(BenjaminiHochbergAdjusted(std::vector<double>{0.5, 1.5}), std::invalid_argument);
}

}  // namespace
}  // namespace zt::statistics
