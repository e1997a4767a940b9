#include "shell/screen_framework.h"

#include <array>

#include "analyses/conjunction_screen.h"
#include "analyses/frequency_chart_screen.h"
#include "analyses/frequency_screen.h"
#include "analyses/overdue_screen.h"
#include "analyses/patterns_screen.h"
#include "analyses/regression_screen.h"
#include "analyses/skipping_screen.h"
#include "analyses/trend_graph_screen.h"
#include "entry/chart_date_screen.h"
#include "entry/draw_entry_screen.h"
#include "entry/entry_date_screen.h"
#include "entry/graph_date_screen.h"
#include "random/random_screen.h"
#include "shell/resources/menus.h"
#include "shell/selection_commands.h"

namespace zt {
namespace {

constexpr ButtonLayout kMainButtons[] = {
    {1000, "Frequency Analyses", 10, 260, 229, 35},
    {1001, "Regression Analyses", 30, 295, 229, 35},
    {1002, "Conjunction Analyses", 50, 330, 229, 35},
    {1003, "'OVERDUE' Chart", 70, 365, 229, 35},
    {1004, "Frequency Chart", 90, 400, 229, 35},
    {1005, "Patterns", 399, 260, 229, 35},
    {1008, "Skipping Habit Table", 379, 295, 229, 35},
    {1007, "Archives and Trend Analyses", 359, 330, 229, 35},
    {1006, "Enter New or Change Old Data", 339, 365, 229, 35},
    {1009, "Random Generator", 319, 400, 229, 35},
    {1010, "Exit Program", 259, 260, 120, 70},
};

constexpr ButtonLayout kPeriodButtons[] = {
    {717, "2 Years", 7, 395, 104, 40},    {718, "1 Year", 111, 395, 104, 40},  {719, "6 Months", 215, 395, 104, 40},
    {720, "3 Months", 319, 395, 104, 40}, {721, "6 Weeks", 423, 395, 104, 40}, {1013, "Exit", 527, 395, 105, 40},
};
constexpr ButtonLayout kRegressionButtons[] = {
    {1015, "Number DOWN", 7, 395, 208, 40},
    {1016, "Number UP", 215, 395, 208, 40},
    {1013, "Exit", 423, 395, 209, 40},
};
constexpr ButtonLayout kExitOnly[] = {{1013, "Exit", 7, 395, 625, 40}};
constexpr ButtonLayout kChartDateButtons[] = {
    {1020, "View Chart", 318, 310, 310, 60},        {1013, "Exit", 318, 370, 310, 60},
    {1021, "1 Draw Back", 10, 310, 150, 40},        {1023, "8 Draws Back", 10, 350, 150, 40},
    {1025, "First Entered Draw", 10, 390, 150, 40}, {1022, "1 Draw Ahead", 160, 310, 150, 40},
    {1024, "8 Draws Ahead", 160, 350, 150, 40},     {1026, "Last Entered Draw", 160, 390, 150, 40},
};
constexpr ButtonLayout kEntryDateButtons[] = {
    {1020, "Enter/Change Data", 318, 310, 310, 60}, {1013, "Exit", 318, 370, 310, 60},
    {1021, "1 Draw Back", 10, 310, 150, 40},        {1023, "8 Draws Back", 10, 350, 150, 40},
    {1022, "1 Draw Ahead", 160, 310, 150, 40},      {1024, "8 Draws Ahead", 160, 350, 150, 40},
    {1026, "Last Entered Draw", 10, 390, 300, 40},
};
constexpr ButtonLayout kGraphDateButtons[] = {
    {1020, "View Graph", 318, 310, 310, 60},        {1013, "Exit", 318, 370, 310, 60},
    {1021, "1 Draw Back", 10, 310, 150, 40},        {1023, "8 Draws Back", 10, 350, 150, 40},
    {1025, "First Entered Draw", 10, 390, 150, 40}, {1022, "1 Draw Ahead", 160, 310, 150, 40},
    {1024, "8 Draws Ahead", 160, 350, 150, 40},     {1026, "Last Entered Draw", 160, 390, 150, 40},
};
constexpr ButtonLayout kNumberStepButtons[] = {
    {1015, "Number DN", 7, 395, 208, 40},
    {1016, "Number UP", 215, 395, 208, 40},
    {1013, "Exit", 423, 395, 209, 40},
};
constexpr ButtonLayout kRandomButtons[] = {
    {1019, "Generate New Random Numbers", 7, 386, 410, 50},
    {1013, "Exit", 417, 386, 215, 50},
};
constexpr ButtonLayout kFrequencyChartButtons[] = {{1017, "Exit", 383, 396, 250, 40}};
constexpr ButtonLayout kTrendGraphButtons[] = {
    {1015, "Number DN", 7, 395, 208, 40},
    {1016, "Number UP", 215, 395, 208, 40},
    {1017, "Exit", 423, 395, 209, 40},
};
constexpr ButtonLayout kDrawEntryButtons[] = {
    {1000, "Save New Data and Exit", 353, 140, 279, 80},
    {1017, "Exit without Saving", 353, 356, 279, 80},
};

const std::array<ScreenDescription, 14> kScreens = {{
    {0, "Zorvanta Analyzer", "menum", false, kMainButtons},
    {1, "Frequency Analyzer", "menu1", true, kPeriodButtons},
    {2, "Regression Analyzer", "menu2", true, kRegressionButtons},
    {3, "Conjunction Analyzer", "menu3", true, kPeriodButtons},
    {4, "'OVERDUE' Chart", "menu4", true, kExitOnly},
    {5, "Frequency Chart - Select Date", "menu5", false, kChartDateButtons},
    {6, "Patterns", "menu6", true, kExitOnly},
    {7, "Enter New or Change Old Data - Select Date", "menu7", false, kEntryDateButtons},
    {8, "Archives - Trend Graph Select Date", "menu8", false, kGraphDateButtons},
    {9, "Skipping Habit Table", "menu9", true, kNumberStepButtons},
    {10, "Random Numbers Generator", "menu0", false, kRandomButtons},
    {11, "Frequency Chart", "menu_1", false, kFrequencyChartButtons},
    {12, "Trend Graph", "menu_2", false, kTrendGraphButtons},
    {13, "Enter New Data", "menu_3", false, kDrawEntryButtons},
}};

// Items 12 (About) and 109 to 118 (help) of "menum".
constexpr std::array<int, 11> kMainMenuItems = {12, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118};

}  // namespace

const ScreenDescription& DescribeScreen(int screenId) { return kScreens.at(static_cast<std::size_t>(screenId)); }

std::span<const ButtonLayout> MainWindowButtons() { return kMainButtons; }

void ConstructScreenFrame(AnalyzerWindow& screen, int screenId) {
    const ScreenDescription& description = DescribeScreen(screenId);
    ScreenId = static_cast<std::int16_t>(screenId);
    for (const ButtonLayout& b : description.buttons) screen.AddButton(b.id, b.text, b.x, b.y, b.width, b.height);
    screen.SetSystemMenu(false);
    if (const platform::MenuResource* menu = FindMenuResource(description.menu)) screen.SetMenu(*menu);
    if (description.opensOnTwoYears) PeriodIndex = 1;
}

AnalyzerWindow* ConstructScreen(int screenId, AnalyzerWindow& parent) {
    const char* title = DescribeScreen(screenId).title;
    switch (screenId) {
        case 1: return new FrequencyScreen(&parent, title);
        case 2: return new RegressionScreen(&parent, title);
        case 3: return new ConjunctionScreen(&parent, title);
        case 4: return new OverdueScreen(&parent, title);
        case 5: return new ChartDateScreen(&parent, title);
        case 6: return new PatternsScreen(&parent, title);
        case 7: return new EntryDateScreen(&parent, title);
        case 8: return new GraphDateScreen(&parent, title);
        case 9: return new SkippingScreen(&parent, title);
        case 10: return new RandomScreen(&parent, title);
        case 11: return new FrequencyChartScreen(&parent, title);
        case 12: return new TrendGraphScreen(&parent, title);
        case 13: return new DrawEntryScreen(&parent, title);
        default: return nullptr;
    }
}

void DisableMainMenu(AnalyzerWindow& mainWindow) {
    for (int id : kMainMenuItems) mainWindow.EnableMenuItem(id, false);
}

void EnableMainMenu(AnalyzerWindow& mainWindow) {
    for (int id : kMainMenuItems) mainWindow.EnableMenuItem(id, true);
}

void InvalidateChartArea(AnalyzerWindow& window) { window.InvalidateRect(3, 3, 637, 394); }

void SendInternalCommand(int id) {
    if (AnalyzerWindow* main = MainWindow()) main->SendCommand(id);
}

void ExitFirstLevelScreen(AnalyzerWindow& screen, int) {
    if (ScreenId > 10 || screen.ParentScreen() == nullptr) return;
    EnableMainMenu(*screen.ParentScreen());
    ScreenId = 0;
    screen.CloseWindow();
}

}  // namespace zt
