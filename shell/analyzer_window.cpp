#include "shell/analyzer_window.h"

#include "draw_history/draw_store.h"
#include "random/random_set.h"
#include "shell/handler_table.h"
#include "shell/resources/menus.h"
#include "shell/resources/pictures.h"
#include "shell/screen_framework.h"
#include "shell/selection_commands.h"

namespace zt {
namespace {

AnalyzerWindow* theMainWindow = nullptr;

constexpr int kPictureLeft = 236;
constexpr int kPictureTop = 35;

}  // namespace

AnalyzerWindow* MainWindow() { return theMainWindow; }

AnalyzerWindow::AnalyzerWindow(AnalyzerWindow* parent, std::string title)
    : platform::Window(parent, std::move(title)) {}

AnalyzerWindow* AnalyzerWindow::ConstructMainWindow() {
    auto* window = new AnalyzerWindow(nullptr, "Zorvanta Analyzer");
    for (const ButtonLayout& b : MainWindowButtons()) window->AddButton(b.id, b.text, b.x, b.y, b.width, b.height);
    window->SetSystemMenu(true);
    if (const platform::MenuResource* menu = FindMenuResource("menum")) window->SetMenu(*menu);
    ScreenId = 0;
    ProgramDrawStore().PrepareDrawStore();
    GenerateRandomSet();
    TestedNumber = 1;
    theMainWindow = window;
    return window;
}

void AnalyzerWindow::Create() {
    // The main window registers the window class that every window shares,
    // and loads its picture as it does; screens find the class registered.
    if (Parent() == nullptr) {
        if (!platform::IsWindowClassRegistered())
            if (const platform::Bitmap* icon = FindBitmapResource("ZT")) platform::RegisterWindowClass({*icon});
        picture_ = FindBitmapResource("BITMAP_1");
    }
    platform::Window::Create();
}

void AnalyzerWindow::Paint(DeviceContext& dc) {
    if (picture_ != nullptr) dc.CopyBitmap(kPictureLeft, kPictureTop, *picture_);
}

bool AnalyzerWindow::HandleCommand(int id, platform::CommandSource source) {
    return HandleOwnCommand(id, source) || DispatchSharedCommand(*this, id, source);
}

bool AnalyzerWindow::HandleOwnCommand(int, platform::CommandSource) { return false; }

void AnalyzerWindow::OnDestroy() {
    picture_ = nullptr;
    if (theMainWindow == this) theMainWindow = nullptr;
    platform::Window::OnDestroy();
}

}  // namespace zt
