// What zorvanta-draws report prints for a number is what the program's
// screens draw for it, on the same history (the built-in draws with saved
// ones on top): the Regression Analyzer's figures of every period, the
// Conjunction Analyzer's counts and the Skipping Habit Table's cells of each
// period, read from the paint through the recording device context.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "draw_history/draw_store.h"
#include "draws_command/draws_command.h"
#include "platform/recording_device_context.h"
#include "screen_framework/command_ids.h"
#include "screen_framework/drawing.h"
#include "screen_framework/program_state.h"
#include "screens/conjunction/conjunction_screen.h"
#include "screens/regression/regression_screen.h"
#include "screens/skipping/skipping_screen.h"
#include "shell/main_window.h"
#include "statistics/fair_draws.h"
#include "support/draw_lines.h"
#include "support/saved_draws_files.h"
#include "support/test_support.h"
#include "support/text_tables.h"

namespace zt::testing {
namespace {

using platform::LineCall;
using platform::RecordingDeviceContext;

constexpr int kTested = 17;
constexpr const char* kPeriodOptions[] = {"", "2y", "1y", "6m", "3m", "6w", "all"};

std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A figure as the screen writes it, "{ 0.157%}" or "13.94%", as the report
// writes it: "0.157", "13.94", and "--" for the screen's "--.---".
std::string AsReportWrites(const std::string& screenText) {
    std::string text;
    for (const char c : screenText)
        if (c != '{' && c != '}' && c != '%' && c != ' ') text += c;
    return text.starts_with("--") ? "--" : text;
}

class ReportBesideScreens : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // Saved draws: older draws changed to hold the tested number, and a
        // year of new ones.
        std::string file;
        for (const int index : {60, 150, 170, 190, 200, 205}) file += Line(index, {3, 9, 17, 21, 30, 41});
        const std::vector<DrawRow> draws = statistics::testing::FairDraws(104, 1717);
        for (int i = 0; i < 104; ++i) file += Line(kShippedDrawCount + i, draws[static_cast<std::size_t>(i)]);
        const std::string path = DataHome() + "/mine.csv";
        WriteBytes(path, file);
        ASSERT_EQ(Command({"import", path}).first, 0);
        // The program started again reads them.
        MainWindow()->DestroyNow();
        Settle();
        ASSERT_EQ(StartProgram(), std::nullopt);
        main_ = ConstructMainWindow();
        main_->Create();
        Settle();
        ASSERT_EQ(Program().Draws.TotalDraws, kShippedDrawCount + 104);
        Program().TestedNumber = kTested;
    }

    // The command run in this process on the program's data folder: its
    // status and what it printed.
    static std::pair<int, std::string> Command(std::vector<std::string> arguments) {
        const CommandOutcome outcome = RunDrawsCommandHere(std::move(arguments));
        EXPECT_EQ(outcome.Err, "");
        return {outcome.Status, outcome.Out};
    }

    // The rows of the report's table whose title starts so, for the period.
    static std::vector<std::vector<std::string>> ReportRows(int period, const std::string& titleStart) {
        const auto [status, text] =
            Command({"report", "--number", std::to_string(kTested), "--period", kPeriodOptions[period]});
        EXPECT_EQ(status, 0);
        for (const TextTable& table : ReadTextTables(text))
            if (table.Title.starts_with(titleStart)) return table.Rows;
        ADD_FAILURE() << "no table " << titleStart << " in\n" << text;
        return {};
    }
};

