#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "fair_draws.h"
#include "statistics/gaps.h"
#include "statistics/pairs.h"

namespace zt::statistics {
namespace {

using testing::Draw;

TEST(Pairs, IndexesEveryPairOnceInOrder) {
    int expected = 0;
    for (int a = 1; a <= 42; ++a)
        for (int b = a + 1; b <= 42; ++b) {
            ASSERT_EQ(PairIndex(a, b), expected);
            ASSERT_EQ(PairIndex(b, a), expected);
            ASSERT_EQ(PairAt(expected), (NumberPair{a, b}));
            ++expected;
        }
    EXPECT_EQ(expected, kPairCount);
    EXPECT_THROW(PairIndex(3, 3), std::invalid_argument);
    EXPECT_THROW(PairAt(861), std::invalid_argument);
}

// Three draws: 1-6, then 1, 2, 7-10, then 3-8.
std::vector<DrawRow> ThreeDraws() {
    return {Draw({1, 2, 3, 4, 5, 6}), Draw({10, 9, 8, 7, 2, 1}), Draw({3, 4, 5, 6, 7, 8})};
}

TEST(Pairs, CountsAndExpectationsOfAHandMadeHistory) {
    const PairCounts counts = CountPairs(ThreeDraws());
    EXPECT_EQ(counts[static_cast<std::size_t>(PairIndex(1, 2))], 2);
    EXPECT_EQ(counts[static_cast<std::size_t>(PairIndex(4, 6))], 2);
    EXPECT_EQ(counts[static_cast<std::size_t>(PairIndex(8, 7))], 2);
    EXPECT_EQ(counts[static_cast<std::size_t>(PairIndex(1, 3))], 1);
    EXPECT_EQ(counts[static_cast<std::size_t>(PairIndex(1, 42))], 0);
    const std::vector<PairRow> table = PairTable(counts, 3);
    ASSERT_EQ(table.size(), 861U);
    EXPECT_DOUBLE_EQ(table[0].Expected, 3.0 * 30.0 / 1722.0);
    for (const PairRow& row : table) EXPECT_GE(row.AdjustedPValue, row.PValue);
    EXPECT_THROW(PairTable(counts, 4), std::invalid_argument);
}

TEST(Pairs, MostFrequentComeFirstWithTiesByTheLowerNumber) {
    const std::vector<PairRow> top = MostFrequentPairs(PairTable(CountPairs(ThreeDraws()), 3));
    const std::vector<NumberPair> expected{{1, 2}, {3, 4}, {3, 5}, {3, 6}, {4, 5},
                                           {4, 6}, {5, 6}, {7, 8}, {1, 3}, {1, 4}};
    ASSERT_EQ(top.size(), expected.size());
    for (std::size_t i = 0; i < top.size(); ++i) {
        EXPECT_EQ(top[i].Pair, expected[i]) << "place " << i;
        EXPECT_EQ(top[i].Count, i < 8 ? 2 : 1) << "place " << i;
    }
}

TEST(Pairs, APairDrawnFarTooOftenStandsOutAfterTheCorrection) {
    // 41 and 42 together in 40 of 400 draws against the 7 chance predicts;
    // the most frequent pair of a fair history is not significant once
    // corrected for 861 pairs.
    std::vector<DrawRow> draws = testing::FairDraws(400, 11);
    for (std::size_t i = 0; i < 40; ++i) draws[i * 10] = Draw({41, 42, 1, 2, 3, 4});
    const std::vector<PairRow> table = PairTable(CountPairs(draws), 400);
    const PairRow& pair = table[static_cast<std::size_t>(PairIndex(41, 42))];
    EXPECT_GE(pair.Count, 40);
    EXPECT_LT(pair.AdjustedPValue, 1e-6);
    const std::vector<PairRow> fair = PairTable(CountPairs(testing::FairDraws(400, 12)), 400);
    const PairRow top = MostFrequentPairs(fair, 1).at(0);
    EXPECT_LT(top.PValue, 0.05);
    EXPECT_GT(top.AdjustedPValue, 0.05);
}

TEST(Gaps, DrawsSinceLastDrawnAndTheChanceOfAGapThatLong) {
    // 42 was last drawn four draws before the newest, 1 in the newest, 7 never.
    const std::vector<DrawRow> draws{Draw({1, 2, 3, 4, 5, 42}), Draw({2, 3, 4, 5, 6, 8}), Draw({2, 3, 4, 5, 6, 9}),
                                     Draw({2, 3, 4, 5, 6, 10}), Draw({1, 2, 3, 4, 5, 6})};
    const std::vector<NumberGap> gaps = GapTable(draws);
    ASSERT_EQ(gaps.size(), 42U);
    EXPECT_EQ(gaps[41].Number, 42);
    EXPECT_EQ(gaps[41].Gap, 4);
    EXPECT_FALSE(gaps[41].NeverDrawn);
    EXPECT_NEAR(gaps[41].ChanceOfGapThisLong, 1296.0 / 2401.0, 1e-15);
    EXPECT_EQ(gaps[0].Gap, 0);
    EXPECT_DOUBLE_EQ(gaps[0].ChanceOfGapThisLong, 1.0);
    EXPECT_EQ(gaps[9].Gap, 1);
    EXPECT_NEAR(gaps[9].ChanceOfGapThisLong, 6.0 / 7.0, 1e-15);
    EXPECT_EQ(gaps[6].Gap, 5);
    EXPECT_TRUE(gaps[6].NeverDrawn);
    EXPECT_NEAR(gaps[6].ChanceOfGapThisLong, 7776.0 / 16807.0, 1e-15);
    EXPECT_NE(NextDrawNote().find("6 in 42"), std::string::npos);
}

}  // namespace
}  // namespace zt::statistics
