#include "analyses/frequency_screen.h"

#include "shell/screen_framework.h"

namespace zt {

FrequencyScreen::FrequencyScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 1);
}

void FrequencyScreen::Paint(DeviceContext&) {}

}  // namespace zt
