// The Frequency Analyzer: counting a period's draws, the scale, the ticks and
// bars it gives, and the drawing of the chart.
#include "analyses/frequency_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "draw_history/draw_store.h"
#include "platform/recording_device_context.h"
#include "shell/drawing.h"
#include "shell/screen_framework.h"
#include "shell/selection_commands.h"
#include "support/test_support.h"
#include "support/two_year_store.h"

namespace zt::testing {
namespace {

using platform::Brush;
using platform::DrawingCall;
using platform::LineCall;
using platform::Pen;
using platform::RecordingDeviceContext;
using platform::RectangleCall;
using platform::TextCall;

using Counts = std::array<int, 43>;

constexpr int kFrequencyButton = 1000;

const Pen kTickPen{PenStyle::Solid, 1, palette::Purple};
const Pen kBarPen{PenStyle::Solid, 3, palette::Purple};
const Pen kGuidePen{PenStyle::Dotted, 1, palette::Magenta};

struct PeriodCase {
    int period;
    int firstRow;
    int rows;
    const char* title;
};

const PeriodCase kPeriods[] = {
    {1, 1, 208, "Past 2 Years (208 Draws)"},  {2, 105, 104, "Past Year (104 Draws)"},
    {3, 157, 52, "Past 6 Months (52 Draws)"}, {4, 183, 26, "Past 3 Months (26 Draws)"},
    {5, 197, 12, "Past 6 Weeks (12 Draws)"},
};

// Rows `firstRow` to 208 hold number n counts[n] times, six entries to a row
// in number order, the rest of the rows 0; the rows before hold 1 six times,
// so that counting them would show on number 1.
DrawStore StoreWithCounts(int firstRow, const Counts& counts) {
    DrawStore store = TwoYearStore([](int) { return DrawRow{1, 1, 1, 1, 1, 1}; });
    std::vector<std::uint8_t> entries;
    for (int n = 1; n <= 42; ++n)
        entries.insert(entries.end(), static_cast<std::size_t>(counts[static_cast<std::size_t>(n)]),
                       static_cast<std::uint8_t>(n));
    EXPECT_LE(entries.size(), static_cast<std::size_t>(6 * (kRingSlots - firstRow + 1))) << "too many entries";
    entries.resize(static_cast<std::size_t>(6 * (kRingSlots - firstRow + 1)), 0);
    for (int r = firstRow; r <= kRingSlots; ++r)
        for (int j = 0; j < 6; ++j)
            store.TwoYearTable[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)] =
                entries[static_cast<std::size_t>(6 * (r - firstRow) + j)];
    return store;
}

// Counts with number 2 drawn `largest` times and every other number
// `smallest` times.
Counts SpreadCounts(int smallest, int largest) {
    Counts counts{};
    counts.fill(smallest);
    counts[0] = 0;
    counts[2] = largest;
    return counts;
}

// Six weeks of real-looking draws, six distinct numbers a row: 7 in the first
// five rows, the other entries going round 1..41 without 7, and 42 never. So
// 1..6 and 8..28 are drawn twice, 29..41 once. The rows before six weeks hold
// 42 and 7, which the six-week view must not count.
DrawStore SixWeekStore() {
    DrawStore store = TwoYearStore([](int) { return DrawRow{42, 7, 1, 2, 3, 4}; });
    std::vector<std::uint8_t> others;
    for (int n = 1; n <= 41; ++n)
        if (n != 7) others.push_back(static_cast<std::uint8_t>(n));
    std::size_t next = 0;
    for (int r = 197; r <= kRingSlots; ++r) {
        DrawRow& row = store.TwoYearTable[static_cast<std::size_t>(r)];
        for (std::size_t j = 0; j < 6; ++j) row[j] = (r <= 201 && j == 0) ? 7 : others[next++ % others.size()];
    }
    return store;
}

int SixWeekCount(int n) {
    if (n == 7) return 5;
    if (n == 42) return 0;
    return n <= 28 ? 2 : 1;
}

// --- Counting -----------------------------------------------------------------

TEST(AnalyzeFrequency, CountsOnlyTheRowsOfThePeriod) {
    for (const PeriodCase& c : kPeriods) {
        SCOPED_TRACE(c.title);
        DrawStore store = TwoYearStore(
            [&](int r) { return r < c.firstRow ? DrawRow{1, 2, 3, 4, 5, 6} : DrawRow{37, 38, 39, 40, 41, 42}; });
        store.NumberCounts.fill(500);  // left over from another screen
        const FrequencyAnalysis a = AnalyzeFrequency(store, c.period);
        EXPECT_EQ(a.firstRow, c.firstRow);
        EXPECT_EQ(a.title, c.title);
        for (int n = 0; n <= 42; ++n) EXPECT_EQ(a.counts[static_cast<std::size_t>(n)], n >= 37 ? c.rows : 0) << n;
        EXPECT_EQ(store.NumberCounts, a.counts) << "the counts are left in the store's scratch counters";
        EXPECT_EQ(a.largest, c.rows);
        EXPECT_EQ(a.smallest, 0);
    }
}

TEST(AnalyzeFrequency, ShippedCountsAddUpToSixTimesTheRowsCounted) {
    DrawStore store = DrawStore::Shipped();
    store.PrepareDrawStore();
    for (const PeriodCase& c : kPeriods) {
        const FrequencyAnalysis a = AnalyzeFrequency(store, c.period);
        EXPECT_EQ(std::accumulate(a.counts.begin() + 1, a.counts.end(), 0), 6 * c.rows) << c.title;
        EXPECT_EQ(a.counts[0], 0) << c.title;
        EXPECT_LT(a.smallest, a.largest) << c.title;
    }
}

TEST(AnalyzeFrequency, AllZeroTableGivesOneLongTickAndOnlyStubs) {
    for (const PeriodCase& c : kPeriods) {
        SCOPED_TRACE(c.title);
        DrawStore store = TwoYearStore(EmptyRow);
        const FrequencyAnalysis a = AnalyzeFrequency(store, c.period);
        EXPECT_EQ(a.counts[0], 6 * c.rows) << "slot 0 takes the empty entries";
        EXPECT_EQ(a.largest, 1);
        EXPECT_EQ(a.smallest, 0);
        EXPECT_EQ(a.scale, 331);
        EXPECT_EQ(a.labelStep, 1);
        EXPECT_EQ(a.ticks, (std::vector<FrequencyTick>{{331, 1, true}}));
        ASSERT_EQ(a.bars.size(), 42u);
        for (const FrequencyBar& bar : a.bars) {
            EXPECT_EQ(bar.top, 356) << bar.number;
            EXPECT_FALSE(bar.dotted) << bar.number;
        }
    }
}

TEST(AnalyzeFrequency, PeriodOutsideTheButtonsCountsNothing) {
    for (int period : {0, 6}) {
        DrawStore store = TwoYearStore(RowWithout42);
        const FrequencyAnalysis a = AnalyzeFrequency(store, period);
        EXPECT_EQ(a.title, "") << period;
        EXPECT_EQ(a.counts, (std::array<std::int16_t, 43>{})) << period;
        EXPECT_EQ(a.scale, 331) << period;
    }
}

// --- Scale, label step and ticks ----------------------------------------------

TEST(AnalyzeFrequency, SmallSpreadsGiveTheirTicksExactly) {
    const struct {
        int smallest;
        int largest;
        int scale;
        int labelStep;
        std::vector<FrequencyTick> ticks;
    } cases[] = {
        {0, 1, 331, 1, {{331, 1, true}}},
        {0, 2, 165, 1, {{165, 1, true}, {330, 2, true}}},
        {0, 5, 66, 1, {{66, 1, true}, {132, 2, true}, {198, 3, true}, {264, 4, true}, {330, 5, true}}},
        {28, 31, 110, 1, {{110, 29, true}, {220, 30, true}, {330, 31, true}}},
        // 331 / 17 = 19.5: every tick labelled; the 18th would stand at 342.
        {10,
         27,
         19,
         1,
         {{19, 11, true},
          {38, 12, true},
          {57, 13, true},
          {76, 14, true},
          {95, 15, true},
          {114, 16, true},
          {133, 17, true},
          {152, 18, true},
          {171, 19, true},
          {190, 20, true},
          {209, 21, true},
          {228, 22, true},
          {247, 23, true},
          {266, 24, true},
          {285, 25, true},
          {304, 26, true},
          {323, 27, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.smallest << " to " << c.largest);
        DrawStore store = StoreWithCounts(1, SpreadCounts(c.smallest, c.largest));
        const FrequencyAnalysis a = AnalyzeFrequency(store, 1);
        EXPECT_EQ(a.smallest, c.smallest);
        EXPECT_EQ(a.largest, c.largest);
        EXPECT_EQ(a.scale, c.scale);
        EXPECT_EQ(a.labelStep, c.labelStep);
        EXPECT_EQ(a.ticks, c.ticks);
    }
}

TEST(AnalyzeFrequency, SpreadOfTwentyLabelsEverySecondTick) {
    DrawStore store = StoreWithCounts(1, SpreadCounts(20, 40));
    const FrequencyAnalysis a = AnalyzeFrequency(store, 1);
    EXPECT_EQ(a.scale, 16);
    EXPECT_EQ(a.labelStep, 2);
    // 21 × 16 = 336 lies under 350 but above the highest tick of 334.
    ASSERT_EQ(a.ticks.size(), 20u);
    for (std::size_t i = 0; i < a.ticks.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        EXPECT_EQ(a.ticks[i].d, 16 * k);
        EXPECT_EQ(a.ticks[i].value, 20 + k);
        EXPECT_EQ(a.ticks[i].labelled, k % 2 == 0) << "value " << 20 + k;
    }
}

TEST(AnalyzeFrequency, TickAt345IsLeftOut) {
    // Spread 14: scale 23, and the 15th tick would stand at 345.
    DrawStore store = StoreWithCounts(183, SpreadCounts(3, 17));
    const FrequencyAnalysis a = AnalyzeFrequency(store, 4);
    EXPECT_EQ(a.scale, 23);
    ASSERT_EQ(a.ticks.size(), 14u);
    EXPECT_EQ(a.ticks.back(), (FrequencyTick{322, 17, true}));
}

TEST(AnalyzeFrequency, SpreadOf208GivesAScaleOf1AndLabelsEvery17th) {
    // A number in every draw and one in none.
    Counts counts{};
    counts[3] = 208;
    DrawStore store = StoreWithCounts(1, counts);
    const FrequencyAnalysis a = AnalyzeFrequency(store, 1);
    EXPECT_EQ(a.scale, 1);
    EXPECT_EQ(a.labelStep, 17);
    ASSERT_EQ(a.ticks.size(), 334u);
    EXPECT_EQ(a.ticks.front(), (FrequencyTick{1, 1, false}));
    EXPECT_EQ(a.ticks.back(), (FrequencyTick{334, 334, false}));
    std::vector<int> labelled;
    for (const FrequencyTick& t : a.ticks)
        if (t.labelled) labelled.push_back(t.value);
    EXPECT_EQ(labelled, (std::vector<int>{17, 34, 51, 68, 85, 102, 119, 136, 153, 170, 187, 204, 221, 238, 255, 272,
                                          289, 306, 323}));
    const FrequencyBar& bar3 = a.bars[42 - 3];
    EXPECT_EQ(bar3.top, 355 - 208);
}

TEST(AnalyzeFrequency, EqualCountsKeepAFiniteScale) {
    Counts counts{};
    counts.fill(3);
    counts[0] = 0;
    DrawStore store = StoreWithCounts(1, counts);
    const FrequencyAnalysis a = AnalyzeFrequency(store, 1);
    EXPECT_EQ(a.smallest, 3);
    EXPECT_EQ(a.largest, 3);
    EXPECT_EQ(a.scale, 331);
    EXPECT_EQ(a.ticks, (std::vector<FrequencyTick>{{331, 4, true}}));
    for (const FrequencyBar& bar : a.bars) {
        EXPECT_EQ(bar.top, 356) << bar.number;
        EXPECT_FALSE(bar.dotted) << bar.number;
    }
}

// --- Bars ---------------------------------------------------------------------

TEST(AnalyzeFrequency, SixWeekWorkedCase) {
    DrawStore store = SixWeekStore();
    const FrequencyAnalysis a = AnalyzeFrequency(store, 5);
    for (int n = 1; n <= 42; ++n) EXPECT_EQ(a.counts[static_cast<std::size_t>(n)], SixWeekCount(n)) << n;
    EXPECT_EQ(a.smallest, 0);
    EXPECT_EQ(a.largest, 5);
    EXPECT_EQ(a.scale, 66);
    EXPECT_EQ(a.labelStep, 1);
    EXPECT_EQ(a.ticks, (std::vector<FrequencyTick>{
                           {66, 1, true}, {132, 2, true}, {198, 3, true}, {264, 4, true}, {330, 5, true}}));

    ASSERT_EQ(a.bars.size(), 42u);
    for (std::size_t i = 0; i < a.bars.size(); ++i) {
        const FrequencyBar& bar = a.bars[i];
        const int n = 42 - static_cast<int>(i);
        EXPECT_EQ(bar.number, n);
        EXPECT_EQ(bar.x, 13 * n + 54);
    }
    EXPECT_EQ(a.bars[42 - 7], (FrequencyBar{7, 145, 25, true}));
    EXPECT_EQ(a.bars[42 - 1], (FrequencyBar{1, 67, 223, true}));
    EXPECT_EQ(a.bars[42 - 41], (FrequencyBar{41, 587, 289, true}));
    EXPECT_EQ(a.bars[0], (FrequencyBar{42, 600, 356, false})) << "a stub without a guide line";
}

// --- The screen -----------------------------------------------------------------

class FrequencyScreenTest : public ProgramTest {
protected:
    // Opens the screen over the given store and selects the period with its button.
    RecordingDeviceContext PaintOf(DrawStore store, int period) {
        ProgramDrawStore() = std::move(store);
        AnalyzerWindow& screen = OpenScreen(kFrequencyButton);
        EXPECT_NE(dynamic_cast<FrequencyScreen*>(&screen), nullptr);
        Click(screen, 716 + period);
        EXPECT_EQ(PeriodIndex, period);
        return PaintAll(screen);
    }
};

std::vector<LineCall> LinesWithPen(const RecordingDeviceContext& dc, const Pen& pen) {
    std::vector<LineCall> lines;
    for (const LineCall& line : dc.Lines())
        if (line.pen == pen) lines.push_back(line);
    return lines;
}

TEST_F(FrequencyScreenTest, FrameAxesNumberLabelsAndTitleComeFirstInThisOrder) {
    const RecordingDeviceContext dc = PaintOf(SixWeekStore(), 5);
    const std::vector<DrawingCall>& calls = dc.Calls();
    ASSERT_GT(calls.size(), 88u);

    const auto* frame = std::get_if<RectangleCall>(&calls[0]);
    ASSERT_NE(frame, nullptr) << "the frame is drawn first";
    EXPECT_EQ(*frame,
              (RectangleCall{1, 1, 637, 439, Pen{PenStyle::Solid, 3, palette::Red}, Brush{palette::LightGrey}}));

    const auto* horizontal = std::get_if<LineCall>(&calls[1]);
    ASSERT_NE(horizontal, nullptr);
    EXPECT_EQ(*horizontal,
              (LineCall{38, 357, 630, 357, Pen{PenStyle::Solid, 3, palette::DarkGreen}, palette::LightGrey}));

    for (int n = 1; n <= 42; ++n) {
        const std::string digits = n < 10 ? " " + std::to_string(n) : std::to_string(n);
        const auto* tens = std::get_if<TextCall>(&calls[static_cast<std::size_t>(2 * n)]);
        const auto* units = std::get_if<TextCall>(&calls[static_cast<std::size_t>(2 * n + 1)]);
        ASSERT_NE(tens, nullptr) << n;
        ASSERT_NE(units, nullptr) << n;
        EXPECT_EQ(*tens, (TextCall{13 * n + 50, 363, digits.substr(0, 1), palette::Yellow, palette::LightGrey}));
        EXPECT_EQ(*units, (TextCall{13 * n + 50, 376, digits.substr(1, 1), palette::Yellow, palette::LightGrey}));
    }

    const auto* vertical = std::get_if<LineCall>(&calls[86]);
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(*vertical, (LineCall{40, 5, 40, 356, Pen{PenStyle::Solid, 3, palette::DarkGreen}, palette::LightGrey}));

    const auto* title = std::get_if<TextCall>(&calls[87]);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(*title, (TextCall{450, 5, "Past 6 Weeks (12 Draws)", palette::DarkRed, palette::LightGrey}));
}

TEST_F(FrequencyScreenTest, TitleFollowsThePeriodButtons) {
    ProgramDrawStore() = SixWeekStore();
    AnalyzerWindow& screen = OpenScreen(kFrequencyButton);
    for (const PeriodCase& c : {kPeriods[4], kPeriods[1], kPeriods[3], kPeriods[0], kPeriods[2]}) {
        Click(screen, 716 + c.period);
        const RecordingDeviceContext dc = PaintAll(screen);
        const TextCall* title = dc.TextAt(450, 5);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text, c.title);
    }
}

TEST_F(FrequencyScreenTest, WorkedCaseTicksAndLabels) {
    const RecordingDeviceContext dc = PaintOf(SixWeekStore(), 5);
    const int labelY[] = {281, 215, 149, 83, 17};
    std::vector<LineCall> expectedTicks;
    for (int k = 1; k <= 5; ++k) {
        const TextCall* label = dc.TextAt(8, labelY[k - 1]);
        ASSERT_NE(label, nullptr) << k;
        EXPECT_EQ(*label,
                  (TextCall{8, labelY[k - 1], "  " + std::to_string(k), palette::DarkBlue, palette::LightGrey}));
        expectedTicks.push_back({35, 355 - 66 * k, 39, 355 - 66 * k, kTickPen, palette::LightGrey});
    }
    EXPECT_EQ(LinesWithPen(dc, kTickPen), expectedTicks) << "five long ticks and no short one";
    const TextCall* baseline = dc.TextAt(8, 350);
    ASSERT_NE(baseline, nullptr);
    EXPECT_EQ(*baseline, (TextCall{8, 350, "  0", palette::DarkBlue, palette::LightGrey}));
}

TEST_F(FrequencyScreenTest, UnlabelledTicksAreShort) {
    const RecordingDeviceContext dc = PaintOf(StoreWithCounts(1, SpreadCounts(20, 40)), 1);
    const std::vector<LineCall> ticks = LinesWithPen(dc, kTickPen);
    ASSERT_EQ(ticks.size(), 20u);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const int value = 20 + k;
        const int y = 355 - 16 * k;
        EXPECT_EQ(ticks[i], (LineCall{value % 2 == 0 ? 35 : 37, y, 39, y, kTickPen, palette::LightGrey})) << value;
        const TextCall* label = dc.TextAt(8, 347 - 16 * k);
        if (value % 2 == 0) {
            ASSERT_NE(label, nullptr) << value;
            EXPECT_EQ(label->text, " " + std::to_string(value));
        } else {
            EXPECT_EQ(label, nullptr) << value;
        }
    }
    const TextCall* baseline = dc.TextAt(8, 350);
    ASSERT_NE(baseline, nullptr);
    EXPECT_EQ(baseline->text, " 20");
}

TEST_F(FrequencyScreenTest, BarsRunFrom42DownTo1WithGuideLinesAfterEachBar) {
    const RecordingDeviceContext dc = PaintOf(SixWeekStore(), 5);
    std::vector<LineCall> expected;
    for (int n = 42; n >= 1; --n) {
        const int x = 13 * n + 54;
        const int count = SixWeekCount(n);
        const int top = count == 0 ? 356 : 355 - 66 * count;
        expected.push_back({x, 355, x, top, kBarPen, palette::LightGrey});
        if (count != 0) expected.push_back({41, top, x, top, kGuidePen, palette::LightGrey});
    }
    const std::vector<LineCall> lines = dc.Lines();
    ASSERT_GE(lines.size(), expected.size());
    const std::vector<LineCall> last(lines.end() - static_cast<std::ptrdiff_t>(expected.size()), lines.end());
    EXPECT_EQ(last, expected) << "the bars are the last lines drawn";
}

TEST_F(FrequencyScreenTest, LowerBarsAreDrawnOverTheGuideLinesOfHigherOnes) {
    const RecordingDeviceContext dc = PaintOf(SixWeekStore(), 5);
    const std::vector<LineCall> lines = dc.Lines();
    auto indexOf = [&](const LineCall& wanted) {
        return std::find(lines.begin(), lines.end(), wanted) - lines.begin();
    };
    // The guide line of 7 at y = 25 crosses the columns of 1 to 6.
    const auto guideOf7 = indexOf({41, 25, 145, 25, kGuidePen, palette::LightGrey});
    ASSERT_LT(guideOf7, static_cast<std::ptrdiff_t>(lines.size()));
    for (int n = 1; n <= 6; ++n) {
        const int x = 13 * n + 54;
        EXPECT_GT(indexOf({x, 355, x, 223, kBarPen, palette::LightGrey}), guideOf7) << n;
    }
}

TEST_F(FrequencyScreenTest, AllZeroTableShowsStubsAndOneLabel) {
    const RecordingDeviceContext dc = PaintOf(TwoYearStore(EmptyRow), 3);
    const std::vector<LineCall> bars = LinesWithPen(dc, kBarPen);
    ASSERT_EQ(bars.size(), 42u);
    for (const LineCall& bar : bars) {
        EXPECT_EQ(bar.y1, 355);
        EXPECT_EQ(bar.y2, 356);
    }
    EXPECT_TRUE(LinesWithPen(dc, kGuidePen).empty());
    EXPECT_EQ(LinesWithPen(dc, kTickPen), (std::vector<LineCall>{{35, 24, 39, 24, kTickPen, palette::LightGrey}}));
    const TextCall* label = dc.TextAt(8, 16);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "  1");
}

TEST_F(FrequencyScreenTest, EveryTextIsOnLightGrey) {
    const RecordingDeviceContext dc = PaintOf(SixWeekStore(), 5);
    for (const TextCall& text : dc.Texts()) EXPECT_EQ(text.background, palette::LightGrey) << text;
}

}  // namespace
}  // namespace zt::testing
