#include "analyses/skipping_screen.h"

#include "shell/screen_framework.h"

namespace zt {

SkippingScreen::SkippingScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 9);
}

void SkippingScreen::Paint(DeviceContext&) {}

void SkippingRefreshCommand(AnalyzerWindow&, int) {}

}  // namespace zt
