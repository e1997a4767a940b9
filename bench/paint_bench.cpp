// Times a full repaint of the main window and of every screen on the
// offscreen platform, the way a person uncovers the window.
//
//   zt_bench [repaints per screen, default 200]
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/application.h"
#include "platform/window_native.h"
#include "shell/analyzer_window.h"
#include "shell/screen_framework.h"

namespace {

void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

double MillisecondsPerRepaint(platform::Window& window, int repaints) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repaints; ++i) {
        window.InvalidateRect(0, 0, platform::kClientWidth, platform::kClientHeight);
        window.Native()->client->repaint();
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / repaints;
}

}  // namespace

int main(int argc, char** argv) {
    const int repaints = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string scratch = (std::filesystem::temp_directory_path() / "zt-bench").string();
    std::filesystem::create_directories(scratch);
    std::filesystem::permissions(scratch, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", scratch.c_str(), 1);
    setenv("XDG_DATA_HOME", (scratch + "/data").c_str(), 1);

    platform::Application application(argc, argv);
    zt::AnalyzerWindow* main = zt::AnalyzerWindow::ConstructMainWindow();
    main->Create();
    Settle();
    std::printf("%-44s %8.3f ms\n", main->Title().c_str(), MillisecondsPerRepaint(*main, repaints));

    for (int screen = 1; screen <= 10; ++screen) {
        main->DeliverButtonCommand(999 + screen);
        Settle();
        auto& opened = static_cast<zt::AnalyzerWindow&>(*main->InFront());
        std::printf("%-44s %8.3f ms\n", opened.Title().c_str(), MillisecondsPerRepaint(opened, repaints));
        if (screen == 5 || screen == 7 || screen == 8) {
            opened.DeliverButtonCommand(1020);
            Settle();
            auto& followOn = static_cast<zt::AnalyzerWindow&>(*main->InFront());
            std::printf("%-44s %8.3f ms\n", followOn.Title().c_str(), MillisecondsPerRepaint(followOn, repaints));
            followOn.DeliverButtonCommand(1017);
            Settle();
        }
        opened.DeliverButtonCommand(1013);
        Settle();
    }
    main->CloseWindow();
    Settle();
    return 0;
}
