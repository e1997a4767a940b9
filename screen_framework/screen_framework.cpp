#include "screen_framework/screen_framework.h"

#include <cstdint>

#include "analyses/periods.h"
#include "screen_framework/command_ids.h"
#include "screen_framework/program_state.h"

namespace zt {
namespace {

using namespace command;

void EnableMainMenuItems(AnalyzerWindow& mainWindow, bool enabled) {
    mainWindow.EnableMenuItem(kAbout, enabled);
    for (const HelpDialog& help : mainWindow.HelpDialogs()) mainWindow.EnableMenuItem(help.Command, enabled);
}

}  // namespace

void ConstructScreenFrame(AnalyzerWindow& screen, const ScreenDescription& description) {
    ProgramState& state = Program();
    state.ScreenId = static_cast<std::int16_t>(description.ScreenId);
    for (const ButtonLayout& b : description.Buttons) screen.AddButton(b.Id, b.Text, b.X, b.Y, b.Width, b.Height);
    screen.SetSystemMenu(false);
    screen.SetMenu(description.Menu());
    if (description.OpensOnTwoYears) state.PeriodIndex = kTwoYears;
}

ScreenWindow::ScreenWindow(AnalyzerWindow* parent, const ScreenDescription& description)
    : AnalyzerWindow(parent, description.Title), description_(description) {
    ConstructScreenFrame(*this, description);
}

std::span<const HelpDialog> ScreenWindow::HelpDialogs() const {
    if (description_.Help.Command == 0) return {};
    return {&description_.Help, 1};
}

void DisableMainMenu(AnalyzerWindow& mainWindow) { EnableMainMenuItems(mainWindow, false); }

void EnableMainMenu(AnalyzerWindow& mainWindow) { EnableMainMenuItems(mainWindow, true); }

void InvalidateChartArea(AnalyzerWindow& window) { window.InvalidateRect(3, 3, 637, 394); }

void SendInternalCommand(int id) {
    if (AnalyzerWindow* main = MainWindow()) main->SendCommand(id);
}

void ExitFirstLevelScreen(AnalyzerWindow& screen, int) {
    if (Program().ScreenId != screen.ScreenNumber() || screen.ParentScreen() == nullptr) return;
    EnableMainMenu(*screen.ParentScreen());
    Program().ScreenId = screen::kMainWindowOnly;
    screen.CloseWindow();
}

}  // namespace zt
