// The Trend Graph: the draw count and end date, the trend line over at most
// 600 draws, the drawing with one pen for the whole line, and the screen
// opened from its date screen.
#include "analyses/trend_graph_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "draw_history/draw_store.h"
#include "entry/date_selection.h"
#include "platform/recording_device_context.h"
#include "shell/drawing.h"
#include "shell/screen_framework.h"
#include "shell/selection_commands.h"
#include "support/test_support.h"

namespace zt::testing {
namespace {

using platform::LineCall;
using platform::Pen;
using platform::RecordingDeviceContext;
using platform::TextCall;

constexpr int kGraphDateButton = 1007;
constexpr int kTested = 5;

const Pen kTrendPen{PenStyle::Solid, 4, palette::Red};

// `draws` draws; the tested number stands in those whose index makes `holds` true.
DrawStore LongStore(int draws, bool (*holds)(int)) {
    DrawStore store;
    for (int i = 0; i < draws; ++i)
        store.DrawArchive.push_back(holds(i) ? DrawRow{1, 2, kTested, 30, 40, 41} : DrawRow{1, 2, 3, 30, 40, 41});
    store.TotalDraws = static_cast<std::int16_t>(draws);
    return store;
}

// Every seventh plotted draw from index 100 on holds the number.
bool EverySeventhFrom100(int i) { return i >= 100 && (i - 100) % 7 == 6; }
bool Never(int) { return false; }

// Counts the selections of the trend pen.
class PenCountingContext : public RecordingDeviceContext {
public:
    Pen SelectPen(const Pen& pen) override {
        if (pen == kTrendPen) ++trendPenSelections;
        return RecordingDeviceContext::SelectPen(pen);
    }
    int trendPenSelections = 0;
};

std::vector<LineCall> TrendSegments(const RecordingDeviceContext& recorder) {
    std::vector<LineCall> lines;
    for (const LineCall& line : recorder.Lines())
        if (line.pen == kTrendPen) lines.push_back(line);
    return lines;
}

// --- The trend ----------------------------------------------------------------

TEST(AnalyzeTrend, TheLastDrawAloneIsOneSegment) {
    const DrawStore store = DrawStore::Shipped();
    // Index 208 holds 4, 10, 16, 18, 26, 29.
    const struct {
        int number;
        TrendPoint end;
    } cases[] = {{1, {8, 221}}, {4, {8, 214}}, {29, {8, 214}}, {42, {8, 221}}};
    for (const auto& c : cases) {
        const TrendGraph graph = AnalyzeTrend(store, 208, 209, c.number);
        EXPECT_EQ(graph.drawCount, 1);
        EXPECT_EQ(graph.countText, "1 Draw");
        EXPECT_EQ(graph.lastIndex, 208);
        EXPECT_EQ(graph.toText, "Wednesday  February 26, 1997");
        EXPECT_EQ(graph.points, (std::vector<TrendPoint>{c.end})) << c.number;
    }
}

TEST(AnalyzeTrend, TheShippedHistoryFromTheFirstDraw) {
    const DrawStore store = DrawStore::Shipped();
    const TrendGraph graph = AnalyzeTrend(store, 0, 209, 26);
    EXPECT_EQ(graph.drawCount, 209);
    EXPECT_EQ(graph.countText, "209  Draws");
    EXPECT_EQ(graph.lastIndex, 208);
    EXPECT_EQ(graph.toText, "Wednesday  February 26, 1997");
    ASSERT_EQ(graph.points.size(), 209u);
    EXPECT_EQ(graph.points.front().x, 8);
    EXPECT_EQ(graph.points.back().x, 216);
    // Each draw with 26 takes the line six pixels up, each other one down.
    int y = 220;
    for (int i = 0; i <= 208; ++i) {
        const DrawRow& draw = store.DrawArchive[static_cast<std::size_t>(i)];
        y += std::find(draw.begin(), draw.end(), 26) != draw.end() ? -6 : 1;
        ASSERT_EQ(graph.points[static_cast<std::size_t>(i)], (TrendPoint{8 + i, y})) << i;
    }
}

TEST(AnalyzeTrend, AtMost600DrawsArePlotted) {
    const DrawStore store = LongStore(800, EverySeventhFrom100);
    const struct {
        int cursor;
        int limit;
        const char* countText;
        int lastIndex;
        const char* toText;
        std::size_t points;
    } cases[] = {
        {100, 800, "600  Draws", 699, "Saturday  November 10, 2001", 600},
        {200, 800, "600  Draws", 799, "Saturday  October 26, 2002", 600},
        {199, 800, "600  Draws", 798, "Wednesday  October 23, 2002", 600},
        {201, 800, "599  Draws", 799, "Saturday  October 26, 2002", 599},
        // The limit ends the line before the archive does.
        {100, 209, "109  Draws", 208, "Wednesday  February 26, 1997", 109},
    };
    for (const auto& c : cases) {
        const TrendGraph graph = AnalyzeTrend(store, c.cursor, c.limit, kTested);
        EXPECT_EQ(graph.countText, c.countText) << c.cursor;
        EXPECT_EQ(graph.lastIndex, c.lastIndex) << c.cursor;
        EXPECT_EQ(graph.toText, c.toText) << c.cursor;
        ASSERT_EQ(graph.points.size(), c.points) << c.cursor;
        EXPECT_EQ(graph.points.front().x, 8);
        EXPECT_EQ(graph.points.back().x, 7 + static_cast<int>(c.points));
    }
}

TEST(AnalyzeTrend, ANumberDrawnOnceInSevenStaysNearTheZeroLine) {
    const TrendGraph graph = AnalyzeTrend(LongStore(800, EverySeventhFrom100), 100, 800, kTested);
    ASSERT_EQ(graph.points.size(), 600u);
    EXPECT_EQ(graph.points[0], (TrendPoint{8, 221}));
    EXPECT_EQ(graph.points[5], (TrendPoint{13, 226}));
    EXPECT_EQ(graph.points[6], (TrendPoint{14, 220}));
    // 600 draws are 85 weeks of seven and five more.
    EXPECT_EQ(graph.points.back(), (TrendPoint{607, 225}));
}

TEST(AnalyzeTrend, ANumberNeverDrawnRunsBelowTheWindowUnclamped) {
    const TrendGraph graph = AnalyzeTrend(LongStore(800, Never), 0, 800, kTested);
    EXPECT_EQ(graph.points.back(), (TrendPoint{607, 820}));
}

// --- Drawing ----------------------------------------------------------------

TEST(DrawTrendGraph, DrawsTextsGridAndTheLineWithOnePen) {
    const DrawStore store = DrawStore::Shipped();
    PenCountingContext recorder;
    DrawTrendGraph(recorder, AnalyzeTrend(store, 0, 209, 7), 7, "Wednesday March  1, 1995");

    const auto rectangles = recorder.Rectangles();
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_EQ(std::make_tuple(rectangles[0].left, rectangles[0].top, rectangles[0].right, rectangles[0].bottom),
              std::make_tuple(1, 1, 637, 439));
    EXPECT_EQ(rectangles[0].pen, (Pen{PenStyle::Solid, 3, palette::Red}));
    EXPECT_EQ(rectangles[0].brush.colour, palette::LightGrey);

    ExpectTextsAt(recorder, {
                                {500, 5, "Tested Number:", palette::DarkBlue},
                                {94, 5, "From:", palette::DarkBlue},
                                {111, 20, "To:", palette::DarkBlue},
                                {10, 5, "209  Draws", palette::Purple},
                                {140, 5, "Wednesday March  1, 1995", palette::Purple},
                                {140, 20, "Wednesday  February 26, 1997", palette::Purple},
                                {610, 5, " 7", palette::Blue},
                                {624, 212, "0", palette::Blue},
                                {613, 194, "+ 1", palette::Blue},
                                {616, 230, "- 1", palette::Blue},
                                {613, 50, "+ 9", palette::Blue},
                                {616, 374, "- 9", palette::Blue},
                            });

    const std::vector<LineCall> lines = recorder.Lines();
    const auto has = [&lines](int x1, int y1, int x2, int y2, const Pen& pen) {
        return std::any_of(lines.begin(), lines.end(), [&](const LineCall& l) {
            return l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2 && l.pen == pen;
        });
    };
    EXPECT_TRUE(has(10, 220, 610, 220, Pen{PenStyle::Solid, 1, palette::Blue}));
    const Pen grid{PenStyle::Dotted, 1, palette::Yellow};
    for (int k = 1; k <= 9; ++k) {
        EXPECT_TRUE(has(8, 220 + 18 * k, 610, 220 + 18 * k, grid)) << k;
        EXPECT_TRUE(has(8, 220 - 18 * k, 610, 220 - 18 * k, grid)) << k;
    }

    // One red pen for all 209 segments, joined end to end from (7, 220).
    const std::vector<LineCall> segments = TrendSegments(recorder);
    ASSERT_EQ(segments.size(), 209u);
    EXPECT_EQ(recorder.trendPenSelections, 1);
    EXPECT_EQ(std::make_pair(segments.front().x1, segments.front().y1), std::make_pair(7, 220));
    for (std::size_t s = 1; s < segments.size(); ++s) {
        EXPECT_EQ(segments[s].x1, segments[s - 1].x2) << s;
        EXPECT_EQ(segments[s].y1, segments[s - 1].y2) << s;
    }
    EXPECT_EQ(segments.back().x2, 216);
    // The line is drawn last and the previous pen is selected again.
    EXPECT_EQ(std::get<LineCall>(recorder.Calls().back()), segments.back());
    EXPECT_EQ(recorder.CurrentPen(), Pen{});
}

TEST(DrawTrendGraph, TheLastDrawAloneIsOneShortSegment) {
    PenCountingContext recorder;
    DrawTrendGraph(recorder, AnalyzeTrend(DrawStore::Shipped(), 208, 209, 4), 4, "Wednesday February 26, 1997");
    const std::vector<LineCall> segments = TrendSegments(recorder);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(std::make_tuple(segments[0].x1, segments[0].y1, segments[0].x2, segments[0].y2),
              std::make_tuple(7, 220, 8, 214));
    EXPECT_EQ(recorder.TextAt(10, 5)->text, "1 Draw");
    EXPECT_EQ(recorder.TextAt(140, 5)->text, "Wednesday February 26, 1997");
    EXPECT_EQ(recorder.TextAt(140, 20)->text, "Wednesday  February 26, 1997");
    EXPECT_EQ(recorder.trendPenSelections, 1);
}

// --- The screen -------------------------------------------------------------

class TrendGraphScreenTest : public ProgramTest {};

TEST_F(TrendGraphScreenTest, OpensFromTheGraphDateScreenAndFollowsTheTestedNumber) {
    AnalyzerWindow& dateScreen = OpenScreen(kGraphDateButton);
    ASSERT_EQ(DrawCursor, 0);
    Click(dateScreen, 1020);
    AnalyzerWindow& graph = Front();
    ASSERT_EQ(graph.Title(), "Trend Graph");
    ASSERT_EQ(ScreenId, 12);

    const RecordingDeviceContext paint = PaintAll(graph);
    EXPECT_EQ(paint.TextAt(10, 5)->text, "209  Draws");
    EXPECT_EQ(paint.TextAt(140, 5)->text, "Wednesday March  1, 1995");
    EXPECT_EQ(paint.TextAt(140, 20)->text, "Wednesday  February 26, 1997");
    EXPECT_EQ(paint.TextAt(610, 5)->text, " 1");
    EXPECT_EQ(TrendSegments(paint).size(), 209u);

    RecordingDeviceContext upDrawn;
    graph.SetDrawingRecorder(&upDrawn);
    Click(graph, 1016);
    graph.SetDrawingRecorder(nullptr);
    EXPECT_EQ(TestedNumber, 2);
    ASSERT_NE(upDrawn.TextAt(610, 5), nullptr);
    EXPECT_EQ(upDrawn.TextAt(610, 5)->text, " 2");
    EXPECT_NE(TrendSegments(upDrawn), TrendSegments(paint));
    EXPECT_EQ(TrendSegments(upDrawn), TrendSegments(PaintAll(graph)));

    Click(graph, 1017);
    ASSERT_EQ(ScreenId, 8);
    Click(dateScreen, 1026);
    Click(dateScreen, 1020);
    const RecordingDeviceContext last = PaintAll(Front());
    EXPECT_EQ(last.TextAt(10, 5)->text, "1 Draw");
    EXPECT_EQ(last.TextAt(140, 5)->text, "Wednesday February 26, 1997");
    EXPECT_EQ(TrendSegments(last).size(), 1u);
}

}  // namespace
}  // namespace zt::testing
