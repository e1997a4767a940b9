#include "analyses/trend_graph_screen.h"

#include "shell/screen_framework.h"

namespace zt {

TrendGraphScreen::TrendGraphScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 12);
}

void TrendGraphScreen::Paint(DeviceContext&) {}

}  // namespace zt
