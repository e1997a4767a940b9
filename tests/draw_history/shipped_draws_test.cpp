#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>

#include "draw_history/draw_store.h"
#include "tools/shipped_draws_generator.h"

namespace zt {
namespace {

struct QuotedDraw {
    int Index;
    DrawRow Numbers;
};

void PrintTo(const QuotedDraw& c, std::ostream* os) { *os << "index " << c.Index; }

class QuotedShippedDraw : public ::testing::TestWithParam<QuotedDraw> {};

TEST_P(QuotedShippedDraw, IsStoredAsQuoted) {
    const DrawStore store = DrawStore::Shipped();
    ASSERT_EQ(store.DrawArchive.size(), 209u);
    EXPECT_EQ(store.DrawArchive[static_cast<std::size_t>(GetParam().Index)], GetParam().Numbers);
}

INSTANTIATE_TEST_SUITE_P(ShippedDraws, QuotedShippedDraw,
                         ::testing::Values(QuotedDraw{0, {9, 11, 19, 22, 29, 42}},
                                           QuotedDraw{1, {8, 11, 16, 22, 26, 33}},
                                           QuotedDraw{41, {11, 15, 14, 36, 39, 40}},
                                           QuotedDraw{208, {4, 10, 16, 18, 26, 29}}));

TEST(ShippedDraws, EveryRowIsSixDistinctNumbersFromOneTo42) {
    const DrawStore store = DrawStore::Shipped();
    for (std::size_t i = 0; i < store.DrawArchive.size(); ++i) {
        const DrawRow& row = store.DrawArchive[i];
        const std::set<int> distinct(row.begin(), row.end());
        EXPECT_EQ(distinct.size(), 6u) << "index " << i;
        EXPECT_GE(*distinct.begin(), 1) << "index " << i;
        EXPECT_LE(*distinct.rbegin(), 42) << "index " << i;
    }
}

TEST(ShippedDraws, OnlyIndex41IsOutOfAscendingOrder) {
    const DrawStore store = DrawStore::Shipped();
    for (std::size_t i = 0; i < store.DrawArchive.size(); ++i) {
        const DrawRow& row = store.DrawArchive[i];
        EXPECT_EQ(std::is_sorted(row.begin(), row.end()), i != 41) << "index " << i;
    }
}

TEST(ShippedDraws, NumbersAreDrawnBetween20And37Times) {
    std::array<int, 43> counts{};
    for (const DrawRow& row : DrawStore::Shipped().DrawArchive) {
        for (std::uint8_t number : row) {
            ++counts[number];
        }
    }
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(*std::max_element(counts.begin() + 1, counts.end()), 37);
    EXPECT_EQ(*std::min_element(counts.begin() + 1, counts.end()), 20);
}

TEST(ShippedDraws, CommittedFileIsWhatTheGeneratorWrites) {
    std::ifstream in(ZT_SOURCE_DIR "/draw_history/shipped_draws.inc", std::ios::binary);
    ASSERT_TRUE(in) << "cannot open draw_history/shipped_draws.inc";
    const std::string committed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(committed, tools::GenerateShippedDrawsFile()) << "run zt-make-shipped-draws to write the file again";
}

TEST(ShippedDraws, CompiledInRowsAreTheGeneratedRows) {
    const std::vector<tools::ShippedRow> generated = tools::GenerateShippedDraws();
    const DrawStore store = DrawStore::Shipped();
    ASSERT_EQ(store.DrawArchive.size(), generated.size());
    for (std::size_t i = 0; i < generated.size(); ++i) {
        EXPECT_TRUE(std::equal(generated[i].begin(), generated[i].end(), store.DrawArchive[i].begin()))
            << "index " << i;
    }
}

}  // namespace
}  // namespace zt
