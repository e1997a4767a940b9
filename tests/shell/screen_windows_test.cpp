// The main window and the frame of every screen: titles, buttons, menus, the
// opening and closing rules, and where commands are delivered.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "draw_history/draw_store.h"
#include "platform/window_native.h"
#include "random/random_set.h"
#include "shell/screen_framework.h"
#include "shell/selection_commands.h"
#include "support/test_support.h"

namespace zt::testing {
namespace {

// "id text (x, y, w, h)" of every button in creation order.
std::vector<std::string> ButtonsOf(platform::Window& window) {
    std::vector<std::string> result;
    for (QObject* child : window.Native()->client->children()) {
        auto* button = qobject_cast<QPushButton*>(child);
        if (button == nullptr) continue;
        int id = 0;
        for (auto& [buttonId, b] : window.Native()->buttons)
            if (b == button) id = buttonId;
        const QRect g = button->geometry();
        result.push_back(std::to_string(id) + " " + button->text().toStdString() + " (" + std::to_string(g.x()) + ", " +
                         std::to_string(g.y()) + ", " + std::to_string(g.width()) + ", " + std::to_string(g.height()) +
                         ")" + (button->isDefault() || button->autoDefault() ? " default" : ""));
    }
    return result;
}

std::string MenuText(const QMenu& menu) {
    std::string text = menu.title().toStdString() + "[";
    bool first = true;
    for (QAction* action : menu.actions()) {
        if (!first) text += "; ";
        first = false;
        if (action->menu() != nullptr) {
            text += MenuText(*action->menu());
            continue;
        }
        text += action->text().toStdString();
    }
    return text + "]";
}

// The menu bar as text: left popups in order, then "| " and the right-hand
// ones, those after the bar's separator.
std::string MenuBarText(platform::Window& window) {
    std::string text;
    bool right = false;
    for (QAction* action : window.Native()->menuBar->actions()) {
        if (action->isSeparator()) {
            text += "| ";
            right = true;
        } else if (action->menu() != nullptr) {
            text += MenuText(*action->menu()) + " ";
        }
    }
    return right ? text : text + "| ";
}

// Command id of every item, in menu order, nested popups included.
std::vector<int> MenuIds(platform::Window& window) {
    std::vector<std::pair<QAction*, int>> byAction;
    for (auto& [id, action] : window.Native()->actions) byAction.emplace_back(action, id);
    std::vector<int> ids;
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->menu() != nullptr) {
                walk(action->menu());
                continue;
            }
            for (auto& [a, id] : byAction)
                if (a == action) ids.push_back(id);
        }
    };
    for (QAction* action : window.Native()->menuBar->actions())
        if (action->menu() != nullptr) walk(action->menu());
    return ids;
}

std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const char* const kNumberToTest =
    "Number to Test[   1    2    3    4    5    6    7[1; 2; 3; 4; 5; 6; 7];    8    9  10  11  12  13  14[  8;   9; "
    "10; 11; 12; 13; 14];  15  16  17  18  19  20  21[15; 16; 17; 18; 19; 20; 21];  22  23  24  25  26  27  28[22; "
    "23; 24; 25; 26; 27; 28];  29  30  31  32  33  34  35[29; 30; 31; 32; 33; 34; 35];  36  37  38  39  40  41  "
    "42[36; 37; 38; 39; 40; 41; 42]] ";
const char* const kGoBackForward =
    "Go Back[  100 Draws;   200 Draws;   500 Draws; 1000 Draws] Go Forward[  100 Draws;   200 Draws;   500 Draws; "
    "1000 Draws] ";

struct ScreenCase {
    int button;
    int screenId;
    const char* title;
    std::vector<std::string> buttons;
    std::string menu;
    std::vector<int> menuIds;
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.title; }

