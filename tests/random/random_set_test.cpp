// The random set: six distinct numbers, a repeat drawn again at its position,
// and a source seeded from the time of day for every set.
#include "random/random_set.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <set>
#include <vector>

#include "platform/clock.h"

namespace zt {
namespace {

using platform::TimeOfDay;

// A source that gives the listed values in turn and counts what was taken.
class ScriptedSource {
public:
    explicit ScriptedSource(std::vector<int> values) : values_(std::move(values)) {}
    // An extra draw is recorded as a failure and answered with 0, because EXPECT_LT does not stop
    // the call and values_ must not be read past its end.
    int operator()() {
        EXPECT_LT(taken_, values_.size()) << "drew more values than scripted";
        return taken_ < values_.size() ? values_[taken_++] : 0;
    }
    std::size_t Taken() const { return taken_; }

private:
    std::vector<int> values_;
    std::size_t taken_ = 0;
};

TEST(DrawDistinctNumbers, RepeatIsDrawnAgainAtTheSamePosition) {
    const struct {
        const char* what;
        // The draws are zero-based and the set holds each kept draw plus one: in the second case
        // 4, 4, 9, 0, 41, 30, 20 loses its second 4 and becomes 5, 10, 1, 42, 31, 21.
        std::vector<int> draws;
        RandomNumbers set;
    } cases[] = {
        {"no repeat: draw order kept, values plus one", {4, 0, 41, 9, 20, 30}, {5, 1, 42, 10, 21, 31}},
        {"repeat of the first at position 1", {4, 4, 9, 0, 41, 30, 20}, {5, 10, 1, 42, 31, 21}},
        {"two repeats in a row of different earlier values", {4, 9, 4, 9, 4, 1, 2, 3, 5}, {5, 10, 2, 3, 4, 6}},
        {"repeats at the last position", {0, 1, 2, 3, 4, 0, 4, 2, 41}, {1, 2, 3, 4, 5, 42}},
    };
    for (const auto& c : cases) {
        ScriptedSource source(c.draws);
        EXPECT_EQ(DrawDistinctNumbers([&source] { return source(); }), c.set) << c.what;
        // The count shows that drawing stops at the sixth distinct number: the last case keeps 0
        // to 4, passes over 0, 4 and 2, and ends with 41, nine draws in all.
        EXPECT_EQ(source.Taken(), c.draws.size()) << c.what;
    }
}

class RandomSetTest : public ::testing::Test {
protected:
    // Drops the test's own clock source, which in ReadsTheClockForEverySet refers to a local of a
    // test body that has ended by now.
    void TearDown() override { platform::SetTimeOfDaySource({}); }

    static RandomNumbers GenerateAt(TimeOfDay time) {
        platform::SetTimeOfDaySource([time] { return time; });
        // RandomSet outlives each call, so it is cleared first; otherwise a set left by an earlier
        // call could pass for a new one.
        RandomSet = {};
        GenerateRandomSet();
        return RandomSet;
    }
};

TEST_F(RandomSetTest, SixDistinctNumbersFrom1To42AtEveryTimeOfDay) {
    std::array<int, 43> seen{};
    int sets = 0;
    for (int hours = 0; hours < 24; hours += 3) {
        for (int hundredths = 0; hundredths < 1000; ++hundredths) {
            const RandomNumbers set = GenerateAt({hours, hundredths % 60, hundredths / 100, hundredths % 100});
            const std::set<int> distinct(set.begin(), set.end());
            ASSERT_EQ(distinct.size(), 6u) << hours << " " << hundredths;
            // The set is sorted, so its ends are the smallest and largest number; both are checked
            // before the numbers serve as indexes into seen, which ends at 42.
            ASSERT_GE(*distinct.begin(), 1);
            ASSERT_LE(*distinct.rbegin(), 42);
            for (int n : set) ++seen[static_cast<std::size_t>(n)];
            ++sets;
        }
    }
    // 48 000 numbers: every number turns up near its share of 1 in 42.
    const double share = sets * 6.0 / 42.0;
    // Eight hours with 1000 times each give 8000 sets and a share of about 1142.9, so a count
    // passes from 1029 to 1257.
    for (int n = 1; n <= 42; ++n) {
        EXPECT_GT(seen[static_cast<std::size_t>(n)], 0.9 * share) << n;
        EXPECT_LT(seen[static_cast<std::size_t>(n)], 1.1 * share) << n;
    }
}

TEST_F(RandomSetTest, SameHundredthGivesTheSameSetWhateverCameBefore) {
    const TimeOfDay noon{12, 0, 0, 0};
    const RandomNumbers first = GenerateAt(noon);
    GenerateAt({17, 45, 3, 99});
    EXPECT_EQ(GenerateAt(noon), first);
    EXPECT_EQ(GenerateAt({0, 0, 0, 0}), GenerateAt({0, 0, 0, 0}));
    EXPECT_EQ(GenerateAt({23, 59, 59, 99}), GenerateAt({23, 59, 59, 99}));
}

TEST_F(RandomSetTest, EveryPartOfTheTimeOfDayChangesTheSet) {
    const TimeOfDay base{10, 20, 30, 40};
    const RandomNumbers baseSet = GenerateAt(base);
    // Each time differs from base in one part; 22 against 10 hours would look the same on a
    // twelve-hour clock.
    const TimeOfDay others[] = {{10, 20, 30, 41}, {10, 20, 30, 39}, {10, 20, 31, 40},
                                {10, 21, 30, 40}, {11, 20, 30, 40}, {22, 20, 30, 40}};
    for (const TimeOfDay& t : others)
        EXPECT_NE(GenerateAt(t), baseSet) << t.hours << ":" << t.minutes << ":" << t.seconds << "." << t.hundredths;

    // Across a second of consecutive hundredths hardly any two sets agree.
    std::set<RandomNumbers> sets;
    // Equal sets collapse in the std::set, so 99 out of 100 allows one coincidence.
    for (int h = 0; h < 100; ++h) sets.insert(GenerateAt({8, 15, 0, h}));
    EXPECT_GE(sets.size(), 99u);
}

TEST_F(RandomSetTest, ReadsTheClockForEverySet) {
    int reads = 0;
    platform::SetTimeOfDaySource([&reads] {
        ++reads;
        return TimeOfDay{9, 0, 0, reads};
    });
    GenerateRandomSet();
    EXPECT_EQ(reads, 1) << "seeded once for the whole set";
    GenerateRandomSet();
    EXPECT_EQ(reads, 2);
}

}  // namespace
}  // namespace zt
