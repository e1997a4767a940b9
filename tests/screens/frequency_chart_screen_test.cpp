// The Frequency Chart screen: the drawing of the chart, and the screen opened
// from its date screen.
#include "screens/frequency_chart/frequency_chart_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "analyses/frequency_chart_stores.h"
#include "draw_history/draw_store.h"
#include "platform/recording_device_context.h"
#include "screen_framework/command_ids.h"
#include "screen_framework/drawing.h"
#include "screen_framework/program_state.h"
#include "screens/chart_date/chart_date_screen.h"
#include "screens/frequency_chart/frequency_chart_bars.h"
#include "support/test_support.h"

namespace zt::testing {
namespace {

using platform::Brush;
using platform::LineCall;
using platform::Pen;
using platform::RecordingDeviceContext;
using platform::TextCall;

constexpr int kChartDateButton = command::OpenScreen(screen::kChartDate);

// The tests tell the parts of the chart apart by pen alone, so these four must equal the pens used
// in drawing. Bars and ticks share a colour and differ just in width.
const Pen kBarPen{PenStyle::Solid, 3, palette::kPurple};
const Pen kTickPen{PenStyle::Solid, 1, palette::kPurple};
const Pen kGuidePen{PenStyle::Dotted, 1, palette::kMagenta};
const Pen kAxisPen{PenStyle::Solid, 3, palette::kDarkGreen};

// Matches the whole pen (style, width and colour) and keeps the drawing order, which the tests
// rely on when they index the result, as in ticks[t] or axes[0].
std::vector<LineCall> LinesWith(const RecordingDeviceContext& recorder, const Pen& pen) {
    std::vector<LineCall> lines;
    for (const LineCall& line : recorder.Lines())
        if (line.Pen == pen) lines.push_back(line);
    return lines;
}

// The index in the display list of the bar line of number n.
std::size_t BarCallIndex(const RecordingDeviceContext& recorder, int n) {
    // The display list mixes rectangles, texts and lines, so get_if passes over whatever isn't a
    // line. If the bar is absent the result is the size of the list, which is greater than any
    // real index.
    const auto& calls = recorder.Calls();
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (const auto* line = std::get_if<LineCall>(&calls[i]))
            if (line->Pen == kBarPen && line->X1 == 13 * n + 54) return i;
    return calls.size();
}

// --- Drawing ----------------------------------------------------------------

TEST(DrawFrequencyChart, DrawsTheFirstDrawChart) {
    DrawStore store = DrawStore::Shipped();
    RecordingDeviceContext recorder;
    // The caption is handed over ready-made and must appear unchanged after "To:", with its double
    // space before the day. The date after "From:" has a single space there.
    DrawFrequencyChart(recorder, AnalyzeFrequencyChart(store.DrawArchive, 0), "Wednesday March  1, 1995      (1 Draw)");

    const auto rectangles = recorder.Rectangles();
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_EQ(rectangles[0], (platform::RectangleCall{1, 1, 637, 439, Pen{PenStyle::Solid, 3, palette::kRed},
                                                      Brush{palette::kLightGrey}}));
    // The filled rectangle has to come first, because its brush would paint over anything drawn
    // before it.
    EXPECT_TRUE(std::holds_alternative<platform::RectangleCall>(recorder.Calls().front()));
    // The horizontal axis is drawn before the vertical one, and the checks below depend on that
    // order.
    const std::vector<LineCall> axes = LinesWith(recorder, kAxisPen);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(std::make_tuple(axes[0].X1, axes[0].Y1, axes[0].X2, axes[0].Y2), std::make_tuple(38, 357, 630, 357));
    EXPECT_EQ(std::make_tuple(axes[1].X1, axes[1].Y1, axes[1].X2, axes[1].Y2), std::make_tuple(40, 5, 40, 356));

    // Upright number labels: tens above units.
    const struct {
        int N;
        const char* Tens;
        const char* Units;
    } labels[] = {{5, " ", "5"}, {12, "1", "2"}, {42, "4", "2"}};
    // Each digit starts four pixels left of its bar: number 12 has its bar at x = 210 and its
    // digits at x = 206. A number below 10 still gets a tens text, a single space.
    for (const auto& l : labels) {
        EXPECT_EQ(recorder.TextAt(13 * l.N + 50, 363)->Text, l.Tens) << l.N;
        EXPECT_EQ(recorder.TextAt(13 * l.N + 50, 376)->Text, l.Units) << l.N;
        EXPECT_EQ(recorder.TextAt(13 * l.N + 50, 376)->TextColour, palette::kYellow);
    }

    ExpectTextsAt(recorder, {
                                {50, 5, "Number of Times Numbers Drawn", palette::kDarkBlue},
                                {5, 395, "From:", palette::kDarkBlue},
                                {22, 415, "To:", palette::kDarkBlue},
                                {51, 395, "Wednesday March 1, 1995", palette::kBlue},
                                {51, 415, "Wednesday March  1, 1995      (1 Draw)", palette::kBlue},
                                {3, 16, "   1", palette::kPurple},
                                {3, 355, "   0", palette::kPurple},
                            });

    const std::vector<LineCall> ticks = LinesWith(recorder, kTickPen);
    ASSERT_EQ(ticks.size(), 1u);
    // The one tick is at height 331, so y = 355 - 331 = 24, level with the tops of the six bars.
    // Its label starts eight pixels higher, at 16.
    EXPECT_EQ(std::make_tuple(ticks[0].X1, ticks[0].Y1, ticks[0].X2, ticks[0].Y2), std::make_tuple(35, 24, 39, 24));

    const std::vector<LineCall> bars = LinesWith(recorder, kBarPen);
    ASSERT_EQ(bars.size(), 42u);
    for (const LineCall& bar : bars) {
        // Reverses X = 13 * n + 54. The division drops any remainder, so the next check is what
        // proves that the bar is exactly on its column.
        const int n = (bar.X1 - 54) / 13;
        EXPECT_EQ(bar.X1, 13 * n + 54);
        EXPECT_EQ(bar.X2, bar.X1);
        EXPECT_EQ(bar.Y1, 355);
        EXPECT_EQ(bar.Y2, kFirstDraw.count(n) ? 24 : 356) << n;
    }
    const std::vector<LineCall> guides = LinesWith(recorder, kGuidePen);
    ASSERT_EQ(guides.size(), 6u);
    std::set<int> guided;
    // A guide runs from just right of the vertical axis at x = 40 towards its bar, so its right
    // end tells which number it belongs to. Collecting these in a set shows that the six guides go
    // to six different numbers.
    for (const LineCall& guide : guides) {
        EXPECT_EQ(guide.X1, 41);
        EXPECT_EQ(guide.Y1, 24);
        EXPECT_EQ(guide.Y2, 24);
        guided.insert((guide.X2 - 54) / 13);
    }
    EXPECT_EQ(guided, kFirstDraw);
    // From 42 down, so that a lower bar stands over the higher ones' guides.
    EXPECT_LT(BarCallIndex(recorder, 42), BarCallIndex(recorder, 9));
    EXPECT_LT(BarCallIndex(recorder, 2), BarCallIndex(recorder, 1));
}

TEST(DrawFrequencyChart, LabelsEveryTickOfTheNewestDrawChart) {
    DrawStore store = DrawStore::Shipped();
    RecordingDeviceContext recorder;
    DrawFrequencyChart(recorder, AnalyzeFrequencyChart(store.DrawArchive, 208), "");
    const std::vector<LineCall> ticks = LinesWith(recorder, kTickPen);
    ASSERT_EQ(ticks.size(), kHeightsAt208.size());
    for (std::size_t t = 0; t < kHeightsAt208.size(); ++t) {
        // Heights count upwards from y = 355 while screen y grows downwards, hence the
        // subtraction. The label starts eight pixels above its tick: for d = 331 the tick is at 24
        // and the label at 16.
        const int d = kHeightsAt208[t];
        EXPECT_EQ(std::make_tuple(ticks[t].X1, ticks[t].Y1, ticks[t].X2, ticks[t].Y2),
                  std::make_tuple(35, 355 - d, 39, 355 - d));
        const TextCall* label = recorder.TextAt(3, 347 - d);
        ASSERT_NE(label, nullptr) << d;
        EXPECT_EQ(label->Text, FormatInt(21 + static_cast<int>(t), 4));
        // Labels are padded on the left to four characters, so 21 becomes two spaces and "21".
        EXPECT_EQ(label->Text.size(), 4u);
        EXPECT_EQ(label->TextColour, palette::kPurple);
    }
    // The smallest count is labelled at y = 355 itself, not eight pixels higher as the tick labels
    // are, and it has no tick line.
    EXPECT_EQ(recorder.TextAt(3, 355)->Text, "  20");
}

TEST(DrawFrequencyChart, ShortTicksStandBetweenTheLabelledOnes) {
    // 21 draws of 1..6: a range of 21 counts, 15.76 pixels each, labels on
    // every second count.
    DrawStore store;
    store.DrawArchive.assign(21, DrawRow{1, 2, 3, 4, 5, 6});
    const FrequencyChartAnalysis counted = AnalyzeFrequencyChart(store.DrawArchive, 20);
    // The rest of the test needs a step of 2; with a step of 1 there would be no short ticks to
    // look for.
    ASSERT_EQ(FrequencyChartBarsOf(counted).LabelStep, 2);
    RecordingDeviceContext recorder;
    DrawFrequencyChart(recorder, counted, "");

    const std::vector<LineCall> ticks = LinesWith(recorder, kTickPen);
    ASSERT_EQ(ticks.size(), 21u);
    // The heights are multiples of 331 / 21 with the fraction dropped: 15.76 gives 15, 31.52 gives
    // 31 and 47.29 gives 47. A labelled tick starts at x = 35, a short one at 37.
    const struct {
        int Height;
        int X1;
    } firstThree[] = {{15, 37}, {31, 35}, {47, 37}};
    for (std::size_t t = 0; t < 3; ++t) {
        EXPECT_EQ(ticks[t].X1, firstThree[t].X1) << t;
        EXPECT_EQ(ticks[t].Y1, 355 - firstThree[t].Height) << t;
    }
    // Of the counts 1 to 21, the even ones from 2 to 20 are labelled, which makes ten long ticks.
    EXPECT_EQ(std::count_if(ticks.begin(), ticks.end(), [](const LineCall& l) { return l.X1 == 35; }), 10);
    EXPECT_EQ(recorder.TextAt(3, 347 - 31)->Text, "   2");
    // TextAt gives null where no text was drawn, so this shows that the tick for count 1 has no
    // label.
    EXPECT_EQ(recorder.TextAt(3, 347 - 15), nullptr);
}

// --- The screen -------------------------------------------------------------

class FrequencyChartScreenTest : public ProgramTest {};

TEST_F(FrequencyChartScreenTest, OpensFromTheChartDateScreenOnTheSelectedDraw) {
    // This reference is used again after the chart has been closed, so the date screen's window
    // has to stay alive underneath it.
    AnalyzerWindow& dateScreen = OpenScreen(kChartDateButton);
    Click(dateScreen, command::kFirstEnteredDraw);
    // The click on the date screen sets the program's cursor, and the chart opened next takes its
    // draw from there. The later checks mean nothing unless it is 0.
    ASSERT_EQ(Program().DrawCursor, 0);
    Click(dateScreen, command::kOpenFollowOn);
    AnalyzerWindow& chart = Front();
    ASSERT_EQ(chart.Title(), "Frequency Chart");
    ASSERT_EQ(Program().ScreenId, screen::kFrequencyChart);

    const RecordingDeviceContext paint = PaintAll(chart);
    EXPECT_EQ(paint.TextAt(51, 415)->Text, "Wednesday March  1, 1995      (1 Draw)");
    // One guide for each of the six numbers of the first draw shows that the counts, and not just
    // the caption, follow the selected draw.
    EXPECT_EQ(LinesWith(paint, kGuidePen).size(), 6u);
    // A repaint draws the same picture again.
    EXPECT_EQ(PaintAll(chart).Calls(), paint.Calls());

    // Leaving the chart returns to the date screen. The chart reference isn't used after this; the
    // second chart is fetched afresh with Front().
    Click(chart, command::kExitFollowOn);
    EXPECT_EQ(Program().ScreenId, screen::kChartDate);
    Click(dateScreen, command::kLastEnteredDraw);
    Click(dateScreen, command::kOpenFollowOn);
    const RecordingDeviceContext newest = PaintAll(Front());
    EXPECT_EQ(newest.TextAt(51, 415)->Text, "Wednesday February 26, 1997   (209 Draws)");
    // The topmost label is at 347 - 331 = 16 and reads 37, the largest count over all 209 draws,
    // so the second chart was counted anew for the newly selected draw.
    EXPECT_EQ(newest.TextAt(3, 347 - 331)->Text, "  37");
}

}  // namespace
}  // namespace zt::testing