std::vector<ScreenCase> FirstLevelScreens() {
    const std::vector<std::string> periodButtons = {
        "717 2 Years (7, 395, 104, 40)",    "718 1 Year (111, 395, 104, 40)",  "719 6 Months (215, 395, 104, 40)",
        "720 3 Months (319, 395, 104, 40)", "721 6 Weeks (423, 395, 104, 40)", "1013 Exit (527, 395, 105, 40)"};
    const std::vector<std::string> dateButtons5 = {
        "1020 View Chart (318, 310, 310, 60)",        "1013 Exit (318, 370, 310, 60)",
        "1021 1 Draw Back (10, 310, 150, 40)",        "1023 8 Draws Back (10, 350, 150, 40)",
        "1025 First Entered Draw (10, 390, 150, 40)", "1022 1 Draw Ahead (160, 310, 150, 40)",
        "1024 8 Draws Ahead (160, 350, 150, 40)",     "1026 Last Entered Draw (160, 390, 150, 40)"};
    std::vector<std::string> dateButtons8 = dateButtons5;
    dateButtons8[0] = "1020 View Graph (318, 310, 310, 60)";
    const std::vector<int> goIds = Join({Range(301, 304), Range(401, 404)});
    return {
        {1000, 1, "Frequency Analyzer", periodButtons, "| Help[Frequency Analyzer Help] ", {109}},
        {1001,
         2,
         "Regression Analyzer",
         {"1015 Number DOWN (7, 395, 208, 40)", "1016 Number UP (215, 395, 208, 40)", "1013 Exit (423, 395, 209, 40)"},
         std::string(kNumberToTest) + "| Help[Regression Analyzer Help] ",
         Join({Range(601, 642), {110}})},
        {1002, 3, "Conjunction Analyzer", periodButtons, "| Help[Conjunction Analyzer Help] ", {111}},
        {1003, 4, "'OVERDUE' Chart", {"1013 Exit (7, 395, 625, 40)"}, "| Help['OVERDUE' Chart Help] ", {112}},
        {1004, 5, "Frequency Chart - Select Date", dateButtons5,
         std::string(kGoBackForward) + "| Help[Frequency Chart - Select Date Help] ", Join({goIds, {1131}})},
        {1005, 6, "Patterns", {"1013 Exit (7, 395, 625, 40)"}, "| Help[Patterns Help] ", {114}},
        {1006,
         7,
         "Enter New or Change Old Data - Select Date",
         {"1020 Enter/Change Data (318, 310, 310, 60)", "1013 Exit (318, 370, 310, 60)",
          "1021 1 Draw Back (10, 310, 150, 40)", "1023 8 Draws Back (10, 350, 150, 40)",
          "1022 1 Draw Ahead (160, 310, 150, 40)", "1024 8 Draws Ahead (160, 350, 150, 40)",
          "1026 Last Entered Draw (10, 390, 300, 40)"},
         "| Help[Entering New or Changing Old Data Help] ",
         {1151}},
        {1007, 8, "Archives - Trend Graph Select Date", dateButtons8,
         std::string(kGoBackForward) + "| Help[Archives and Trend Graph - Select Date Help] ", Join({goIds, {1161}})},
        {1008,
         9,
         "Skipping Habit Table",
         {"1015 Number DN (7, 395, 208, 40)", "1016 Number UP (215, 395, 208, 40)", "1013 Exit (423, 395, 209, 40)"},
         std::string(kNumberToTest) +
             "Time Period[Past 2 Years; Past Year; Past 6 Months; Past 3 Months; Past 6 Weeks; Since March 1, 1995] "
             "| Help[Skipping Habit Table Help] ",
         Join({Range(601, 642), Range(101, 106), {117}})},
        {1009,
         10,
         "Random Numbers Generator",
         {"1019 Generate New Random Numbers (7, 386, 410, 50)", "1013 Exit (417, 386, 215, 50)"},
         "| Help[Random Number Generator Help] ",
         {118}},
    };
}

const std::vector<int> kMainMenuItems = {12, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118};

class MainWindowTest : public ProgramTest {};

