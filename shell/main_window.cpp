#include "shell/main_window.h"

#include "shell/command_ids.h"
#include "shell/help_dialogs.h"
#include "shell/program_state.h"
#include "shell/resources/menus.h"
#include "shell/screen_framework.h"
#include "shell/screen_table.h"

namespace zt {

AnalyzerMainWindow::AnalyzerMainWindow() : AnalyzerWindow(nullptr, DescribeScreen(screen::kMainWindowOnly).title) {
    const ScreenDescription& description = DescribeScreen(screen::kMainWindowOnly);
    for (const ButtonLayout& b : description.buttons) AddButton(b.id, b.text, b.x, b.y, b.width, b.height);
    SetSystemMenu(true);
    if (const platform::MenuResource* menu = FindMenuResource(description.menu)) SetMenu(*menu);
}

std::span<const CommandEntry> AnalyzerMainWindow::OwnCommands() const {
    using namespace command;
    static constexpr CommandEntry kCommands[] = {
        {CommandSource::Button, OpenScreen(screen::kFrequency), OpenScreen(screen::kLastFirstLevel),
         OwnCommand<&AnalyzerMainWindow::Open>},
        {CommandSource::Button, kExitProgram, kExitProgram, OwnCommand<&AnalyzerMainWindow::ExitProgram>},
        {CommandSource::Menu, kAbout, kAbout, OwnCommand<&AnalyzerMainWindow::About>},
    };
    return kCommands;
}

void AnalyzerMainWindow::Open(int id) {
    if (Program().ScreenId != screen::kMainWindowOnly) return;
    DisableMainMenu(*this);
    ConstructScreen(id - command::kOpenScreenBase, *this)->Create();
}

void AnalyzerMainWindow::ExitProgram(int) {
    if (Program().ScreenId == screen::kMainWindowOnly) CloseWindow();
}

void AnalyzerMainWindow::About(int id) { AboutCommand(*this, id); }

AnalyzerWindow* ConstructMainWindow() { return new AnalyzerMainWindow(); }

}  // namespace zt
