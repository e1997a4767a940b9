#include "analyses/conjunction_screen.h"

#include "shell/screen_framework.h"

namespace zt {

ConjunctionScreen::ConjunctionScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 3);
}

void ConjunctionScreen::Paint(DeviceContext&) {}

}  // namespace zt
