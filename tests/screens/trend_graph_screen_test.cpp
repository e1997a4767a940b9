// The Trend Graph screen: the line and texts made of the analysis, the drawing
// with one pen for the whole line, and the screen opened from its date screen.
#include "screens/trend_graph/trend_graph_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "analyses/trend_stores.h"
#include "draw_history/draw_store.h"
#include "platform/recording_device_context.h"
#include "screen_framework/command_ids.h"
#include "screen_framework/drawing.h"
#include "screen_framework/program_state.h"
#include "screens/graph_date/graph_date_screen.h"
#include "support/test_support.h"

namespace zt::testing {
namespace {

using platform::LineCall;
using platform::Pen;
using platform::RecordingDeviceContext;
using platform::TextCall;

constexpr int kGraphDateButton = command::OpenScreen(screen::kGraphDate);

const Pen kTrendPen{PenStyle::Solid, 4, palette::kRed};

// Counts the selections of the trend pen.
class PenCountingContext : public RecordingDeviceContext {
public:
    Pen SelectPen(const Pen& pen) override {
        if (pen == kTrendPen) ++TrendPenSelections;
        return RecordingDeviceContext::SelectPen(pen);
    }
    int TrendPenSelections = 0;
};

std::vector<LineCall> TrendSegments(const RecordingDeviceContext& recorder) {
    std::vector<LineCall> lines;
    for (const LineCall& line : recorder.Lines())
        if (line.Pen == kTrendPen) lines.push_back(line);
    return lines;
}

// --- The line and the texts --------------------------------------------------

TEST(TrendLine, TheLastDrawAloneIsOneSegment) {
    const DrawStore store = DrawStore::Shipped();
    // Index 208 holds 4, 10, 16, 18, 26, 29.
    const struct {
        int Number;
        TrendPoint End;
    } cases[] = {{1, {8, 221}}, {4, {8, 214}}, {29, {8, 214}}, {42, {8, 221}}};
    for (const auto& c : cases)
        EXPECT_EQ(TrendLine(AnalyzeTrend(store.DrawArchive, 208, 209, c.Number)), (std::vector<TrendPoint>{c.End}))
            << c.Number;
}

TEST(TrendLine, TheShippedHistoryFromTheFirstDraw) {
    const DrawStore store = DrawStore::Shipped();
    const std::vector<TrendPoint> line = TrendLine(AnalyzeTrend(store.DrawArchive, 0, 209, 26));
    ASSERT_EQ(line.size(), 209u);
    // Each draw with 26 takes the line six pixels up, each other one down.
    int y = 220;
    for (int i = 0; i <= 208; ++i) {
        const DrawRow& draw = store.DrawArchive[static_cast<std::size_t>(i)];
        y += std::find(draw.begin(), draw.end(), 26) != draw.end() ? -6 : 1;
        ASSERT_EQ(line[static_cast<std::size_t>(i)], (TrendPoint{8 + i, y})) << i;
    }
}

TEST(TrendLine, ANumberDrawnOnceInSevenStaysNearTheZeroLine) {
    const std::vector<TrendPoint> line =
        TrendLine(AnalyzeTrend(LongTrendStore(800, EverySeventhFrom100).DrawArchive, 100, 800, kTrendNumber));
    ASSERT_EQ(line.size(), 600u);
    EXPECT_EQ(line[0], (TrendPoint{8, 221}));
    EXPECT_EQ(line[5], (TrendPoint{13, 226}));
    EXPECT_EQ(line[6], (TrendPoint{14, 220}));
    // 600 draws are 85 weeks of seven and five more.
    EXPECT_EQ(line.back(), (TrendPoint{607, 225}));
}

TEST(TrendLine, ANumberNeverDrawnRunsBelowTheWindowUnclamped) {
    const std::vector<TrendPoint> line =
        TrendLine(AnalyzeTrend(LongTrendStore(800, NeverDrawn).DrawArchive, 0, 800, kTrendNumber));
    EXPECT_EQ(line.back(), (TrendPoint{607, 820}));
}

TEST(DrawTrendGraph, TheCountAndTheLastPlottedDrawsDate) {
    const DrawStore store = LongTrendStore(800, EverySeventhFrom100);
    const struct {
        int Cursor;
        int Limit;
        const char* CountText;
        const char* ToText;
    } cases[] = {
        {100, 800, "600  Draws", "Saturday  November 10, 2001"},
        {200, 800, "600  Draws", "Saturday  October 26, 2002"},
        {199, 800, "600  Draws", "Wednesday  October 23, 2002"},
        {201, 800, "599  Draws", "Saturday  October 26, 2002"},
        // The limit ends the line before the archive does.
        {100, 209, "109  Draws", "Wednesday  February 26, 1997"},
        {208, 209, "1 Draw", "Wednesday  February 26, 1997"},
        {207, 209, "2  Draws", "Wednesday  February 26, 1997"},
    };
    for (const auto& c : cases) {
        RecordingDeviceContext recorder;
        DrawTrendGraph(recorder, AnalyzeTrend(store.DrawArchive, c.Cursor, c.Limit, kTrendNumber), kTrendNumber, "");
        ASSERT_NE(recorder.TextAt(10, 5), nullptr);
        ASSERT_NE(recorder.TextAt(140, 20), nullptr);
        EXPECT_EQ(recorder.TextAt(10, 5)->Text, c.CountText) << c.Cursor;
        EXPECT_EQ(recorder.TextAt(140, 20)->Text, c.ToText) << c.Cursor;
    }
}

// --- Drawing ----------------------------------------------------------------

TEST(DrawTrendGraph, DrawsTextsGridAndTheLineWithOnePen) {
    const DrawStore store = DrawStore::Shipped();
    PenCountingContext recorder;
    DrawTrendGraph(recorder, AnalyzeTrend(store.DrawArchive, 0, 209, 7), 7, "Wednesday March  1, 1995");

    const auto rectangles = recorder.Rectangles();
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_EQ(std::make_tuple(rectangles[0].Left, rectangles[0].Top, rectangles[0].Right, rectangles[0].Bottom),
              std::make_tuple(1, 1, 637, 439));
    EXPECT_EQ(rectangles[0].Pen, (Pen{PenStyle::Solid, 3, palette::kRed}));
    EXPECT_EQ(rectangles[0].Brush.Colour, palette::kLightGrey);

    ExpectTextsAt(recorder, {
                                {500, 5, "Tested Number:", palette::kDarkBlue},
                                {94, 5, "From:", palette::kDarkBlue},
                                {111, 20, "To:", palette::kDarkBlue},
                                {10, 5, "209  Draws", palette::kPurple},
                                {140, 5, "Wednesday March  1, 1995", palette::kPurple},
                                {140, 20, "Wednesday  February 26, 1997", palette::kPurple},
                                {610, 5, " 7", palette::kBlue},
                                {624, 212, "0", palette::kBlue},
                                {613, 194, "+ 1", palette::kBlue},
                                {616, 230, "- 1", palette::kBlue},
                                {613, 50, "+ 9", palette::kBlue},
                                {616, 374, "- 9", palette::kBlue},
                            });

    const std::vector<LineCall> lines = recorder.Lines();
    const auto has = [&lines](int x1, int y1, int x2, int y2, const Pen& pen) {
        return std::any_of(lines.begin(), lines.end(), [&](const LineCall& l) {
            return l.X1 == x1 && l.Y1 == y1 && l.X2 == x2 && l.Y2 == y2 && l.Pen == pen;
        });
    };
    EXPECT_TRUE(has(10, 220, 610, 220, Pen{PenStyle::Solid, 1, palette::kBlue}));
    const Pen grid{PenStyle::Dotted, 1, palette::kYellow};
    for (int k = 1; k <= 9; ++k) {
        EXPECT_TRUE(has(8, 220 + 18 * k, 610, 220 + 18 * k, grid)) << k;
        EXPECT_TRUE(has(8, 220 - 18 * k, 610, 220 - 18 * k, grid)) << k;
    }

    // One red pen for all 209 segments, joined end to end from (7, 220).
    const std::vector<LineCall> segments = TrendSegments(recorder);
    ASSERT_EQ(segments.size(), 209u);
    EXPECT_EQ(recorder.TrendPenSelections, 1);
    EXPECT_EQ(std::make_pair(segments.front().X1, segments.front().Y1), std::make_pair(7, 220));
    for (std::size_t s = 1; s < segments.size(); ++s) {
        EXPECT_EQ(segments[s].X1, segments[s - 1].X2) << s;
        EXPECT_EQ(segments[s].Y1, segments[s - 1].Y2) << s;
    }
    EXPECT_EQ(segments.back().X2, 216);
    // The line is drawn last and the previous pen is selected again.
    EXPECT_EQ(std::get<LineCall>(recorder.Calls().back()), segments.back());
    EXPECT_EQ(recorder.CurrentPen(), Pen{});
}

TEST(DrawTrendGraph, TheLastDrawAloneIsOneShortSegment) {
    PenCountingContext recorder;
    DrawTrendGraph(recorder, AnalyzeTrend(DrawStore::Shipped().DrawArchive, 208, 209, 4), 4,
                   "Wednesday February 26, 1997");
    const std::vector<LineCall> segments = TrendSegments(recorder);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(std::make_tuple(segments[0].X1, segments[0].Y1, segments[0].X2, segments[0].Y2),
              std::make_tuple(7, 220, 8, 214));
    EXPECT_EQ(recorder.TextAt(10, 5)->Text, "1 Draw");
    EXPECT_EQ(recorder.TextAt(140, 5)->Text, "Wednesday February 26, 1997");
    EXPECT_EQ(recorder.TextAt(140, 20)->Text, "Wednesday  February 26, 1997");
    EXPECT_EQ(recorder.TrendPenSelections, 1);
}

// --- The screen -------------------------------------------------------------

class TrendGraphScreenTest : public ProgramTest {};

TEST_F(TrendGraphScreenTest, OpensFromTheGraphDateScreenAndFollowsTheTestedNumber) {
    AnalyzerWindow& dateScreen = OpenScreen(kGraphDateButton);
    ASSERT_EQ(Program().DrawCursor, 0);
    Click(dateScreen, command::kOpenFollowOn);
    AnalyzerWindow& graph = Front();
    ASSERT_EQ(graph.Title(), "Trend Graph");
    ASSERT_EQ(Program().ScreenId, screen::kTrendGraph);

    const RecordingDeviceContext paint = PaintAll(graph);
    EXPECT_EQ(paint.TextAt(10, 5)->Text, "209  Draws");
    EXPECT_EQ(paint.TextAt(140, 5)->Text, "Wednesday March  1, 1995");
    EXPECT_EQ(paint.TextAt(140, 20)->Text, "Wednesday  February 26, 1997");
    EXPECT_EQ(paint.TextAt(610, 5)->Text, " 1");
    EXPECT_EQ(TrendSegments(paint).size(), 209u);

    RecordingDeviceContext upDrawn;
    graph.SetDrawingRecorder(&upDrawn);
    Click(graph, command::kNumberUp);
    graph.SetDrawingRecorder(nullptr);
    EXPECT_EQ(Program().TestedNumber, 2);
    ASSERT_NE(upDrawn.TextAt(610, 5), nullptr);
    EXPECT_EQ(upDrawn.TextAt(610, 5)->Text, " 2");
    EXPECT_NE(TrendSegments(upDrawn), TrendSegments(paint));
    EXPECT_EQ(TrendSegments(upDrawn), TrendSegments(PaintAll(graph)));

    Click(graph, command::kExitFollowOn);
    ASSERT_EQ(Program().ScreenId, screen::kGraphDate);
    Click(dateScreen, command::kLastEnteredDraw);
    Click(dateScreen, command::kOpenFollowOn);
    const RecordingDeviceContext last = PaintAll(Front());
    EXPECT_EQ(last.TextAt(10, 5)->Text, "1 Draw");
    EXPECT_EQ(last.TextAt(140, 5)->Text, "Wednesday February 26, 1997");
    EXPECT_EQ(TrendSegments(last).size(), 1u);
}

}  // namespace
}  // namespace zt::testing
