#include "entry/draw_entry_screen.h"

#include "shell/screen_framework.h"

namespace zt {

DrawEntryScreen::DrawEntryScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 13);
}

void DrawEntryScreen::Paint(DeviceContext&) {}

void EntryClickCommand(AnalyzerWindow&, int) {}

}  // namespace zt