TEST_F(ReportBesideScreens, TheRegressionFiguresOfEveryPeriodAreTheRegressionAnalyzers) {
    AnalyzerWindow& screen = OpenScreen(command::OpenScreen(screen::kRegression));
    const RecordingDeviceContext drawn = PaintAll(screen);
    const std::vector<std::vector<std::string>> rows = ReportRows(1, "Number 17 over each period");
    ASSERT_EQ(rows.size(), 5U);
    for (int period = 1; period <= 5; ++period) {
        SCOPED_TRACE(period);
        const std::vector<std::string>& row = rows[static_cast<std::size_t>(period - 1)];
        const int y = 15 * period + 3;
        ASSERT_NE(drawn.TextAt(10, y), nullptr);
        EXPECT_EQ(row[0], drawn.TextAt(10, y)->Text);
        // Freq, Reg. factor, Correlation and its square at their places.
        const std::pair<std::size_t, int> figures[] = {{3, 510}, {4, 205}, {5, 310}, {6, 370}};
        for (const auto& [column, x] : figures) {
            const platform::TextCall* text = drawn.TextAt(x, y);
            ASSERT_NE(text, nullptr) << x;
            EXPECT_EQ(row[column], AsReportWrites(text->Text)) << text->Text;
        }
    }
}

// The counts the Conjunction Analyzer's bars stand for, from their tops and
// the scale its labels give, and the drawn count in its header.
struct ConjunctionDrawn {
    std::map<int, int> Counts;
    int Drawn = 0;
};

ConjunctionDrawn CountsOfTheBars(const RecordingDeviceContext& dc) {
    ConjunctionDrawn read;
    const int minimum = std::stoi(dc.TextAt(8, 348)->Text);
    read.Drawn = std::stoi(dc.TextAt(558, 5)->Text);
    int scale = 0;
    for (const platform::TextCall& label : dc.Texts())
        if (label.X == 8 && label.Y < 348 && scale == 0) scale = (347 - label.Y) / (std::stoi(label.Text) - minimum);
    EXPECT_GT(scale, 0);
    for (const LineCall& bar : dc.Lines())
        if (bar.Pen.Width == 3 && bar.Pen.Colour == palette::kDarkBlue && bar.Y1 == 355 && scale > 0)
            read.Counts[(bar.X1 - 54) / 13] = bar.Y2 == 356 ? minimum : minimum + (355 - bar.Y2) / scale;
    return read;
}

TEST_F(ReportBesideScreens, TheConjunctionCountsOfEveryPeriodAreTheConjunctionAnalyzers) {
    AnalyzerWindow& screen = OpenScreen(command::OpenScreen(screen::kConjunction));
    const std::vector<std::vector<std::string>> regression = ReportRows(1, "Number 17 over each period");
    for (int period = 1; period <= 5; ++period) {
        SCOPED_TRACE(period);
        Click(screen, command::PeriodButton(period));
        const ConjunctionDrawn drawn = CountsOfTheBars(PaintAll(screen));
        EXPECT_EQ(std::to_string(drawn.Drawn), regression[static_cast<std::size_t>(period - 1)][2]);
        std::map<int, int> reported;
        for (const std::vector<std::string>& row : ReportRows(period, "Numbers drawn together with 17"))
            reported[std::stoi(row[0])] += std::stoi(row[1]);
        EXPECT_EQ(reported.size(), 41U);
        EXPECT_EQ(reported, drawn.Counts);
    }
}

TEST_F(ReportBesideScreens, TheSkipsOfEveryPeriodAreTheSkippingHabitTables) {
    AnalyzerWindow& screen = OpenScreen(command::OpenScreen(screen::kSkipping));
    for (int period = 1; period <= 6; ++period) {
        SCOPED_TRACE(period);
        ChooseMenu(screen, command::TimePeriod(period));
        const RecordingDeviceContext dc = PaintAll(screen);
        std::map<int, int> cells;
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                if (const platform::TextCall* cell = dc.TextAt(147 + 40 * c, 70 + 30 * r))
                    cells[10 * r + c] = std::stoi(Trim(cell->Text));
        EXPECT_GT(cells.size(), 1U);
        std::map<int, int> reported;
        for (const std::vector<std::string>& row : ReportRows(period, "Draws skipped by 17"))
            reported[std::stoi(row[0])] += std::stoi(row[1]);
        EXPECT_EQ(reported, cells);
    }
}

}  // namespace
}  // namespace zt::testing
