#include "shell/analyzer_app.h"

#include <optional>

#include "draw_history/saved_draws.h"
#include "platform/application.h"
#include "platform/instance_lock.h"
#include "platform/message_box.h"
#include "shell/analyzer_window.h"

namespace zt {

int AnalyzerApp::Run(int& argc, char** argv) {
    const platform::InstanceLock lock("zorvanta-analyzer");
    if (lock.AnotherInstanceRunning()) return 0;
    platform::Application application(argc, argv);
    // The saved draws go on top of the built-in ones before the main window
    // prepares the draw store from them.
    const std::optional<std::string> savedDrawsProblem = LoadProgramSavedDraws();
    AnalyzerWindow* mainWindow = AnalyzerWindow::ConstructMainWindow();
    mainWindow->Create();
    if (savedDrawsProblem) platform::ShowMessageBox(mainWindow, "Saved Draws", *savedDrawsProblem);
    return application.Run();
}

}  // namespace zt
