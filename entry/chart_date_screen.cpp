#include "entry/chart_date_screen.h"

#include "shell/screen_framework.h"

namespace zt {

ChartDateScreen::ChartDateScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 5);
}

void ChartDateScreen::Paint(DeviceContext&) {}

}  // namespace zt
