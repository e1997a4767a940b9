// The Skipping Habit Table screen: the drawing of the table and its grid, and
// the selection commands that redraw only the table.
#include "screens/skipping/skipping_screen.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "analyses/skipping.h"
#include "analyses/skipping_stores.h"
#include "draw_history/draw_store.h"
#include "platform/recording_device_context.h"
#include "platform/window_native.h"
#include "screen_framework/command_ids.h"
#include "screen_framework/drawing.h"
#include "screen_framework/program_state.h"
#include "screens/frequency/frequency_screen.h"
#include "support/test_support.h"

namespace zt::testing {
namespace {

using platform::Brush;
using platform::LineCall;
using platform::Pen;
using platform::RecordingDeviceContext;
using platform::RectangleCall;
using platform::TextCall;

constexpr int kSkippingButton = command::OpenScreen(screen::kSkipping);

// --- The table's drawing ----------------------------------------------------

RecordingDeviceContext DrawTable(const DrawStore& store, int number, int period) {
    RecordingDeviceContext dc;
    DrawSkippingTable(dc, store, number, period);
    return dc;
}

TEST(DrawSkippingTable, PeriodTitlesInBlueAfterTheWipeOfTheDrawCount) {
    const DrawStore store = StoreWithTestedAt({});
    const struct {
        int Period;
        const char* Title;
    } cases[] = {
        {1, "  Past 2 Years - 208 draws       "}, {2, "     Past Year - 104 draws         "},
        {3, "  Past 6 Months - 52 draws       "}, {4, "  Past 3 Months - 26 draws       "},
        {5, "  Past 6 Weeks - 12 draws        "}, {6, "  Draws since March 1, 1995"},
    };
    for (const auto& c : cases) {
        const RecordingDeviceContext dc = DrawTable(store, kTested, c.Period);
        const TextCall* title = dc.TextAt(240, 7);
        ASSERT_NE(title, nullptr) << c.Period;
        EXPECT_EQ(title->Text, c.Title);
        EXPECT_EQ(title->TextColour, palette::kBlue);
        EXPECT_EQ(title->Background, palette::kLightGrey);
        const TextCall* wipe = dc.FindText("          ");
        ASSERT_NE(wipe, nullptr);
        EXPECT_EQ(wipe->X, 200);
        EXPECT_EQ(wipe->Y, 7);
        EXPECT_EQ(wipe->TextColour, palette::kBlue);
        if (c.Period < 6) {
            EXPECT_EQ(dc.TextAt(200, 7), wipe) << "no draw count for period " << c.Period;
        }
    }
    const std::string yearTitle = cases[1].Title;
    EXPECT_EQ(yearTitle.size(), 35u);
    EXPECT_EQ(yearTitle.find_first_not_of(' '), 5u);
}

TEST(DrawSkippingTable, EveryDrawPeriodShowsTheDrawCountInYellowOverTheWipe) {
    const struct {
        int Draws;
        const char* Count;
    } cases[] = {{209, "209"}, {210, "210"}};
    for (const auto& c : cases) {
        const RecordingDeviceContext dc = DrawTable(StoreWithTestedAt({}, c.Draws), kTested, 6);
        const std::vector<TextCall> texts = dc.Texts();
        auto at200 = [](const TextCall& t) { return t.X == 200 && t.Y == 7; };
        std::vector<TextCall> there;
        std::copy_if(texts.begin(), texts.end(), std::back_inserter(there), at200);
        ASSERT_EQ(there.size(), 2u);
        EXPECT_EQ(there[0].Text, "          ");
        EXPECT_EQ(there[1].Text, c.Count);
        EXPECT_EQ(there[1].TextColour, palette::kYellow);
        EXPECT_EQ(there[1].Background, palette::kLightGrey);
    }
}

TEST(DrawSkippingTable, TestedNumberInYellowRightAlignedWithTwoSpaces) {
    const struct {
        int Number;
        const char* Text;
    } cases[] = {{7, " 7  "}, {42, "42  "}, {1, " 1  "}};
    for (const auto& c : cases) {
        const RecordingDeviceContext dc = DrawTable(StoreWithTestedAt({}), c.Number, 1);
        const TextCall* shown = dc.TextAt(610, 7);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Text, c.Text);
        EXPECT_EQ(shown->TextColour, palette::kYellow);
        EXPECT_EQ(shown->Background, palette::kLightGrey);
    }
}

// Text calls inside the table's cells, (x, y) -> text.
std::map<std::pair<int, int>, TextCall> CellTexts(const RecordingDeviceContext& dc) {
    std::map<std::pair<int, int>, TextCall> cells;
    for (const TextCall& t : dc.Texts())
        if (t.X >= 147 && t.Y >= 70 && t.Y <= 340) cells[{t.X, t.Y}] = t;
    return cells;
}

TEST(DrawSkippingTable, CountsRightAlignedInPurpleAndEmptyBinsBlank) {
    const DrawStore worked = StoreWithTestedAt({0, 1, 5, 200});
    const std::map<std::pair<int, int>, TextCall> cells = CellTexts(DrawTable(worked, kTested, 1));
    std::map<std::pair<int, int>, std::string> shown;
    for (const auto& [at, t] : cells) {
        shown[at] = t.Text;
        EXPECT_EQ(t.TextColour, palette::kPurple);
        EXPECT_EQ(t.Background, palette::kLightGrey);
    }
    // Bins 0, 3 and 8 in row 0; bin 99 in row 9, column 9.
    EXPECT_EQ(shown, (std::map<std::pair<int, int>, std::string>{
                         {{147, 70}, "  1"}, {{267, 70}, "  1"}, {{467, 70}, "  1"}, {{507, 340}, "  1"}}));

    const DrawStore everyDraw = StoreWithTestedAt(AllIndexes(209));
    const struct {
        int Period;
        const char* Text;
    } wide[] = {{1, "208"}, {5, " 12"}, {4, " 26"}};
    for (const auto& c : wide) {
        const auto only = CellTexts(DrawTable(everyDraw, kTested, c.Period));
        ASSERT_EQ(only.size(), 1u);
        EXPECT_EQ(only.begin()->first, std::make_pair(147, 70));
        EXPECT_EQ(only.begin()->second.Text, c.Text);
    }
}

TEST(DrawSkippingTable, WipesEveryCellLightGreyBeforeItsCount) {
    const RecordingDeviceContext dc = DrawTable(StoreWithTestedAt({0, 1, 5, 200}), kTested, 6);
    std::vector<RectangleCall> expected;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            expected.push_back({147 + 40 * c, 73 + 30 * r, 172 + 40 * c, 83 + 30 * r,
                                Pen{PenStyle::Solid, 1, palette::kLightGrey}, Brush{palette::kLightGrey}});
    EXPECT_EQ(dc.Rectangles(), expected);

    // Each count comes right after the wipe of its own cell.
    const auto& calls = dc.Calls();
    int texts = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const auto* text = std::get_if<TextCall>(&calls[i]);
        if (text == nullptr || text->Y < 70 || text->X < 147) continue;
        ++texts;
        ASSERT_GT(i, 0u);
        const auto* wipe = std::get_if<RectangleCall>(&calls[i - 1]);
        ASSERT_NE(wipe, nullptr) << text->Text;
        EXPECT_EQ(wipe->Left, text->X);
        EXPECT_EQ(wipe->Top, text->Y + 3);
    }
    EXPECT_EQ(texts, 4);
}

