// Times a full repaint of the main window and of every screen on the
// offscreen platform, the way a person uncovers the window.
//
//   zt_bench [repaints per screen, default 200]
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/application.h"
#include "platform/window_native.h"
#include "shell/analyzer_window.h"
#include "shell/screen_framework.h"
#include "tools/offscreen_session.h"

namespace {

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
    zt::tools::UseOffscreenSession("zt-bench");

    platform::Application application(argc, argv);
    zt::AnalyzerWindow* main = zt::AnalyzerWindow::ConstructMainWindow();
    main->Create();
    zt::tools::Settle();
    std::printf("%-44s %8.3f ms\n", main->Title().c_str(), MillisecondsPerRepaint(*main, repaints));

    for (int screen = 1; screen <= 10; ++screen) {
        main->DeliverButtonCommand(999 + screen);
        zt::tools::Settle();
        auto& opened = static_cast<zt::AnalyzerWindow&>(*main->InFront());
        std::printf("%-44s %8.3f ms\n", opened.Title().c_str(), MillisecondsPerRepaint(opened, repaints));
        if (screen == 5 || screen == 7 || screen == 8) {
            opened.DeliverButtonCommand(1020);
            zt::tools::Settle();
            auto& followOn = static_cast<zt::AnalyzerWindow&>(*main->InFront());
            std::printf("%-44s %8.3f ms\n", followOn.Title().c_str(), MillisecondsPerRepaint(followOn, repaints));
            followOn.DeliverButtonCommand(1017);
            zt::tools::Settle();
        }
        opened.DeliverButtonCommand(1013);
        zt::tools::Settle();
    }
    main->CloseWindow();
    zt::tools::Settle();
    return 0;
}
