#include "analyses/trend_graph_screen.h"

#include <algorithm>

#include "draw_history/draw_calendar.h"
#include "entry/date_selection.h"
#include "shell/drawing.h"
#include "shell/screen_framework.h"
#include "shell/selection_commands.h"

namespace zt {
namespace {

constexpr int kZeroY = 220;
constexpr int kStartX = 7;
constexpr int kGridStep = 18;
constexpr int kLineWidth = 4;

std::string CountText(int drawCount) {
    if (drawCount > kTrendMaxDraws) return "600  Draws";
    if (drawCount == 1) return "1 Draw";
    return std::to_string(drawCount) + "  Draws";
}

bool HoldsNumber(const DrawRow& draw, int number) { return std::find(draw.begin(), draw.end(), number) != draw.end(); }

}  // namespace

TrendGraph AnalyzeTrend(const DrawStore& store, int drawCursor, int cursorLimit, int testedNumber) {
    TrendGraph graph;
    graph.drawCount = cursorLimit - drawCursor;
    graph.lastIndex = graph.drawCount > kTrendMaxDraws ? drawCursor + kTrendMaxDraws - 1 : cursorLimit - 1;
    graph.countText = CountText(graph.drawCount);
    graph.toText = FormatDrawDate(graph.lastIndex, 2);

    const int end = std::min(cursorLimit, static_cast<int>(store.DrawArchive.size()));
    double y = kZeroY;
    int x = kStartX;
    for (int i = std::max(drawCursor, 0); i < drawCursor + kTrendMaxDraws && i < end; ++i) {
        x = x + 1;
        y = y + (HoldsNumber(store.DrawArchive[static_cast<std::size_t>(i)], testedNumber) ? -6.0 : 1.0);
        graph.points.push_back({x, static_cast<int>(y)});
    }
    return graph;
}

void DrawTrendGraph(DeviceContext& dc, const TrendGraph& graph, int testedNumber, std::string_view fromText) {
    dc.SetBkColor(palette::LightGrey);
    DrawFilledRect(dc, 1, 1, 637, 439, 3, palette::Red);

    dc.SetTextColor(palette::DarkBlue);
    DrawText(dc, 500, 5, "Tested Number:");
    DrawText(dc, 94, 5, "From:");
    DrawText(dc, 111, 20, "To:");
    dc.SetTextColor(palette::Purple);
    DrawText(dc, 10, 5, graph.countText);
    DrawText(dc, 140, 5, fromText);
    DrawText(dc, 140, 20, graph.toText);
    dc.SetTextColor(palette::Blue);
    DrawText(dc, 610, 5, FormatInt(testedNumber, 2));

    DrawLine(dc, 10, kZeroY, 610, kZeroY, PenStyle::Solid, 1, palette::Blue);
    DrawText(dc, 624, 212, "0");
    for (int k = 1; k <= 9; ++k) {
        const int below = kZeroY + kGridStep * k;
        const int above = kZeroY - kGridStep * k;
        DrawLine(dc, 8, below, 610, below, PenStyle::Dotted, 1, palette::Yellow);
        DrawLine(dc, 8, above, 610, above, PenStyle::Dotted, 1, palette::Yellow);
        DrawText(dc, 613, above - 8, std::string("+").append(FormatInt(k, 2)));
        DrawText(dc, 616, below - 8, std::string("-").append(FormatInt(k, 2)));
    }

    // One pen of its own for every segment of the line.
    dc.MoveTo(kStartX, kZeroY);
    const platform::Pen previous = dc.SelectPen({PenStyle::Solid, kLineWidth, palette::Red});
    for (const TrendPoint& point : graph.points) dc.LineTo(point.x, point.y);
    dc.SelectPen(previous);
}

TrendGraphScreen::TrendGraphScreen(AnalyzerWindow* parent, std::string title)
    : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 12);
}

void TrendGraphScreen::Paint(DeviceContext& dc) {
    DrawTrendGraph(dc, AnalyzeTrend(ProgramDrawStore(), DrawCursor, CursorLimit, TestedNumber), TestedNumber,
                   SelectedDateText);
}

}  // namespace zt
