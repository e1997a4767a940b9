#pragma once

#include <string>

#include "shell/analyzer_window.h"

namespace zt {

// The Frequency Analyzer: how often each number was drawn in the selected period, as a bar chart.
class FrequencyScreen : public AnalyzerWindow {
public:
    FrequencyScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
};

}  // namespace zt