TEST(DrawSkippingTable, StartsWithALightGreyTextBackground) {
    const RecordingDeviceContext dc = DrawTable(StoreWithTestedAt({}), kTested, 1);
    ASSERT_FALSE(dc.Texts().empty());
    for (const TextCall& t : dc.Texts()) EXPECT_EQ(t.Background, palette::kLightGrey) << t.Text;
    EXPECT_EQ(dc.CurrentPen(), Pen{});
    EXPECT_EQ(dc.CurrentBrush(), Brush{});
}

// --- The screen ---------------------------------------------------------------

class SkippingScreenTest : public ProgramTest {
protected:
    AnalyzerWindow& OpenSkipping() {
        AnalyzerWindow& screen = OpenScreen(kSkippingButton);
        EXPECT_EQ(Program().ScreenId, screen::kSkipping);
        EXPECT_NE(dynamic_cast<SkippingScreen*>(&screen), nullptr);
        return screen;
    }
};

TEST_F(SkippingScreenTest, PaintDrawsTheFixedGridThenTheTable) {
    Program().TestedNumber = 12;
    AnalyzerWindow& screen = OpenSkipping();
    const RecordingDeviceContext dc = PaintAll(screen);
    const std::vector<LineCall> lines = dc.Lines();

    const Pen frame{PenStyle::Solid, 3, palette::kRed};
    ASSERT_GE(lines.size(), 4u);
    const std::vector<LineCall> frameLines(lines.begin(), lines.begin() + 4);
    EXPECT_EQ(frameLines, (std::vector<LineCall>{{1, 1, 636, 1, frame, palette::kLightGrey},
                                                 {636, 1, 636, 438, frame, palette::kLightGrey},
                                                 {636, 438, 1, 438, frame, palette::kLightGrey},
                                                 {1, 438, 1, 1, frame, palette::kLightGrey}}));

    std::vector<LineCall> expected = frameLines;
    const Pen grid{PenStyle::Solid, 2, palette::kBlue};
    for (int k = 1; k <= 9; ++k) {
        expected.push_back({102, 63 + 30 * k, 536, 63 + 30 * k, grid, palette::kLightGrey});
        expected.push_back({139 + 40 * k, 36, 139 + 40 * k, 360, grid, palette::kLightGrey});
    }
    const Pen outer{PenStyle::Solid, 5, palette::kRed};
    for (const auto& [x1, y1, x2, y2] : std::vector<std::array<int, 4>>{{98, 32, 539, 32},
                                                                        {98, 62, 539, 62},
                                                                        {98, 363, 539, 363},
                                                                        {98, 35, 98, 363},
                                                                        {138, 35, 138, 363},
                                                                        {539, 35, 539, 363}})
        expected.push_back({x1, y1, x2, y2, outer, palette::kLightGrey});
    EXPECT_EQ(lines, expected);

    for (int k = 0; k <= 9; ++k) {
        const TextCall* column = dc.TextAt(156 + 40 * k, 40);
        ASSERT_NE(column, nullptr) << k;
        EXPECT_EQ(column->Text, std::to_string(k));
        EXPECT_EQ(column->TextColour, palette::kBlack);
        EXPECT_EQ(column->Background, palette::kLightGrey);
        if (k == 0) continue;
        const TextCall* row = dc.FindText(std::to_string(10 * k));
        ASSERT_NE(row, nullptr) << k;
        EXPECT_EQ(row->X, 111);
        EXPECT_EQ(row->Y, 70 + 30 * k);
        EXPECT_EQ(row->TextColour, palette::kBlack);
    }
    EXPECT_EQ(dc.TextAt(111, 70), nullptr) << "row 0 has no header";

    const TextCall* label = dc.FindText("Tested Number:");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->X, 500);
    EXPECT_EQ(label->Y, 7);
    EXPECT_EQ(label->TextColour, palette::kDarkBlue);

    // The table comes after every fixed part, on the same context.
    const auto& calls = dc.Calls();
    std::size_t lastLine = 0, firstCell = calls.size(), labelAt = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (std::holds_alternative<LineCall>(calls[i])) lastLine = i;
        if (std::holds_alternative<RectangleCall>(calls[i])) firstCell = std::min(firstCell, i);
        if (const auto* t = std::get_if<TextCall>(&calls[i]); t != nullptr && t->Text == "Tested Number:") labelAt = i;
    }
    EXPECT_LT(lastLine, labelAt);
    EXPECT_LT(labelAt, firstCell);
    ASSERT_NE(dc.TextAt(610, 7), nullptr);
    EXPECT_EQ(dc.TextAt(610, 7)->Text, "12  ");
    ASSERT_NE(dc.TextAt(240, 7), nullptr);
    EXPECT_EQ(dc.TextAt(240, 7)->Text, "  Past 2 Years - 208 draws       ");
}

