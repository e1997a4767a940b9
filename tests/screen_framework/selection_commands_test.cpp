// The selection commands on the real screens: the period buttons, "Number
// DOWN"/"Number UP" and the "Number to Test" and "Time Period" menus, what
// they select, what they mark for repainting, and how the selection carries
// from one screen to the next.
#include "screen_framework/selection_commands.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRegion>
#include <QTest>

#include <string>
#include <vector>

#include "platform/recording_device_context.h"
#include "platform/window_native.h"
#include "screen_framework/command_ids.h"
#include "screen_framework/program_state.h"
#include "screen_framework/screen_framework.h"
#include "screens/conjunction/conjunction_screen.h"
#include "screens/frequency/frequency_screen.h"
#include "screens/graph_date/graph_date_screen.h"
#include "screens/regression/regression_screen.h"
#include "screens/skipping/skipping_screen.h"
#include "screens/trend_graph/trend_graph_screen.h"
#include "shell/screen_table.h"
#include "support/test_support.h"

namespace zt::testing {
namespace {

using platform::RecordingDeviceContext;

// (3, 3) to (637, 394), right and bottom exclusive.
QRegion ChartArea() { return QRegion(QRect(3, 3, 634, 391)); }

using namespace command;

const char* const kFrequencyTitles[] = {"",
                                        "Past 2 Years (208 Draws)",
                                        "Past Year (104 Draws)",
                                        "Past 6 Months (52 Draws)",
                                        "Past 3 Months (26 Draws)",
                                        "Past 6 Weeks (12 Draws)"};

// What one command did to its screen: the region it marked for repainting
// and for erasing, read before the repaint ran; what was drawn while the
// command ran (outside the paint cycle) and what the repaint drew after it.
struct Outcome {
    QRegion Marked;
    QRegion Erased;
    RecordingDeviceContext DuringCommand;
    RecordingDeviceContext Repaint;
    bool RepaintDone = false;
};

enum class Via { Button, Menu };

Outcome RunCommand(AnalyzerWindow& screen, Via via, int id) {
    Settle();
    platform::ClientWidget& client = *screen.Native()->Client;
    EXPECT_TRUE(client.PendingPaint.isEmpty()) << "a repaint was still due before the command";
    Outcome outcome;
    screen.SetDrawingRecorder(&outcome.DuringCommand);
    if (via == Via::Button) {
        QPushButton* button = Button(screen, id);
        EXPECT_NE(button, nullptr) << "no button " << id;
        if (button != nullptr) QTest::mouseClick(button, Qt::LeftButton);
    } else {
        QAction* action = MenuAction(screen, id);
        EXPECT_NE(action, nullptr) << "no menu item " << id;
        if (action != nullptr) action->trigger();
    }
    outcome.Marked = client.PendingPaint;
    outcome.Erased = client.PendingErase;
    screen.SetDrawingRecorder(&outcome.Repaint);
    Settle();
    screen.SetDrawingRecorder(nullptr);
    outcome.RepaintDone = client.PendingPaint.isEmpty();
    return outcome;
}

class SelectionCommandsTest : public ProgramTest {
protected:
    // The Trend Graph, opened through its date-selection screen.
    AnalyzerWindow& OpenTrendGraph() {
        AnalyzerWindow& dates = ProgramTest::OpenScreen(command::OpenScreen(screen::kGraphDate));
        Click(dates, kOpenFollowOn);
        EXPECT_EQ(Program().ScreenId, screen::kTrendGraph);
        return Front();
    }

    AnalyzerWindow& Open(int screenId) {
        if (screenId == screen::kTrendGraph) return OpenTrendGraph();
        return ProgramTest::OpenScreen(command::OpenScreen(screenId));
    }

    // Back to the main window from the screen in front.
    void ExitToMainWindow() {
        if (FirstLevelScreenOf(Program().ScreenId) != Program().ScreenId) Click(Front(), kExitFollowOn);
        Click(Front(), kExit);
        ASSERT_EQ(Program().ScreenId, screen::kMainWindowOnly);
    }

    // The chart area repainted, nothing erased, the buttons outside it.
    static void ExpectChartAreaRepainted(AnalyzerWindow& screen, const Outcome& outcome) {
        EXPECT_EQ(outcome.Marked, ChartArea());
        EXPECT_TRUE(outcome.Erased.isEmpty());
        EXPECT_TRUE(outcome.RepaintDone);
        EXPECT_FALSE(outcome.Repaint.Calls().empty()) << "the screen was not painted";
        for (const auto& [id, button] : screen.Native()->Buttons) {
            EXPECT_FALSE(outcome.Marked.intersects(button->geometry())) << "button " << id;
            EXPECT_TRUE(button->isVisible() && button->isEnabled()) << "button " << id;
        }
    }

