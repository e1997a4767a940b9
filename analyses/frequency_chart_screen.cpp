#include "analyses/frequency_chart_screen.h"

#include "shell/screen_framework.h"

namespace zt {

FrequencyChartScreen::FrequencyChartScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 11);
}

void FrequencyChartScreen::Paint(DeviceContext&) {}

}  // namespace zt