TEST_F(SkippingScreenTest, OpensOnTwoYearsAndKeepsTheTestedNumber) {
    Program().TestedNumber = 30;
    Program().PeriodIndex = 6;
    AnalyzerWindow& screen = OpenSkipping();
    EXPECT_EQ(Program().PeriodIndex, 1);
    EXPECT_EQ(Program().TestedNumber, 30);
    const RecordingDeviceContext dc = PaintAll(screen);
    ASSERT_NE(dc.TextAt(610, 7), nullptr);
    EXPECT_EQ(dc.TextAt(610, 7)->Text, "30  ");
}

// A selection command on the screen: a button, or a menu item.
struct Selection {
    const char* What;
    bool Button;
    int Id;
    int StartNumber;
    int Number;
    int Period;
    std::vector<std::pair<std::pair<int, int>, std::string>> Texts;  // (x, y) -> text left visible
};

TEST_F(SkippingScreenTest, SelectionCommandsRedrawOnlyTheTable) {
    const Selection cases[] = {
        {"Number UP", true, command::kNumberUp, 1, 2, 1, {{{610, 7}, " 2  "}}},
        {"Number DN from 1", true, command::kNumberDown, 1, 42, 1, {{{610, 7}, "42  "}}},
        {"Number UP from 42", true, command::kNumberUp, 42, 1, 1, {{{610, 7}, " 1  "}}},
        {"Number to Test 17", false, command::NumberToTest(17), 1, 17, 1, {{{610, 7}, "17  "}}},
        {"the number already selected", false, command::NumberToTest(5), 5, 5, 1, {{{610, 7}, " 5  "}}},
        {"Past Year", false, command::TimePeriod(2), 3, 3, 2, {{{240, 7}, "     Past Year - 104 draws         "}}},
        {"Past 6 Weeks", false, command::TimePeriod(5), 3, 3, 5, {{{240, 7}, "  Past 6 Weeks - 12 draws        "}}},
        {"Since March 1, 1995",
         false,
         command::TimePeriod(6),
         3,
         3,
         6,
         {{{240, 7}, "  Draws since March 1, 1995"}, {{200, 7}, "209"}, {{610, 7}, " 3  "}}},
    };
    for (const Selection& c : cases) {
        SCOPED_TRACE(c.What);
        Program().TestedNumber = static_cast<std::int16_t>(c.StartNumber);
        AnalyzerWindow& screen = OpenSkipping();
        Settle();
        platform::ClientWidget& client = *screen.Native()->Client;
        ASSERT_TRUE(client.PendingPaint.isEmpty());

        RecordingDeviceContext drawn;
        screen.SetDrawingRecorder(&drawn);
        if (c.Button)
            Button(screen, c.Id)->click();
        else
            MenuAction(screen, c.Id)->trigger();
        EXPECT_TRUE(client.PendingPaint.isEmpty()) << "the chart area was invalidated";
        Settle();
        screen.SetDrawingRecorder(nullptr);

        EXPECT_EQ(Program().TestedNumber, c.Number);
        EXPECT_EQ(Program().PeriodIndex, c.Period);
        EXPECT_EQ(drawn.FindText("Tested Number:"), nullptr) << "the screen was repainted";
        EXPECT_EQ(drawn.Rectangles().size(), 100u);
        for (const auto& [at, text] : c.Texts) {
            const TextCall* shown = drawn.TextAt(at.first, at.second);
            ASSERT_NE(shown, nullptr) << text;
            EXPECT_EQ(shown->Text, text);
        }
        // The cells show the counts of the new selection.
        const SkipBins bins = CountSkips(SkippingDraws(Program().Draws), c.Number, c.Period);
        for (int bin = 0; bin < kSkipBinCount; ++bin) {
            const TextCall* cell = drawn.TextAt(147 + 40 * (bin % 10), 70 + 30 * (bin / 10));
            if (bins[static_cast<std::size_t>(bin)] == 0)
                EXPECT_EQ(cell, nullptr) << bin;
            else if (cell != nullptr)
                EXPECT_EQ(cell->Text, FormatInt(bins[static_cast<std::size_t>(bin)], 3)) << bin;
            else
                ADD_FAILURE() << "no count in the cell of bin " << bin;
        }

        Click(screen, command::kExit);
        ASSERT_EQ(Program().ScreenId, screen::kMainWindowOnly);
    }
}

