// The Frequency Chart: the counts up to the selected draw, the extremes,
// scale and axis ticks, the drawing, and the screen opened from its date
// screen.
#include "analyses/frequency_chart_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "draw_history/draw_store.h"
#include "entry/date_selection.h"
#include "platform/recording_device_context.h"
#include "shell/drawing.h"
#include "shell/screen_framework.h"
#include "support/test_support.h"

namespace zt::testing {
namespace {

using platform::Brush;
using platform::LineCall;
using platform::Pen;
using platform::RecordingDeviceContext;
using platform::TextCall;

constexpr int kChartDateButton = 1004;

const Pen kBarPen{PenStyle::Solid, 3, palette::Purple};
const Pen kTickPen{PenStyle::Solid, 1, palette::Purple};
const Pen kGuidePen{PenStyle::Dotted, 1, palette::Magenta};
const Pen kAxisPen{PenStyle::Solid, 3, palette::DarkGreen};

const std::set<int> kFirstDraw = {9, 11, 19, 22, 29, 42};

// The tick heights of the chart up to index 208: the scale 331 / 17 added up.
const std::vector<int> kHeightsAt208 = {19, 38, 58, 77, 97, 116, 136, 155, 175, 194, 214, 233, 253, 272, 292, 311, 331};

// Seven draws that hold every number once.
DrawStore EveryNumberOnceStore() {
    DrawStore store;
    for (int d = 0; d < 7; ++d) {
        DrawRow row{};
        for (int j = 0; j < 6; ++j) row[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(d * 6 + j + 1);
        store.DrawArchive.push_back(row);
    }
    return store;
}

std::vector<LineCall> LinesWith(const RecordingDeviceContext& recorder, const Pen& pen) {
    std::vector<LineCall> lines;
    for (const LineCall& line : recorder.Lines())
        if (line.pen == pen) lines.push_back(line);
    return lines;
}

// The index in the display list of the bar line of number n.
std::size_t BarCallIndex(const RecordingDeviceContext& recorder, int n) {
    const auto& calls = recorder.Calls();
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (const auto* line = std::get_if<LineCall>(&calls[i]))
            if (line->pen == kBarPen && line->x1 == 13 * n + 54) return i;
    return calls.size();
}

// --- Counting and scale ------------------------------------------------------

TEST(AnalyzeFrequencyChart, FirstDrawAloneCountsItsSixNumbers) {
    DrawStore store = DrawStore::Shipped();
    const FrequencyChartAnalysis chart = AnalyzeFrequencyChart(store, 0);
    for (int n = 1; n <= 42; ++n) {
        EXPECT_EQ(chart.counts[static_cast<std::size_t>(n)], kFirstDraw.count(n) ? 1 : 0) << n;
        EXPECT_EQ(chart.BarTop(n), kFirstDraw.count(n) ? 24 : 356) << n;
        EXPECT_EQ(chart.HasGuideLine(n), kFirstDraw.count(n) == 1) << n;
    }
    EXPECT_EQ(chart.largest, 1);
    EXPECT_EQ(chart.smallest, 0);
    EXPECT_DOUBLE_EQ(chart.scale, 331.0);
    EXPECT_EQ(chart.labelStep, 1);
    EXPECT_EQ(chart.ticks, (std::vector<FrequencyChartTick>{{331, 1, true}}));
}

TEST(AnalyzeFrequencyChart, ShippedHistoryUpToTheNewestDraw) {
    DrawStore store = DrawStore::Shipped();
    const FrequencyChartAnalysis chart = AnalyzeFrequencyChart(store, 208);
    EXPECT_EQ(chart.largest, 37);
    EXPECT_EQ(chart.smallest, 20);
    EXPECT_NEAR(chart.scale, 19.4706, 1e-4);
    EXPECT_EQ(chart.labelStep, 1);
    ASSERT_EQ(chart.ticks.size(), kHeightsAt208.size());
    for (std::size_t t = 0; t < kHeightsAt208.size(); ++t)
        EXPECT_EQ(chart.ticks[t], (FrequencyChartTick{kHeightsAt208[t], 21 + static_cast<int>(t), true})) << t;

    int total = 0;
    for (int n = 1; n <= 42; ++n) total += chart.counts[static_cast<std::size_t>(n)];
    EXPECT_EQ(total, 209 * 6);
    // The tallest bar reaches y = 24 or 25; the rarest is a stub below the axis.
    for (int n = 1; n <= 42; ++n) {
        const int count = chart.counts[static_cast<std::size_t>(n)];
        if (count == 37) {
            EXPECT_GE(chart.BarTop(n), 24) << n;
            EXPECT_LE(chart.BarTop(n), 25) << n;
        } else if (count == 20) {
            EXPECT_EQ(chart.BarTop(n), 356) << n;
        }
    }
}

TEST(AnalyzeFrequencyChart, StartsFromClearedCountersEveryTime) {
    DrawStore store = DrawStore::Shipped();
    store.NumberCounts.fill(500);
    const FrequencyChartAnalysis first = AnalyzeFrequencyChart(store, 0);
    const FrequencyChartAnalysis again = AnalyzeFrequencyChart(store, 0);
    EXPECT_EQ(first.counts, again.counts);
    EXPECT_EQ(first.largest, 1);
    // The scratch counters hold this analysis's counts.
    EXPECT_EQ(store.NumberCounts[9], 1);
    EXPECT_EQ(store.NumberCounts[1], 0);
}

TEST(AnalyzeFrequencyChart, EqualCountsGiveStubsOnAnAxisOfOneCount) {
    DrawStore store = EveryNumberOnceStore();
    const FrequencyChartAnalysis chart = AnalyzeFrequencyChart(store, 6);
    EXPECT_EQ(chart.largest, 1);
    EXPECT_EQ(chart.smallest, 1);
    EXPECT_DOUBLE_EQ(chart.scale, 331.0);
    EXPECT_EQ(chart.labelStep, 1);
    EXPECT_EQ(chart.ticks, (std::vector<FrequencyChartTick>{{331, 2, true}}));
    for (int n = 1; n <= 42; ++n) {
        EXPECT_EQ(chart.BarTop(n), 356) << n;
        EXPECT_FALSE(chart.HasGuideLine(n)) << n;
    }
}

TEST(AnalyzeFrequencyChart, AWideRangeKeepsTheScaleAtOneTenth) {
    // 3400 draws of 1..6: a range of 3400 counts would give 0.097 pixels each.
    DrawStore store;
    store.DrawArchive.assign(3400, DrawRow{1, 2, 3, 4, 5, 6});
    const FrequencyChartAnalysis chart = AnalyzeFrequencyChart(store, 3399);
    EXPECT_EQ(chart.largest, 3400);
    EXPECT_EQ(chart.smallest, 0);
    EXPECT_DOUBLE_EQ(chart.scale, 0.1);
    EXPECT_EQ(chart.labelStep, 161);
    ASSERT_FALSE(chart.ticks.empty());
    for (const FrequencyChartTick& tick : chart.ticks) {
        EXPECT_LT(tick.height, 335);
        EXPECT_EQ(tick.labelled, tick.value % 161 == 0) << tick.value;
    }
    EXPECT_EQ(chart.ticks.back().height, 334);
    EXPECT_EQ(chart.BarTop(1), 15);
}

TEST(AnalyzeFrequencyChart, CountsStopAtTheSelectedDrawAndAtTheEndOfTheArchive) {
    DrawStore store = EveryNumberOnceStore();
    const FrequencyChartAnalysis upToSecond = AnalyzeFrequencyChart(store, 1);
    EXPECT_EQ(upToSecond.counts[12], 1);
    EXPECT_EQ(upToSecond.counts[13], 0);
    const FrequencyChartAnalysis pastTheEnd = AnalyzeFrequencyChart(store, 500);
    EXPECT_EQ(pastTheEnd.counts[42], 1);
}

// --- Drawing ----------------------------------------------------------------

TEST(DrawFrequencyChart, DrawsTheFirstDrawChart) {
    DrawStore store = DrawStore::Shipped();
    RecordingDeviceContext recorder;
    DrawFrequencyChart(recorder, AnalyzeFrequencyChart(store, 0), "Wednesday March  1, 1995      (1 Draw)");

    const auto rectangles = recorder.Rectangles();
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_EQ(rectangles[0], (platform::RectangleCall{1, 1, 637, 439, Pen{PenStyle::Solid, 3, palette::Red},
                                                      Brush{palette::LightGrey}}));
    EXPECT_TRUE(std::holds_alternative<platform::RectangleCall>(recorder.Calls().front()));
    const std::vector<LineCall> axes = LinesWith(recorder, kAxisPen);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(std::make_tuple(axes[0].x1, axes[0].y1, axes[0].x2, axes[0].y2), std::make_tuple(38, 357, 630, 357));
    EXPECT_EQ(std::make_tuple(axes[1].x1, axes[1].y1, axes[1].x2, axes[1].y2), std::make_tuple(40, 5, 40, 356));

    // Upright number labels: tens above units.
    const struct {
        int n;
        const char* tens;
        const char* units;
    } labels[] = {{5, " ", "5"}, {12, "1", "2"}, {42, "4", "2"}};
    for (const auto& l : labels) {
        EXPECT_EQ(recorder.TextAt(13 * l.n + 50, 363)->text, l.tens) << l.n;
        EXPECT_EQ(recorder.TextAt(13 * l.n + 50, 376)->text, l.units) << l.n;
        EXPECT_EQ(recorder.TextAt(13 * l.n + 50, 376)->textColour, palette::Yellow);
    }

    ExpectTextsAt(recorder, {
                                {50, 5, "Number of Times Numbers Drawn", palette::DarkBlue},
                                {5, 395, "From:", palette::DarkBlue},
                                {22, 415, "To:", palette::DarkBlue},
                                {51, 395, "Wednesday March 1, 1995", palette::Blue},
                                {51, 415, "Wednesday March  1, 1995      (1 Draw)", palette::Blue},
                                {3, 16, "   1", palette::Purple},
                                {3, 355, "   0", palette::Purple},
                            });

    const std::vector<LineCall> ticks = LinesWith(recorder, kTickPen);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(std::make_tuple(ticks[0].x1, ticks[0].y1, ticks[0].x2, ticks[0].y2), std::make_tuple(35, 24, 39, 24));

    const std::vector<LineCall> bars = LinesWith(recorder, kBarPen);
    ASSERT_EQ(bars.size(), 42u);
    for (const LineCall& bar : bars) {
        const int n = (bar.x1 - 54) / 13;
        EXPECT_EQ(bar.x1, 13 * n + 54);
        EXPECT_EQ(bar.x2, bar.x1);
        EXPECT_EQ(bar.y1, 355);
        EXPECT_EQ(bar.y2, kFirstDraw.count(n) ? 24 : 356) << n;
    }
    const std::vector<LineCall> guides = LinesWith(recorder, kGuidePen);
    ASSERT_EQ(guides.size(), 6u);
    std::set<int> guided;
    for (const LineCall& guide : guides) {
        EXPECT_EQ(guide.x1, 41);
        EXPECT_EQ(guide.y1, 24);
        EXPECT_EQ(guide.y2, 24);
        guided.insert((guide.x2 - 54) / 13);
    }
    EXPECT_EQ(guided, kFirstDraw);
    // From 42 down, so that a lower bar stands over the higher ones' guides.
    EXPECT_LT(BarCallIndex(recorder, 42), BarCallIndex(recorder, 9));
    EXPECT_LT(BarCallIndex(recorder, 2), BarCallIndex(recorder, 1));
}

TEST(DrawFrequencyChart, LabelsEveryTickOfTheNewestDrawChart) {
    DrawStore store = DrawStore::Shipped();
    RecordingDeviceContext recorder;
    DrawFrequencyChart(recorder, AnalyzeFrequencyChart(store, 208), "");
    const std::vector<LineCall> ticks = LinesWith(recorder, kTickPen);
    ASSERT_EQ(ticks.size(), kHeightsAt208.size());
    for (std::size_t t = 0; t < kHeightsAt208.size(); ++t) {
        const int d = kHeightsAt208[t];
        EXPECT_EQ(std::make_tuple(ticks[t].x1, ticks[t].y1, ticks[t].x2, ticks[t].y2),
                  std::make_tuple(35, 355 - d, 39, 355 - d));
        const TextCall* label = recorder.TextAt(3, 347 - d);
        ASSERT_NE(label, nullptr) << d;
        EXPECT_EQ(label->text, FormatInt(21 + static_cast<int>(t), 4));
        EXPECT_EQ(label->text.size(), 4u);
        EXPECT_EQ(label->textColour, palette::Purple);
    }
    EXPECT_EQ(recorder.TextAt(3, 355)->text, "  20");
}

TEST(DrawFrequencyChart, ShortTicksStandBetweenTheLabelledOnes) {
    // 21 draws of 1..6: a range of 21 counts, 15.76 pixels each, labels on
    // every second count.
    DrawStore store;
    store.DrawArchive.assign(21, DrawRow{1, 2, 3, 4, 5, 6});
    const FrequencyChartAnalysis chart = AnalyzeFrequencyChart(store, 20);
    ASSERT_EQ(chart.labelStep, 2);
    RecordingDeviceContext recorder;
    DrawFrequencyChart(recorder, chart, "");

    const std::vector<LineCall> ticks = LinesWith(recorder, kTickPen);
    ASSERT_EQ(ticks.size(), 21u);
    const struct {
        int height;
        int x1;
    } firstThree[] = {{15, 37}, {31, 35}, {47, 37}};
    for (std::size_t t = 0; t < 3; ++t) {
        EXPECT_EQ(ticks[t].x1, firstThree[t].x1) << t;
        EXPECT_EQ(ticks[t].y1, 355 - firstThree[t].height) << t;
    }
    EXPECT_EQ(std::count_if(ticks.begin(), ticks.end(), [](const LineCall& l) { return l.x1 == 35; }), 10);
    EXPECT_EQ(recorder.TextAt(3, 347 - 31)->text, "   2");
    EXPECT_EQ(recorder.TextAt(3, 347 - 15), nullptr);
}

// --- The screen -------------------------------------------------------------

class FrequencyChartScreenTest : public ProgramTest {};

TEST_F(FrequencyChartScreenTest, OpensFromTheChartDateScreenOnTheSelectedDraw) {
    AnalyzerWindow& dateScreen = OpenScreen(kChartDateButton);
    Click(dateScreen, 1025);
    ASSERT_EQ(DrawCursor, 0);
    Click(dateScreen, 1020);
    AnalyzerWindow& chart = Front();
    ASSERT_EQ(chart.Title(), "Frequency Chart");
    ASSERT_EQ(ScreenId, 11);

    const RecordingDeviceContext paint = PaintAll(chart);
    EXPECT_EQ(paint.TextAt(51, 415)->text, "Wednesday March  1, 1995      (1 Draw)");
    EXPECT_EQ(LinesWith(paint, kGuidePen).size(), 6u);
    // A repaint draws the same picture again.
    EXPECT_EQ(PaintAll(chart).Calls(), paint.Calls());

    Click(chart, 1017);
    EXPECT_EQ(ScreenId, 5);
    Click(dateScreen, 1026);
    Click(dateScreen, 1020);
    const RecordingDeviceContext newest = PaintAll(Front());
    EXPECT_EQ(newest.TextAt(51, 415)->text, "Wednesday February 26, 1997   (209 Draws)");
    EXPECT_EQ(newest.TextAt(3, 347 - 331)->text, "  37");
}

}  // namespace
}  // namespace zt::testing
