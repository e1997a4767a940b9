#include "analyses/patterns_screen.h"

#include "shell/screen_framework.h"

namespace zt {

PatternsScreen::PatternsScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 6);
}

void PatternsScreen::Paint(DeviceContext&) {}

void PatternRefreshCommand(AnalyzerWindow&, int) {}

}  // namespace zt