TEST_F(SkippingScreenTest, RefreshOnAnotherScreenDoesNothing) {
    AnalyzerWindow& other = OpenScreen(command::OpenScreen(screen::kFrequency));
    RecordingDeviceContext drawn;
    other.SetDrawingRecorder(&drawn);
    EXPECT_FALSE(other.HandleCommand(command::CM_SKIPPING_REFRESH, CommandSource::Menu));
    main_->SendCommand(command::CM_SKIPPING_REFRESH);
    other.SetDrawingRecorder(nullptr);
    EXPECT_TRUE(drawn.Calls().empty());
}

// The client surface after a full repaint with the background erased.
QImage RepaintedSurface(platform::Window& window) {
    platform::ClientWidget& client = *window.Native()->Client;
    const QRect all(0, 0, platform::kClientWidth, platform::kClientHeight);
    client.PendingPaint += all;
    client.PendingErase += all;
    client.repaint();
    return client.Surface.copy();
}

TEST_F(SkippingScreenTest, RefreshLeavesThePictureOfAFullRepaint) {
    AnalyzerWindow& screen = OpenSkipping();
    Settle();
    struct Step {
        bool Button;
        int Id;
    };
    // From wide texts and full cells to narrower ones.
    const Step steps[] = {{false, command::NumberToTest(10)}, {false, command::TimePeriod(2)},
                          {false, command::TimePeriod(6)},    {false, command::TimePeriod(1)},
                          {true, command::kNumberDown},       {false, command::TimePeriod(5)},
                          {false, command::NumberToTest(42)}, {false, command::TimePeriod(6)},
                          {true, command::kNumberUp},         {false, command::TimePeriod(4)}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Id);
        if (step.Button)
            Click(screen, step.Id);
        else
            ChooseMenu(screen, step.Id);
        const QImage refreshed = screen.Native()->Client->Surface.copy();
        EXPECT_TRUE(refreshed == RepaintedSurface(screen));
    }
}

}  // namespace
}  // namespace zt::testing
