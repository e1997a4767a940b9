#pragma once

#include <string>

#include "shell/analyzer_window.h"

namespace zt {

// Selects the end draw of the frequency chart on a calendar.
class ChartDateScreen : public AnalyzerWindow {
public:
    ChartDateScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
};

}  // namespace zt
