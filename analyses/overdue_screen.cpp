#include "analyses/overdue_screen.h"

#include "shell/screen_framework.h"

namespace zt {

OverdueScreen::OverdueScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 4);
}

void OverdueScreen::Paint(DeviceContext&) {}

}  // namespace zt