TEST_F(MainWindowTest, StartsWithItsButtonsMenuAndState) {
    EXPECT_EQ(main_->Title(), "Zorvanta Analyzer");
    EXPECT_EQ(ButtonsOf(*main_), (std::vector<std::string>{
                                     "1000 Frequency Analyses (10, 260, 229, 35)",
                                     "1001 Regression Analyses (30, 295, 229, 35)",
                                     "1002 Conjunction Analyses (50, 330, 229, 35)",
                                     "1003 'OVERDUE' Chart (70, 365, 229, 35)",
                                     "1004 Frequency Chart (90, 400, 229, 35)",
                                     "1005 Patterns (399, 260, 229, 35)",
                                     "1008 Skipping Habit Table (379, 295, 229, 35)",
                                     "1007 Archives and Trend Analyses (359, 330, 229, 35)",
                                     "1006 Enter New or Change Old Data (339, 365, 229, 35)",
                                     "1009 Random Generator (319, 400, 229, 35)",
                                     "1010 Exit Program (259, 260, 120, 70)",
                                 }));
    EXPECT_EQ(MenuBarText(*main_),
              "About[About Zorvanta Analyzer] | Help[Frequency Analyzer Help; Regression Analyzer Help; Conjunction "
              "Analyzer Help; 'OVERDUE' Chart Help; Frequency Chart Help; 'Patterns' Help; Skipping Habit Table Help; "
              "Archives and Trend Graph Help; Enter New or Change Old Data Help; Random Generator Help] ");
    EXPECT_EQ(MenuIds(*main_), (std::vector<int>{12, 109, 110, 111, 112, 113, 114, 117, 116, 115, 118}));
    for (int id : kMainMenuItems) EXPECT_TRUE(main_->IsMenuItemEnabled(id)) << id;

    EXPECT_EQ(ScreenId, 0);
    EXPECT_EQ(TestedNumber, 1);
    EXPECT_EQ(ProgramDrawStore().TotalDraws, 209);
    std::set<int> distinct(RandomSet.begin(), RandomSet.end());
    EXPECT_EQ(distinct.size(), 6u);
    EXPECT_GE(*distinct.begin(), 1);
    EXPECT_LE(*distinct.rbegin(), 42);
}

TEST_F(MainWindowTest, ClientAreaIs638By440AtTheTopLeft) {
    EXPECT_EQ(main_->Native()->client->size(), QSize(638, 440));
    EXPECT_EQ(main_->Native()->frame->pos(), QPoint(0, 0));
    EXPECT_GT(main_->Native()->menuBar->height(), 0);
}

TEST_F(MainWindowTest, ButtonsAreCreatedInTabOrderWithoutDefault) {
    std::vector<QWidget*> chain;
    QWidget* first = Button(*main_, 1000);
    QWidget* w = first;
    do {
        if (qobject_cast<QPushButton*>(w) != nullptr) chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w != first && chain.size() < 20);
    const std::vector<int> order = {1000, 1001, 1002, 1003, 1004, 1005, 1008, 1007, 1006, 1009, 1010};
    ASSERT_GE(chain.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(chain[i], Button(*main_, order[i])) << i;
}

TEST_F(MainWindowTest, PaintCopiesThePictureAtItsPlace) {
    const platform::RecordingDeviceContext drawn = PaintAll(*main_);
    const auto bitmaps = drawn.Bitmaps();
    ASSERT_EQ(bitmaps.size(), 1u);
    EXPECT_EQ(bitmaps[0].x, 236);
    EXPECT_EQ(bitmaps[0].y, 35);
    EXPECT_EQ(bitmaps[0].width, 168);
    EXPECT_EQ(bitmaps[0].height, 152);
    EXPECT_TRUE(drawn.Lines().empty());
    EXPECT_TRUE(drawn.Texts().empty());
}

class ScreenFrameTest : public ProgramTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenFrameTest, OpensWithItsTitleButtonsAndMenu) {
    const ScreenCase& c = GetParam();
    PeriodIndex = 6;
    AnalyzerWindow& screen = OpenScreen(c.button);
    ASSERT_NE(&screen, main_);
    EXPECT_EQ(ScreenId, c.screenId);
    EXPECT_EQ(screen.Title(), c.title);
    EXPECT_EQ(screen.Parent(), main_);
    EXPECT_EQ(ButtonsOf(screen), c.buttons);
    EXPECT_EQ(MenuBarText(screen), c.menu);
    EXPECT_EQ(MenuIds(screen), c.menuIds);
    EXPECT_FALSE(screen.HoldsPicture());
    EXPECT_EQ(screen.Native()->client->size(), QSize(638, 440));
    EXPECT_EQ(screen.Native()->frame->pos(), QPoint(0, 0));
    const bool resetsPeriod = std::set<int>{1, 2, 3, 4, 6, 9}.count(c.screenId) != 0;
    EXPECT_EQ(PeriodIndex, resetsPeriod ? 1 : 6);
    for (int id : kMainMenuItems) EXPECT_FALSE(main_->IsMenuItemEnabled(id)) << id;
}

