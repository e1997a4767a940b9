#pragma once

#include <string>

#include "shell/analyzer_window.h"

namespace zt {

// Selects the start draw of the trend graph on a calendar.
class GraphDateScreen : public AnalyzerWindow {
public:
    GraphDateScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
};

}  // namespace zt
