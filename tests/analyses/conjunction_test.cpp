// The Conjunction Analyzer's analysis: counting the draws shared with the
// tested number, and the extremes of the other counts.
#include "analyses/conjunction.h"

#include <gtest/gtest.h>

#include <map>

#include "analyses/conjunction_stores.h"
#include "support/two_year_store.h"

namespace zt::testing {
namespace {

// --- Counting -------------------------------------------------------------

TEST(AnalyzeConjunction, NumberNotDrawnInThePeriodCountsNothing) {
    const struct {
        const char* Name;
        std::map<int, DrawRow> Rows;
        int Period;
    } cases[] = {
        {"never drawn", {}, 1},
        {"drawn only before the year", {{104, DrawRow{42, 1, 2, 3, 4, 5}}}, 2},
        {"drawn only in the new-draw row", {{kNewDrawRow, DrawRow{42, 1, 2, 3, 4, 5}}}, 1},
        {"the period without rows", {{208, DrawRow{42, 1, 2, 3, 4, 5}}}, 6},
    };
    for (const auto& c : cases) {
        DrawStore store = StoreWith(c.Rows);
        const ConjunctionAnalysis a = AnalyzeConjunction(store.LastTwoYears(), 42, c.Period);
        EXPECT_EQ(a.TestedNumber, 42) << c.Name;
        EXPECT_EQ(a.DrawnCount, 0) << c.Name;
        EXPECT_EQ(a.Counts, NumberCounts{}) << c.Name;
        EXPECT_EQ(a.Maximum, 1) << c.Name;
        EXPECT_EQ(a.Minimum, 0) << c.Name;
    }
}

TEST(AnalyzeConjunction, CountsTheRowsOfThePeriodHoldingTheTestedNumber) {
    DrawStore store = StoreWith({
        {104, DrawRow{42, 1, 2, 3, 4, 5}},
        {105, DrawRow{1, 42, 2, 3, 4, 6}},
        {197, DrawRow{1, 2, 3, 4, 7, 42}},
        {208, DrawRow{8, 4, 3, 2, 1, 42}},
        {kNewDrawRow, DrawRow{42, 9, 10, 11, 12, 13}},
    });
    const struct {
        int Period;
        int Drawn;
        std::map<int, int> Counts;  // every number not listed: 0
    } cases[] = {
        {1, 4, {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}},
        {2, 3, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {6, 1}, {7, 1}, {8, 1}}},
        {4, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {7, 1}, {8, 1}}},
        {5, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {7, 1}, {8, 1}}},
    };
    for (const auto& c : cases) {
        const ConjunctionAnalysis a = AnalyzeConjunction(store.LastTwoYears(), 42, c.Period);
        EXPECT_EQ(a.DrawnCount, c.Drawn) << "period " << c.Period;
        for (int n = 1; n <= 42; ++n) {
            const auto listed = c.Counts.find(n);
            const int expected = listed == c.Counts.end() ? 0 : listed->second;
            EXPECT_EQ(a.Counts[static_cast<std::size_t>(n)], expected) << "period " << c.Period << ", number " << n;
        }
    }
}

TEST(AnalyzeConjunction, DrawnCountIsTheDrawsHoldingTheTestedNumber) {
    for (int draws : {0, 1, 2, 12}) {
        DrawStore store = FortyTwoWithOneToFive(draws);
        const ConjunctionAnalysis a = AnalyzeConjunction(store.LastTwoYears(), 42, 1);
        EXPECT_EQ(a.DrawnCount, draws);
        EXPECT_EQ(a.Counts[1], draws) << "1 is drawn with 42 every time";
    }
}

TEST(AnalyzeConjunction, ExtremesAreThoseOfTheOtherCounts) {
    const struct {
        const char* Name;
        DrawStore Store;
        int Maximum, Minimum;
    } cases[] = {
        {"counts 0 and 20", FortyTwoWithOneToFive(20), 20, 0},
        {"counts 0 and 208", FortyTwoWithOneToFive(208), 208, 0},
        {"counts 5 and 8", EveryOtherNumberFiveTimesWith42(3), 8, 5},
    };
    for (const auto& c : cases) {
        const ConjunctionAnalysis a = AnalyzeConjunction(c.Store.LastTwoYears(), 42, 1);
        EXPECT_EQ(a.Maximum, c.Maximum) << c.Name;
        EXPECT_EQ(a.Minimum, c.Minimum) << c.Name;
    }
}

TEST(AnalyzeConjunction, TheTestedNumbersOwnCountIsCleared) {
    DrawStore store = TwoYearStore(RowWithout42);
    const ConjunctionAnalysis a = AnalyzeConjunction(store.LastTwoYears(), 17, 1);
    EXPECT_EQ(a.Counts[17], 0) << "the tested number's own counter is cleared";
    EXPECT_GT(a.DrawnCount, 0);
}

TEST(AnalyzeConjunction, EqualOtherCountsGiveEqualExtremes) {
    DrawStore store = EveryOtherNumberFiveTimesWith42(0);
    const ConjunctionAnalysis a = AnalyzeConjunction(store.LastTwoYears(), 42, 1);
    EXPECT_EQ(a.DrawnCount, 41);
    EXPECT_EQ(a.Maximum, 5);
    EXPECT_EQ(a.Minimum, 5) << "the tested number's cleared count is not among the others";
}

}  // namespace
}  // namespace zt::testing
