// The 'OVERDUE' Chart: the weighted ratings of the five bands, the shift to a
// lowest rating of 0, the bar heights in steps of 4 pixels, and the drawing.
#include "analyses/overdue_screen.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "draw_history/draw_store.h"
#include "platform/recording_device_context.h"
#include "shell/drawing.h"
#include "shell/screen_framework.h"
#include "support/test_support.h"
#include "support/two_year_store.h"

namespace zt::testing {
namespace {

using platform::LineCall;
using platform::Pen;
using platform::RecordingDeviceContext;
using platform::TextCall;

constexpr int kOverdueButton = 1003;
constexpr double kAbsent = 15.0 / 7.0;

const Pen kBarPen{PenStyle::Solid, 3, palette::DarkRed};
const Pen kGuidePen{PenStyle::Dotted, 1, palette::Magenta};

DrawStore EmptyStoreWith(const std::map<int, DrawRow>& rows) {
    DrawStore store = TwoYearStore(EmptyRow);
    for (const auto& [r, row] : rows) store.TwoYearTable[static_cast<std::size_t>(r)] = row;
    return store;
}

// A few draws at the edges of the bands: 21..26 in the last row of band 1,
// 27..32 in the first of band 2, 1 and 3 in the last of band 3, 1 and 2 in the
// first of band 4, and 1..6 in all twelve rows of band 5. Every other row is
// empty, and 7..12 and 33..42 are never drawn.
DrawStore BandEdgeStore() {
    std::map<int, DrawRow> rows = {
        {104, DrawRow{21, 22, 23, 24, 25, 26}},
        {105, DrawRow{27, 28, 29, 30, 31, 32}},
        {182, DrawRow{1, 3, 13, 14, 15, 16}},
        {183, DrawRow{1, 2, 17, 18, 19, 20}},
    };
    for (int r = 197; r <= 208; ++r) rows[r] = DrawRow{1, 2, 3, 4, 5, 6};
    return EmptyStoreWith(rows);
}

// Every number drawn the same number of times in each band (14, 7, 3, 2 and
// 1 times), the rows left over empty: all ratings are equal and below 0.
DrawStore EqualRatingsStore() {
    DrawStore store = TwoYearStore(EmptyRow);
    const int fullRows[] = {98, 49, 21, 14, 7};
    int band = 0;
    for (const OverdueBlock& block : OverdueBlocks()) {
        for (int i = 0; i < fullRows[band]; ++i) {
            DrawRow row{};
            for (int j = 0; j < 6; ++j)
                row[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>((i % 7) * 6 + j + 1);
            store.TwoYearTable[static_cast<std::size_t>(block.firstRow + i)] = row;
        }
        ++band;
    }
    return store;
}

// The bar tops of BandEdgeStore, scale 31: 3.6, 9.5 and 13.1 pixels for 2, 3
// and 4 to 6; 312 to 323 pixels for the numbers drawn in bands 1 to 4 alone
// and those never drawn.
int BandEdgeTop(int n) {
    if (n <= 2) return 356;
    if (n == 3) return 347;
    if (n <= 6) return 343;
    if (n >= 13 && n <= 16) return 39;
    if (n >= 17 && n <= 20) return 43;
    return 35;
}

std::vector<LineCall> LinesWith(const RecordingDeviceContext& dc, const Pen& pen) {
    std::vector<LineCall> lines;
    for (const LineCall& line : dc.Lines())
        if (line.pen == pen) lines.push_back(line);
    return lines;
}

// --- Ratings --------------------------------------------------------------

TEST(OverdueBlocks, BandsBetweenThePeriodsFirstRowsWithTheHalfLengthsAsDivisors) {
    const OverdueBlock expected[] = {
        {1, 104, 1, 104}, {105, 156, 2, 52}, {157, 182, 3, 26}, {183, 196, 4, 13}, {197, 208, 5, 6},
    };
    const std::array<OverdueBlock, 5> blocks = OverdueBlocks();
    for (std::size_t p = 0; p < blocks.size(); ++p) {
        EXPECT_EQ(blocks[p].firstRow, expected[p].firstRow) << "band " << p + 1;
        EXPECT_EQ(blocks[p].lastRow, expected[p].lastRow) << "band " << p + 1;
        EXPECT_EQ(blocks[p].weight, expected[p].weight) << "band " << p + 1;
        EXPECT_EQ(blocks[p].divisor, expected[p].divisor) << "band " << p + 1;
    }
}

TEST(AnalyzeOverdue, EachBandWeighsItsDrawsWithItsWeightAndDivisor) {
    DrawStore store = BandEdgeStore();
    const OverdueAnalysis a = AnalyzeOverdue(store);
    const struct {
        int number;
        double rating;
    } cases[] = {
        {7, kAbsent},  // never drawn: the largest rating
        {42, kAbsent},
        {21, kAbsent - 1.0 / 104},                // once in band 1
        {27, kAbsent - 2.0 / 52},                 // once in band 2
        {13, kAbsent - 3.0 / 26},                 // once in band 3
        {17, kAbsent - 4.0 / 13},                 // once in band 4 (of 14 rows)
        {4, kAbsent - 5.0 * 12 / 6},              // twelve times in band 5
        {2, kAbsent - 4.0 / 13 - 10},             // bands 4 and 5
        {3, kAbsent - 3.0 / 26 - 10},             // bands 3 and 5
        {1, kAbsent - 3.0 / 26 - 4.0 / 13 - 10},  // bands 3, 4 and 5
    };
    for (const auto& c : cases)
        EXPECT_NEAR(a.unshiftedRatings[static_cast<std::size_t>(c.number)], c.rating, 1e-12) << "number " << c.number;
}

TEST(AnalyzeOverdue, ShiftMakesTheLowestRatingZeroAndBarsStepBy4Pixels) {
    DrawStore store = BandEdgeStore();
    const OverdueAnalysis a = AnalyzeOverdue(store);
    const double lowest = kAbsent - 3.0 / 26 - 4.0 / 13 - 10;
    EXPECT_NEAR(a.shift, lowest, 1e-12);
    EXPECT_NEAR(a.highest, kAbsent - lowest, 1e-12);
    // 331 / 10.4231 = 31.76.
    EXPECT_EQ(a.scale, 31);
    const struct {
        int number;
        double rating;
        int height;
    } cases[] = {
        {1, 0, 0},
        {2, 3.0 / 26, 0},              // 3.6 pixels: under 4, a stub
        {3, 4.0 / 13, 8},              // 9.5 pixels
        {4, 3.0 / 26 + 4.0 / 13, 12},  // 13.1 pixels
        {17, 10 + 3.0 / 26, 312},
        {13, 10 + 4.0 / 13, 316},
        {7, 10 + 3.0 / 26 + 4.0 / 13, 320},
    };
    for (const auto& c : cases) {
        const auto n = static_cast<std::size_t>(c.number);
        EXPECT_NEAR(a.ratings[n], c.rating, 1e-12) << "number " << c.number;
        EXPECT_EQ(a.heights[n], c.height) << "number " << c.number;
    }
}

TEST(AnalyzeOverdue, NoShiftWhenNoRatingIsNegative) {
    DrawStore store = EmptyStoreWith({{208, DrawRow{1, 2, 3, 4, 5, 6}}});
    const OverdueAnalysis a = AnalyzeOverdue(store);
    EXPECT_EQ(a.shift, 0);
    EXPECT_NEAR(a.ratings[1], kAbsent - 5.0 / 6, 1e-12);
    EXPECT_NEAR(a.highest, kAbsent, 1e-12);
    EXPECT_EQ(a.scale, 154);
    // The bars start from rating 0, not from the lowest rating 1.31.
    EXPECT_EQ(a.heights[1], 200);
    EXPECT_EQ(a.heights[7], 328);
}

TEST(AnalyzeOverdue, BarsRunFrom42DownTo1WithGuidesAboveTheirTops) {
    DrawStore store = BandEdgeStore();
    const OverdueAnalysis a = AnalyzeOverdue(store);
    ASSERT_EQ(a.bars.size(), 42u);
    for (std::size_t i = 0; i < a.bars.size(); ++i) {
        const int n = 42 - static_cast<int>(i);
        const OverdueBar& bar = a.bars[i];
        EXPECT_EQ(bar.number, n);
        EXPECT_EQ(bar.x, 13 * n + 54);
        EXPECT_EQ(bar.top, BandEdgeTop(n)) << "number " << n;
        EXPECT_EQ(bar.guideLine, BandEdgeTop(n) < 355) << "number " << n;
    }
}

TEST(AnalyzeOverdue, EqualRatingsDrawEveryBarAsAStub) {
    DrawStore store = EqualRatingsStore();
    const OverdueAnalysis a = AnalyzeOverdue(store);
    EXPECT_LT(a.shift, 0);
    EXPECT_EQ(a.highest, 0);
    EXPECT_EQ(a.scale, 1) << "no range to divide by";
    for (std::size_t n = 1; n <= 42; ++n) EXPECT_EQ(a.ratings[n], 0) << "number " << n;
    for (const OverdueBar& bar : a.bars) {
        EXPECT_EQ(bar.top, 356) << "number " << bar.number;
        EXPECT_FALSE(bar.guideLine) << "number " << bar.number;
    }
}

// --- Drawing --------------------------------------------------------------

class OverdueScreenTest : public ProgramTest {};

TEST_F(OverdueScreenTest, FixedAxisOfZeroToTenWhateverTheDraws) {
    DrawStore shipped = DrawStore::Shipped();
    shipped.PrepareDrawStore();
    for (const DrawStore& store : {shipped, BandEdgeStore(), EqualRatingsStore()}) {
        ProgramDrawStore() = store;
        AnalyzerWindow& screen = OpenScreen(kOverdueButton);
        const RecordingDeviceContext dc = PaintAll(screen);

        const Pen tickPen{PenStyle::Solid, 1, palette::Blue};
        std::vector<LineCall> expectedTicks;
        for (int k = 1; k <= 10; ++k)
            expectedTicks.push_back({36, 355 - 33 * k, 39, 355 - 33 * k, tickPen, palette::LightGrey});
        EXPECT_EQ(LinesWith(dc, tickPen), expectedTicks);
        for (int k = 0; k <= 10; ++k) {
            const TextCall* label = dc.TextAt(18, 347 - 33 * k);
            ASSERT_NE(label, nullptr) << k;
            EXPECT_EQ(label->text, FormatInt(k, 2));
            EXPECT_EQ(label->textColour, palette::DarkBlue);
        }
        Click(screen, 1013);
    }
}

TEST_F(OverdueScreenTest, PaintDrawsFrameAxesNumberRowAndBars) {
    ProgramDrawStore() = BandEdgeStore();
    AnalyzerWindow& screen = OpenScreen(kOverdueButton);
    const RecordingDeviceContext dc = PaintAll(screen);

    ASSERT_FALSE(dc.Rectangles().empty());
    EXPECT_EQ(dc.Rectangles().front(), (platform::RectangleCall{1, 1, 637, 439, Pen{PenStyle::Solid, 3, palette::Red},
                                                                platform::Brush{palette::LightGrey}}));
    const Pen axisPen{PenStyle::Solid, 3, palette::DarkGreen};
    EXPECT_EQ(LinesWith(dc, axisPen), (std::vector<LineCall>{{38, 357, 630, 357, axisPen, palette::LightGrey},
                                                             {40, 5, 40, 356, axisPen, palette::LightGrey}}));
    for (int n : {1, 9, 10, 42}) {
        const std::string digits = FormatInt(n, 2);
        for (const auto& [y, text] : {std::pair{363, digits.substr(0, 1)}, std::pair{376, digits.substr(1, 1)}}) {
            const TextCall* call = dc.TextAt(13 * n + 50, y);
            ASSERT_NE(call, nullptr) << n;
            EXPECT_EQ(call->text, text) << n;
            EXPECT_EQ(call->textColour, palette::Yellow) << n;
        }
    }

    // Bars 42 down to 1, each followed by its guide; stubs have none.
    std::vector<LineCall> bars;
    for (const LineCall& line : dc.Lines())
        if (line.pen == kBarPen || line.pen == kGuidePen) bars.push_back(line);
    std::vector<LineCall> expected;
    for (int n = 42; n >= 1; --n) {
        const int x = 13 * n + 54;
        const int top = BandEdgeTop(n);
        expected.push_back({x, 355, x, top, kBarPen, palette::LightGrey});
        if (top < 355) expected.push_back({45, top - 1, x, top - 1, kGuidePen, palette::LightGrey});
    }
    EXPECT_EQ(bars, expected);
}

TEST_F(OverdueScreenTest, EqualRatingsShowOnlyStubs) {
    ProgramDrawStore() = EqualRatingsStore();
    AnalyzerWindow& screen = OpenScreen(kOverdueButton);
    const RecordingDeviceContext dc = PaintAll(screen);
    EXPECT_TRUE(LinesWith(dc, kGuidePen).empty());
    const std::vector<LineCall> bars = LinesWith(dc, kBarPen);
    ASSERT_EQ(bars.size(), 42u);
    for (const LineCall& bar : bars) {
        EXPECT_EQ(bar.y1, 355);
        EXPECT_EQ(bar.y2, 356);
    }
}

TEST_F(OverdueScreenTest, ExitReturnsToTheMainWindow) {
    AnalyzerWindow& screen = OpenScreen(kOverdueButton);
    EXPECT_EQ(ScreenId, 4);
    Click(screen, 1013);
    EXPECT_EQ(ScreenId, 0);
    EXPECT_EQ(&Front(), main_);
}

}  // namespace
}  // namespace zt::testing
