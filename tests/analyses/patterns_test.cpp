// The Patterns screen's analysis: the marks of the last 208 draws.
#include "analyses/patterns.h"

#include <gtest/gtest.h>

#include <vector>

#include "analyses/patterns_stores.h"

namespace zt::testing {
namespace {

// --- Marks ----------------------------------------------------------------

TEST(PatternMarks, EveryNumberOfEveryRowWithTheIndicatedOnesMarked) {
    const DrawStore store = FortyTwoInRows3And208();
    const std::vector<PatternMark> marks = PatternMarks(store.LastTwoYears(), 42);
    ASSERT_EQ(marks.size(), 208u * 6);
    EXPECT_EQ(marks[0], (PatternMark{1, store.TwoYearTable[1][0], false}));
    std::vector<PatternMark> indicated;
    for (const PatternMark& mark : marks)
        if (mark.Indicated) indicated.push_back(mark);
    EXPECT_EQ(indicated, (std::vector<PatternMark>{{3, 42, true}, {208, 42, true}}));
}

TEST(PatternMarks, FewerDrawsThanTwoYearsStandInTheNewestRows) {
    const DrawStore store = FortyTwoInRows3And208();
    const std::vector<PatternMark> marks = PatternMarks(store.LastTwoYears().last(2), 42);
    ASSERT_EQ(marks.size(), 2u * 6);
    EXPECT_EQ(marks.front().Row, 207);
    EXPECT_EQ(marks.back(), (PatternMark{208, store.TwoYearTable[208][5], store.TwoYearTable[208][5] == 42}));
    // Rows beyond two years are not looked at.
    std::vector<DrawRow> longer(5, DrawRow{42, 1, 2, 3, 4, 5});
    longer.insert(longer.end(), store.LastTwoYears().begin(), store.LastTwoYears().end());
    EXPECT_EQ(PatternMarks(longer, 42), PatternMarks(store.LastTwoYears(), 42));
}

}  // namespace
}  // namespace zt::testing
