// Renders the main window or any screen, on the offscreen platform, to a PNG
// file of its whole window content: menu bar, buttons and client area; or,
// with --menu-command, the dialog that menu command opens.
//
//   zt-screenshot --screen N [--tested-number N] [--period N] [--draw-cursor N]
//                 [--entry-position N] [--click X,Y] [--time HH:MM:SS.hh]
//                 [--menu-command ID] --output FILE.png
//
// Screens 11 to 13 are opened from their date-selection screen (5, 8 or 7)
// after the draw cursor has been placed. --time sets the clock the first
// random set is seeded from.
#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/window_native.h"
#include "screen_framework/command_ids.h"
#include "screen_framework/program_state.h"
#include "shell/main_window.h"
#include "shell/screen_table.h"
#include "tools/offscreen_session.h"

namespace {

using namespace zt;

struct Options {
    int Screen = 0;
    std::optional<int> TestedNumber;
    std::optional<int> Period;
    std::optional<int> DrawCursor;
    std::optional<int> EntryPosition;
    std::optional<std::pair<int, int>> Click;
    std::optional<platform::TimeOfDay> Time;
    std::optional<int> MenuCommand;
    std::string Output;
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--screen")
            options.Screen = std::atoi(value);
        else if (flag == "--tested-number")
            options.TestedNumber = std::atoi(value);
        else if (flag == "--period")
            options.Period = std::atoi(value);
        else if (flag == "--draw-cursor")
            options.DrawCursor = std::atoi(value);
        else if (flag == "--entry-position")
            options.EntryPosition = std::atoi(value);
        else if (flag == "--click") {
            int x = 0, y = 0;
            if (std::sscanf(value, "%d,%d", &x, &y) != 2) return false;
            options.Click = {{x, y}};
        } else if (flag == "--time") {
            platform::TimeOfDay t;
            if (std::sscanf(value, "%d:%d:%d.%d", &t.Hours, &t.Minutes, &t.Seconds, &t.Hundredths) != 4) return false;
            options.Time = t;
        } else if (flag == "--menu-command")
            options.MenuCommand = std::atoi(value);
        else if (flag == "--output")
            options.Output = value;
        else
            return false;
    }
    return !options.Output.empty() && options.Screen >= 0 && options.Screen <= HighestScreenId();
}

std::int16_t Short(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: zt-screenshot --screen 0..%d [--tested-number N] [--period N] [--draw-cursor N] "
                     "[--entry-position N] [--click X,Y] [--time HH:MM:SS.hh] [--menu-command ID] --output FILE.png\n",
                     HighestScreenId());
        return 2;
    }
    const tools::OffscreenSession session("zt-screenshot");
    if (!session.Ready()) return 1;

    platform::Application application(argc, argv);
    if (options.Time) platform::SetTimeOfDaySource([t = *options.Time] { return t; });
    StartProgram();
    AnalyzerWindow* main = ConstructMainWindow();
    main->Create();
    tools::Settle();

    ProgramState& state = Program();
    const int firstLevel = FirstLevelScreenOf(options.Screen);
    const bool followOn = firstLevel != options.Screen;
    if (firstLevel != screen::kMainWindowOnly) main->DeliverButtonCommand(command::OpenScreen(firstLevel));
    tools::Settle();
    platform::Window* front = main->InFront();
    if (options.DrawCursor) state.DrawCursor = Short(*options.DrawCursor);
    if (options.EntryPosition) {
        state.EntryPosition = Short(*options.EntryPosition);
        state.DrawCursor = Short(state.EntryAnchor - kNewDrawRow + state.EntryPosition);
    }
    if (followOn) {
        front->DeliverButtonCommand(command::kOpenFollowOn);
        tools::Settle();
        front = main->InFront();
    }
    if (options.TestedNumber) state.TestedNumber = Short(*options.TestedNumber);
    if (options.Period) state.PeriodIndex = Short(*options.Period);
    front->InvalidateRect(0, 0, platform::kClientWidth, platform::kClientHeight);
    tools::Settle();
    if (options.Click) {
        front->OnLeftButtonDown(options.Click->first, options.Click->second);
        tools::Settle();
    }
    QPixmap picture;
    if (options.MenuCommand) {
        // The dialog runs a loop of its own: it is taken and closed from there.
        QTimer::singleShot(0, [&picture] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                picture = dialog->grab();
                dialog->done(platform::kIdOk);
            }
        });
        front->ReceiveMenuCommand(*options.MenuCommand);
        tools::Settle();
        if (picture.isNull()) {
            std::fprintf(stderr, "menu command %d opened no dialog\n", *options.MenuCommand);
            return 1;
        }
    } else {
        picture = front->Native()->Frame->grab();
    }
    if (!picture.save(QString::fromStdString(options.Output), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", options.Output.c_str());
        return 1;
    }
    return 0;
}
