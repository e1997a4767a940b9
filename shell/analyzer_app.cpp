#include "shell/analyzer_app.h"

#include <future>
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
    // The saved draws are read while the toolkit starts; they go on top of
    // the built-in ones before the main window prepares the draw store from
    // them. Nothing else touches the draws until then.
    std::future<std::optional<std::string>> loading =
        std::async(std::launch::async | std::launch::deferred, LoadProgramSavedDraws, DefaultSavedDrawsPath());
    platform::Application application(argc, argv);
    const std::optional<std::string> savedDrawsProblem = loading.get();
    AnalyzerWindow* mainWindow = AnalyzerWindow::ConstructMainWindow();
    mainWindow->Create();
    if (savedDrawsProblem) platform::ShowMessageBox(mainWindow, "Saved Draws", *savedDrawsProblem);
    return application.Run();
}

}  // namespace zt
