// Renders the main window or any screen, on the offscreen platform, to a PNG
// file of its whole window content: menu bar, buttons and client area.
//
//   zt-screenshot --screen N [--tested-number N] [--period N] [--draw-cursor N]
//                 [--entry-position N] [--click X,Y] [--menu-command ID] --output FILE.png
//
// With --menu-command the picture is of the dialog the menu command opens on
// that window, instead of the window itself.
// Screens 11 to 13 are opened from their date-selection screen (5, 8 or 7)
// after the draw cursor has been placed.
#include <QApplication>
#include <QDialog>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "entry/date_selection.h"
#include "platform/application.h"
#include "platform/dialog_native.h"
#include "platform/window_native.h"
#include "shell/analyzer_window.h"
#include "shell/screen_framework.h"
#include "shell/selection_commands.h"
#include "tools/offscreen_session.h"

namespace {

struct Options {
    int screen = 0;
    std::optional<int> testedNumber;
    std::optional<int> period;
    std::optional<int> drawCursor;
    std::optional<int> entryPosition;
    std::optional<std::pair<int, int>> click;
    std::optional<int> menuCommand;
    std::string output;
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--screen")
            options.screen = std::atoi(value);
        else if (flag == "--tested-number")
            options.testedNumber = std::atoi(value);
        else if (flag == "--period")
            options.period = std::atoi(value);
        else if (flag == "--draw-cursor")
            options.drawCursor = std::atoi(value);
        else if (flag == "--entry-position")
            options.entryPosition = std::atoi(value);
        else if (flag == "--click") {
            int x = 0, y = 0;
            if (std::sscanf(value, "%d,%d", &x, &y) != 2) return false;
            options.click = {{x, y}};
        } else if (flag == "--menu-command")
            options.menuCommand = std::atoi(value);
        else if (flag == "--output")
            options.output = value;
        else
            return false;
    }
    return !options.output.empty() && options.screen >= 0 && options.screen <= 13;
}

int DateScreenOf(int followOnScreen) { return followOnScreen == 11 ? 5 : followOnScreen == 12 ? 8 : 7; }

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: zt-screenshot --screen 0..13 [--tested-number N] [--period N] "
                     "[--draw-cursor N] [--entry-position N] [--click X,Y] [--menu-command ID] "
                     "--output FILE.png\n");
        return 2;
    }
    zt::tools::UseOffscreenSession("zt-screenshot");

    platform::Application application(argc, argv);
    zt::AnalyzerWindow* main = zt::AnalyzerWindow::ConstructMainWindow();
    main->Create();
    zt::tools::Settle();

    const int firstLevel = options.screen > 10 ? DateScreenOf(options.screen) : options.screen;
    if (firstLevel > 0) main->DeliverButtonCommand(999 + firstLevel);
    zt::tools::Settle();
    platform::Window* front = main->InFront();
    if (options.drawCursor) zt::DrawCursor = static_cast<std::int16_t>(*options.drawCursor);
    if (options.entryPosition) {
        zt::EntryPosition = static_cast<std::int16_t>(*options.entryPosition);
        zt::DrawCursor = static_cast<std::int16_t>(zt::EntryAnchor - 209 + zt::EntryPosition);
    }
    if (options.screen > 10) {
        front->InvalidateRect(0, 0, platform::kClientWidth, platform::kClientHeight);
        zt::tools::Settle();
        front->DeliverButtonCommand(1020);
        zt::tools::Settle();
        front = main->InFront();
    }
    if (options.testedNumber) zt::TestedNumber = static_cast<std::int16_t>(*options.testedNumber);
    if (options.period) zt::PeriodIndex = static_cast<std::int16_t>(*options.period);
    front->InvalidateRect(0, 0, platform::kClientWidth, platform::kClientHeight);
    zt::tools::Settle();
    if (options.click) {
        front->OnLeftButtonDown(options.click->first, options.click->second);
        zt::tools::Settle();
    }
    QPixmap picture = front->Native()->frame->grab();
    if (options.menuCommand) {
        picture = QPixmap();
        platform::testing::SetDialogObserver([&picture](platform::OpenDialog& open) {
            picture = open.dialog->grab();
            open.dialog->done(platform::kIdCancel);
        });
        front->SendCommand(*options.menuCommand);
        platform::testing::SetDialogObserver({});
        if (picture.isNull()) {
            std::fprintf(stderr, "menu command %d opened no dialog\n", *options.menuCommand);
            return 1;
        }
    }
    if (!picture.save(QString::fromStdString(options.output), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", options.output.c_str());
        return 1;
    }
    return 0;
}
