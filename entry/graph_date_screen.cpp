#include "entry/graph_date_screen.h"

#include "shell/screen_framework.h"

namespace zt {

GraphDateScreen::GraphDateScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 8);
}

void GraphDateScreen::Paint(DeviceContext&) {}

}  // namespace zt
