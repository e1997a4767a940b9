#pragma once

#include <string>

#include "shell/analyzer_window.h"

namespace zt {

// The Skipping Habit Table: how many draws the tested number skips between drawings.
class SkippingScreen : public AnalyzerWindow {
public:
    SkippingScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
};

// CM_SKIPPING_REFRESH: recounts and redraws the table's contents.
void SkippingRefreshCommand(AnalyzerWindow& window, int id);

}  // namespace zt