TEST_P(ScreenFrameTest, ExitReturnsToTheMainWindow) {
    const ScreenCase& c = GetParam();
    AnalyzerWindow& screen = OpenScreen(c.button);
    Click(screen, 1013);
    EXPECT_EQ(ScreenId, 0);
    EXPECT_EQ(&Front(), main_);
    for (int id : kMainMenuItems) EXPECT_TRUE(main_->IsMenuItemEnabled(id)) << id;
    // And the same screen opens again.
    EXPECT_EQ(OpenScreen(c.button).Title(), c.title);
}

INSTANTIATE_TEST_SUITE_P(EveryFirstLevelScreen, ScreenFrameTest, ::testing::ValuesIn(FirstLevelScreens()),
                         [](const auto& test) { return "Screen" + std::to_string(test.param.screenId); });

std::vector<ScreenCase> FollowOnScreens() {
    return {
        {1004, 11, "Frequency Chart", {"1017 Exit (383, 396, 250, 40)"}, "| Help[Frequency Chart Help] ", {1132}},
        {1007,
         12,
         "Trend Graph",
         {"1015 Number DN (7, 395, 208, 40)", "1016 Number UP (215, 395, 208, 40)", "1017 Exit (423, 395, 209, 40)"},
         std::string(kNumberToTest) + "| Help[Trend Graph Help] ",
         Join({Range(601, 642), {1162}})},
        {1006,
         13,
         "Enter New Data",
         {"1000 Save New Data and Exit (353, 140, 279, 80)", "1017 Exit without Saving (353, 356, 279, 80)"},
         "| Help[Enter New or Change Old Data Help] ",
         {1152}},
    };
}

class FollowOnFrameTest : public ProgramTest, public ::testing::WithParamInterface<ScreenCase> {};

// The date screen's button (the case's `button`) opens the date screen, whose
// 1020 opens the follow-on screen over it.
TEST_P(FollowOnFrameTest, OpensOverItsDateScreenWithItsButtonsAndMenu) {
    const ScreenCase& c = GetParam();
    AnalyzerWindow& dateScreen = OpenScreen(c.button);
    Click(dateScreen, 1020);
    AnalyzerWindow& screen = Front();
    ASSERT_NE(&screen, &dateScreen);
    EXPECT_EQ(ScreenId, c.screenId);
    EXPECT_EQ(screen.Title(), c.title);
    EXPECT_EQ(screen.Parent(), &dateScreen);
    EXPECT_EQ(ButtonsOf(screen), c.buttons);
    EXPECT_EQ(MenuBarText(screen), c.menu);
    EXPECT_EQ(MenuIds(screen), c.menuIds);
    EXPECT_EQ(screen.Native()->client->size(), QSize(638, 440));
    EXPECT_EQ(screen.Native()->frame->pos(), QPoint(0, 0));

    Click(screen, 1017);
    EXPECT_EQ(&Front(), &dateScreen);
    EXPECT_EQ(ScreenId, c.button - 999);
}

