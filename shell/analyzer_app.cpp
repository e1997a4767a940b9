#include "shell/analyzer_app.h"

#include "platform/application.h"
#include "platform/instance_lock.h"
#include "shell/analyzer_window.h"

namespace zt {

int AnalyzerApp::Run(int& argc, char** argv) {
    const platform::InstanceLock lock("zorvanta-analyzer");
    if (lock.AnotherInstanceRunning()) return 0;
    platform::Application application(argc, argv);
    AnalyzerWindow::ConstructMainWindow()->Create();
    return application.Run();
}

}  // namespace zt
