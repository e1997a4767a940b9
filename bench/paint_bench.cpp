// Times a full repaint of every screen on the offscreen platform, the way a
// person uncovers the window, as a ratio to the repaint of the main window
// (one copy of its picture) measured in the same run.
//
//   zt_bench [repaints per screen, default 200]
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/application.h"
#include "platform/window_native.h"
#include "screen_framework/command_ids.h"
#include "screen_framework/program_state.h"
#include "shell/main_window.h"
#include "shell/screen_table.h"
#include "tools/offscreen_session.h"

namespace {

using namespace zt;

double MillisecondsPerRepaint(platform::Window& window, int repaints) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repaints; ++i) {
        window.InvalidateRect(0, 0, platform::kClientWidth, platform::kClientHeight);
        window.Native()->Client->repaint();
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / repaints;
}

void Report(platform::Window& window, int repaints, double baseline) {
    const double ms = MillisecondsPerRepaint(window, repaints);
    std::printf("%-44s %8.3f ms %8.1f x\n", window.Title().c_str(), ms, ms / baseline);
}

}  // namespace

int main(int argc, char** argv) {
    const int repaints = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const tools::OffscreenSession session("zt-bench");
    if (!session.Ready()) return 1;

    platform::Application application(argc, argv);
    StartProgram();
    AnalyzerWindow* main = ConstructMainWindow();
    main->Create();
    tools::Settle();
    const double baseline = MillisecondsPerRepaint(*main, repaints);
    std::printf("%-44s %8.3f ms (the baseline)\n", main->Title().c_str(), baseline);

    for (const ListedScreen& listed : ScreenList()) {
        main->DeliverButtonCommand(command::OpenScreen(listed.Entry->ScreenId));
        tools::Settle();
        platform::Window& opened = *main->InFront();
        Report(opened, repaints, baseline);
        if (listed.Entry->FollowOnId != 0) {
            opened.DeliverButtonCommand(command::kOpenFollowOn);
            tools::Settle();
            platform::Window& followOn = *main->InFront();
            Report(followOn, repaints, baseline);
            followOn.DeliverButtonCommand(command::kExitFollowOn);
            tools::Settle();
        }
        opened.DeliverButtonCommand(command::kExit);
        tools::Settle();
    }
    main->CloseWindow();
    tools::Settle();
    return 0;
}