INSTANTIATE_TEST_SUITE_P(EveryFollowOnScreen, FollowOnFrameTest, ::testing::ValuesIn(FollowOnScreens()),
                         [](const auto& test) { return "Screen" + std::to_string(test.param.screenId); });

TEST_F(MainWindowTest, ASecondOpenPressWhileAScreenIsOpenChangesNothing) {
    AnalyzerWindow& first = OpenScreen(1000);
    main_->DeliverButtonCommand(1001);
    Settle();
    EXPECT_EQ(ScreenId, 1);
    EXPECT_EQ(&Front(), &first);
    EXPECT_EQ(main_->Native()->ownedWindows.size(), 1u);
}

TEST_F(MainWindowTest, ExitProgramDoesNothingWhileAScreenIsOpen) {
    OpenScreen(1003);
    main_->DeliverButtonCommand(1010);
    Settle();
    EXPECT_EQ(MainWindow(), main_);
    EXPECT_TRUE(main_->Exists());
    EXPECT_EQ(ScreenId, 4);
}

TEST_F(MainWindowTest, ExitProgramClosesTheMainWindow) {
    Click(*main_, 1010);
    EXPECT_EQ(MainWindow(), nullptr);
}

// The message loop the program runs ends when the main window goes, whichever
// way it is closed; a loop still running after five seconds fails the test.
int RunMessageLoopUntilItEnds() {
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    return QCoreApplication::exec();
}

TEST_F(MainWindowTest, ExitProgramEndsTheMessageLoop) {
    QTimer::singleShot(0, [this] { Click(*main_, 1010); });
    EXPECT_EQ(RunMessageLoopUntilItEnds(), 0);
    EXPECT_EQ(MainWindow(), nullptr);
}

TEST_F(MainWindowTest, SystemCloseEndsTheMessageLoopWithAScreenOpen) {
    OpenScreen(1007);
    QTimer::singleShot(0, [this] { main_->Native()->frame->close(); });
    EXPECT_EQ(RunMessageLoopUntilItEnds(), 0);
    EXPECT_EQ(MainWindow(), nullptr);
}

TEST_F(MainWindowTest, SystemCloseEndsTheProgramEvenWithAScreenOpen) {
    AnalyzerWindow& screen = OpenScreen(1005);
    EXPECT_TRUE(screen.Exists());
    QCloseEvent close;
    QCoreApplication::sendEvent(main_->Native()->frame, &close);
    Settle();
    EXPECT_EQ(MainWindow(), nullptr);
}

TEST_F(MainWindowTest, AScreenIgnoresACloseRequestFromTheWindowManager) {
    AnalyzerWindow& screen = OpenScreen(1003);
    QCloseEvent close;
    QCoreApplication::sendEvent(screen.Native()->frame, &close);
    Settle();
    EXPECT_TRUE(screen.Exists());
    EXPECT_EQ(ScreenId, 4);
    EXPECT_FALSE(screen.Native()->frame->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(main_->Native()->frame->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(MainWindowTest, AMenuCommandReachesTheScreenWhenItsButtonHasTheFocus) {
    AnalyzerWindow& screen = OpenScreen(1001);
    Button(screen, 1016)->setFocus();
    Settle();
    ChooseMenu(screen, 617);
    EXPECT_EQ(TestedNumber, 17);
    // The same command sent to the main window reaches the screen in front too.
    main_->SendCommand(642);
    EXPECT_EQ(TestedNumber, 42);
}

TEST_F(MainWindowTest, ExitOfAFirstLevelScreenIsIgnoredWhileAFollowOnScreenIsShown) {
    AnalyzerWindow& screen = OpenScreen(1003);
    ScreenId = 11;
    screen.DeliverButtonCommand(1013);
    Settle();
    EXPECT_TRUE(screen.Exists());
    EXPECT_FALSE(main_->IsMenuItemEnabled(12));
    ScreenId = 4;
}

}  // namespace
}  // namespace zt::testing
