// The Trend Graph's analysis: the draw count, the last plotted draw and which
// of at most 600 plotted draws hold the number.
#include "analyses/trend_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "analyses/trend_stores.h"
#include "draw_history/draw_store.h"

namespace zt::testing {
namespace {

// The indexes of the plotted draws that hold the number.
std::vector<int> DrawnAt(const TrendGraph& graph) {
    std::vector<int> at;
    for (std::size_t i = 0; i < graph.Drawn.size(); ++i)
        if (graph.Drawn[i] != 0) at.push_back(static_cast<int>(i));
    return at;
}

// --- The trend ----------------------------------------------------------------

TEST(AnalyzeTrend, TheLastDrawAloneIsOnePlottedDraw) {
    const DrawStore store = DrawStore::Shipped();
    // Index 208 holds 4, 10, 16, 18, 26, 29.
    const struct {
        int Number;
        std::uint8_t Drawn;
    } cases[] = {{1, 0}, {4, 1}, {29, 1}, {42, 0}};
    for (const auto& c : cases) {
        const TrendGraph graph = AnalyzeTrend(store.DrawArchive, 208, 209, c.Number);
        EXPECT_EQ(graph.DrawCount, 1);
        EXPECT_EQ(graph.LastIndex, 208);
        EXPECT_EQ(graph.Drawn, (std::vector<std::uint8_t>{c.Drawn})) << c.Number;
    }
}

TEST(AnalyzeTrend, TheShippedHistoryFromTheFirstDraw) {
    const DrawStore store = DrawStore::Shipped();
    const TrendGraph graph = AnalyzeTrend(store.DrawArchive, 0, 209, 26);
    EXPECT_EQ(graph.DrawCount, 209);
    EXPECT_EQ(graph.LastIndex, 208);
    ASSERT_EQ(graph.Drawn.size(), 209u);
    for (std::size_t i = 0; i < graph.Drawn.size(); ++i) {
        const DrawRow& draw = store.DrawArchive[i];
        ASSERT_EQ(graph.Drawn[i] != 0, std::find(draw.begin(), draw.end(), 26) != draw.end()) << i;
    }
}

TEST(AnalyzeTrend, AtMost600DrawsArePlotted) {
    const DrawStore store = LongTrendStore(800, EverySeventhFrom100);
    const struct {
        int Cursor;
        int Limit;
        int DrawCount;
        int LastIndex;
        std::size_t Plotted;
    } cases[] = {
        {100, 800, 700, 699, 600},
        {200, 800, 600, 799, 600},
        {199, 800, 601, 798, 600},
        {201, 800, 599, 799, 599},
        // The limit ends the line before the archive does.
        {100, 209, 109, 208, 109},
    };
    for (const auto& c : cases) {
        const TrendGraph graph = AnalyzeTrend(store.DrawArchive, c.Cursor, c.Limit, kTrendNumber);
        EXPECT_EQ(graph.DrawCount, c.DrawCount) << c.Cursor;
        EXPECT_EQ(graph.LastIndex, c.LastIndex) << c.Cursor;
        EXPECT_EQ(graph.Drawn.size(), c.Plotted) << c.Cursor;
    }
}

TEST(AnalyzeTrend, ThePlottedDrawsStartAtTheCursor) {
    const TrendGraph graph = AnalyzeTrend(LongTrendStore(800, EverySeventhFrom100).DrawArchive, 100, 800, kTrendNumber);
    ASSERT_EQ(graph.Drawn.size(), 600u);
    // 600 draws are 85 weeks of seven and five more: the number in the last
    // draw of each week.
    const std::vector<int> at = DrawnAt(graph);
    ASSERT_EQ(at.size(), 85u);
    for (std::size_t k = 0; k < at.size(); ++k) EXPECT_EQ(at[k], 7 * static_cast<int>(k) + 6) << k;
}

TEST(AnalyzeTrend, ANumberNeverDrawnHoldsNoPlottedDraw) {
    const TrendGraph graph = AnalyzeTrend(LongTrendStore(800, NeverDrawn).DrawArchive, 0, 800, kTrendNumber);
    EXPECT_EQ(graph.Drawn.size(), 600u);
    EXPECT_TRUE(DrawnAt(graph).empty());
}

}  // namespace
}  // namespace zt::testing
