#pragma once

#include <string>

#include "shell/analyzer_window.h"

namespace zt {

// How often every number was drawn from the first draw up to the selected draw.
class FrequencyChartScreen : public AnalyzerWindow {
public:
    FrequencyChartScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
};

}  // namespace zt
