#include "statistics/random_pick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "statistics/uniformity.h"

namespace zt::statistics {
namespace {

// The first picks of the default seed, worked out apart from this code with
// a separate implementation of the engine (checked against the output the
// C++ standard gives for its 10000th value) and of the mapping. A change here
// changes every reproduced back-test.
TEST(RandomPicker, GivesTheSamePicksOnEveryMachine) {
    RandomPicker picker(kDefaultSeed);
    EXPECT_EQ(picker.Pick(), (DrawRow{8, 9, 22, 23, 28, 33}));
    EXPECT_EQ(picker.Pick(), (DrawRow{3, 5, 14, 17, 26, 31}));
    EXPECT_EQ(picker.Pick(), (DrawRow{3, 12, 14, 23, 35, 39}));
    RandomPicker other(kDefaultSeed + 1);
    EXPECT_NE(other.Pick(), (DrawRow{8, 9, 22, 23, 28, 33}));
}

TEST(RandomPicker, IntegersBelowABoundCoverItEvenly) {
    RandomPicker picker(3);
    std::vector<int> seen(7, 0);
    for (int i = 0; i < 70000; ++i) {
        const std::uint64_t value = picker.Below(7);
        ASSERT_LT(value, 7U);
        ++seen[value];
    }
    for (const int count : seen) EXPECT_NEAR(count, 10000, 400);
    EXPECT_EQ(picker.Below(1), 0U);
    EXPECT_THROW(picker.Below(0), std::invalid_argument);
}

TEST(RandomPicker, PicksSixDistinctNumbersEveryNumberAlike) {
    RandomPicker picker(5);
    constexpr int kPicks = 20000;
    std::vector<DrawRow> picks;
    for (int i = 0; i < kPicks; ++i) {
        const DrawRow pick = picker.Pick();
        ASSERT_TRUE(IsValidDraw(pick));
        ASSERT_TRUE(std::is_sorted(pick.begin(), pick.end()));
        picks.push_back(pick);
    }
    EXPECT_GT(UniformityTest(CountNumbers(picks), kPicks).PValue, 0.001);
}

}  // namespace
}  // namespace zt::statistics
