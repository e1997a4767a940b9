#include "analyses/trend_graph.h"

#include <algorithm>
#include <cstddef>

#include "analyses/number_counts.h"

namespace zt {

TrendGraph AnalyzeTrend(std::span<const DrawRow> archive, int drawCursor, int cursorLimit, int testedNumber) {
    TrendGraph graph;
    graph.DrawCount = cursorLimit - drawCursor;
    graph.LastIndex = graph.DrawCount > kTrendMaxDraws ? drawCursor + kTrendMaxDraws - 1 : cursorLimit - 1;

    const int end = std::min(cursorLimit, static_cast<int>(archive.size()));
    for (int i = std::max(drawCursor, 0); i < drawCursor + kTrendMaxDraws && i < end; ++i)
        graph.Drawn.push_back(HoldsNumber(archive[static_cast<std::size_t>(i)], testedNumber) ? 1 : 0);
    return graph;
}

}  // namespace zt