    static void ExpectNothingInvalidated(const Outcome& outcome) {
        EXPECT_TRUE(outcome.Marked.isEmpty());
        EXPECT_TRUE(outcome.Erased.isEmpty());
        EXPECT_TRUE(outcome.Repaint.Calls().empty()) << "the screen was repainted";
    }
};

TEST_F(SelectionCommandsTest, PeriodButtonsSelectTheirPeriodAndRepaintOnlyTheChartArea) {
    for (int screenId : {screen::kFrequency, screen::kConjunction}) {
        SCOPED_TRACE(::testing::Message() << "screen " << screenId);
        AnalyzerWindow& screen = Open(screenId);
        // Each button, and "6 Weeks" once more after it was chosen.
        for (int id : {PeriodButton(5), PeriodButton(5), PeriodButton(2), PeriodButton(4), PeriodButton(1),
                       PeriodButton(3), PeriodButton(1)}) {
            SCOPED_TRACE(id);
            const Outcome outcome = RunCommand(screen, Via::Button, id);
            EXPECT_EQ(Program().PeriodIndex, id - kPeriodButtonBase);
            ExpectChartAreaRepainted(screen, outcome);
            if (screenId == screen::kFrequency) {
                const platform::TextCall* title = outcome.Repaint.TextAt(450, 5);
                ASSERT_NE(title, nullptr);
                EXPECT_EQ(title->Text, kFrequencyTitles[id - kPeriodButtonBase]);
            }
        }
        ExitToMainWindow();
    }
}

TEST_F(SelectionCommandsTest, PeriodButtonCommandRepaintsTheChartAreaEvenOnTheSkippingHabitTable) {
    AnalyzerWindow& screen = Open(screen::kSkipping);
    Settle();
    PeriodButtonCommand(screen, PeriodButton(4));
    EXPECT_EQ(Program().PeriodIndex, 4);
    EXPECT_EQ(screen.Native()->Client->PendingPaint, ChartArea());
}

struct Step {
    int From;
    int Id;
    int To;
};

const Step kNumberSteps[] = {
    {1, kNumberDown, 42}, {42, kNumberUp, 1},  {17, kNumberDown, 16},
    {17, kNumberUp, 18},  {2, kNumberDown, 1}, {41, kNumberUp, 42},
};

TEST_F(SelectionCommandsTest, NumberButtonsStepAndWrapBetween1And42) {
    for (int screenId : {screen::kRegression, screen::kTrendGraph, screen::kSkipping}) {
        SCOPED_TRACE(::testing::Message() << "screen " << screenId);
        AnalyzerWindow& screen = Open(screenId);
        for (const Step& step : kNumberSteps) {
            SCOPED_TRACE(::testing::Message() << step.From << " with " << step.Id);
            Program().TestedNumber = static_cast<std::int16_t>(step.From);
            const Outcome outcome = RunCommand(screen, Via::Button, step.Id);
            EXPECT_EQ(Program().TestedNumber, step.To);
            if (screenId == screen::kSkipping)
                ExpectNothingInvalidated(outcome);
            else
                ExpectChartAreaRepainted(screen, outcome);
        }
        ExitToMainWindow();
    }
}

TEST_F(SelectionCommandsTest, TenPressesOfNumberUpFrom38EndAt6) {
    Program().TestedNumber = 38;
    AnalyzerWindow& screen = Open(screen::kRegression);
    const int expected[] = {39, 40, 41, 42, 1, 2, 3, 4, 5, 6};
    for (int number : expected) {
        const Outcome outcome = RunCommand(screen, Via::Button, kNumberUp);
        EXPECT_EQ(Program().TestedNumber, number);
        ExpectChartAreaRepainted(screen, outcome);
    }
    const RecordingDeviceContext painted = PaintAll(screen);
    const platform::TextCall* shown = painted.TextAt(610, 3);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Text, " 6");
}

TEST_F(SelectionCommandsTest, NumberToTestMenuSelectsTheNumberAndRefreshesEvenWhenUnchanged) {
    for (int screenId : {screen::kRegression, screen::kTrendGraph, screen::kSkipping}) {
        SCOPED_TRACE(::testing::Message() << "screen " << screenId);
        AnalyzerWindow& screen = Open(screenId);
        for (int id : {NumberToTest(17), NumberToTest(1), NumberToTest(42), NumberToTest(42)}) {
            SCOPED_TRACE(id);
            const Outcome outcome = RunCommand(screen, Via::Menu, id);
            EXPECT_EQ(Program().TestedNumber, id - kNumberToTestBase);
            if (screenId == screen::kSkipping) {
                ExpectNothingInvalidated(outcome);
                EXPECT_FALSE(outcome.DuringCommand.Calls().empty()) << "the table was not refreshed";
            } else {
                ExpectChartAreaRepainted(screen, outcome);
            }
        }
        ExitToMainWindow();
    }
}

TEST_F(SelectionCommandsTest, RegressionRepaintShowsTheNewNumber) {
    AnalyzerWindow& screen = Open(screen::kRegression);
    const struct {
        testing::Via Via;
        int Id;
        const char* Shown;
    } steps[] = {{Via::Menu, NumberToTest(17), "17"},
                 {Via::Button, kNumberUp, "18"},
                 {Via::Menu, NumberToTest(3), " 3"},
                 {Via::Button, kNumberDown, " 2"}};
    for (const auto& step : steps) {
        const Outcome outcome = RunCommand(screen, step.Via, step.Id);
        const platform::TextCall* shown = outcome.Repaint.TextAt(610, 3);
        ASSERT_NE(shown, nullptr) << step.Id;
        EXPECT_EQ(shown->Text, step.Shown);
    }
}

TEST_F(SelectionCommandsTest, SkippingHabitTableRefreshesItsTableInsteadOfInvalidating) {
    AnalyzerWindow& screen = Open(screen::kSkipping);
    const struct {
        testing::Via Via;
        int Id;
        int Number;
        int Period;
    } steps[] = {
        {Via::Button, kNumberUp, 2, 1},       {Via::Button, kNumberDown, 1, 1},  {Via::Menu, NumberToTest(17), 17, 1},
        {Via::Menu, NumberToTest(17), 17, 1}, {Via::Menu, TimePeriod(2), 17, 2}, {Via::Menu, TimePeriod(3), 17, 3},
        {Via::Menu, TimePeriod(4), 17, 4},    {Via::Menu, TimePeriod(5), 17, 5}, {Via::Menu, TimePeriod(6), 17, 6},
        {Via::Menu, TimePeriod(6), 17, 6},    {Via::Menu, TimePeriod(1), 17, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Id);
        const Outcome outcome = RunCommand(screen, step.Via, step.Id);
        EXPECT_EQ(Program().TestedNumber, step.Number);
        EXPECT_EQ(Program().PeriodIndex, step.Period);
        ExpectNothingInvalidated(outcome);
        EXPECT_FALSE(outcome.DuringCommand.Calls().empty()) << "the table was not refreshed";
    }
}

TEST_F(SelectionCommandsTest, MenuCommandSentToTheMainWindowRefreshesTheScreenInFront) {
    AnalyzerWindow& screen = Open(screen::kRegression);
    Settle();
    main_->SendCommand(NumberToTest(20));
    EXPECT_EQ(Program().TestedNumber, 20);
    EXPECT_EQ(screen.Native()->Client->PendingPaint, ChartArea());
    EXPECT_TRUE(main_->Native()->Client->PendingPaint.isEmpty());
}

TEST_F(SelectionCommandsTest, ANumberChosenOnOneScreenIsTheTestedNumberOfTheNext) {
    const struct {
        int First;
        int MenuId;
        int Next;
        const char* Shown;  // on the Regression Analyzer
    } cases[] = {
        {screen::kRegression, NumberToTest(17), screen::kSkipping, ""},
        {screen::kTrendGraph, NumberToTest(5), screen::kRegression, " 5"},
        {screen::kSkipping, NumberToTest(30), screen::kTrendGraph, ""},
        {screen::kRegression, NumberToTest(42), screen::kRegression, "42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "screen " << c.First << " to " << c.Next);
        ChooseMenu(Open(c.First), c.MenuId);
        ExitToMainWindow();
        AnalyzerWindow& next = Open(c.Next);
        EXPECT_EQ(Program().TestedNumber, c.MenuId - kNumberToTestBase);
        if (c.Next == screen::kRegression) {
            const RecordingDeviceContext painted = PaintAll(next);
            const platform::TextCall* shown = painted.TextAt(610, 3);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->Text, c.Shown);
        }
        ExitToMainWindow();
    }
}

TEST_F(SelectionCommandsTest, OpeningAPeriodScreenStartsOnTwoYears) {
    const struct {
        int First;
        testing::Via Via;
        int Id;
        int Selected;
        int Next;
    } cases[] = {
        {screen::kSkipping, Via::Menu, TimePeriod(6), 6, screen::kFrequency},
        {screen::kFrequency, Via::Button, PeriodButton(5), 5, screen::kConjunction},
        {screen::kConjunction, Via::Button, PeriodButton(3), 3, screen::kFrequency},
        {screen::kSkipping, Via::Menu, TimePeriod(5), 5, screen::kSkipping},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "screen " << c.First << " to " << c.Next);
        AnalyzerWindow& first = Open(c.First);
        RunCommand(first, c.Via, c.Id);
        EXPECT_EQ(Program().PeriodIndex, c.Selected);
        ExitToMainWindow();
        AnalyzerWindow& next = Open(c.Next);
        EXPECT_EQ(Program().PeriodIndex, 1);
        if (c.Next == screen::kFrequency) {
            const RecordingDeviceContext painted = PaintAll(next);
            const platform::TextCall* title = painted.TextAt(450, 5);
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->Text, "Past 2 Years (208 Draws)");
        }
        ExitToMainWindow();
    }
}

}  // namespace
}  // namespace zt::testing
