#include "shell/main_window.h"

#include "shell/screen_framework.h"

namespace zt {

void OpenScreenCommand(AnalyzerWindow& window, int id) {
    if (ScreenId != 0) return;
    DisableMainMenu(window);
    AnalyzerWindow* screen = ConstructScreen(id - 999, window);
    screen->Create();
}

void ExitProgramCommand(AnalyzerWindow& window, int) {
    if (ScreenId != 0) return;
    window.CloseWindow();
}

}  // namespace zt
