#pragma once

#include <string>

#include "shell/analyzer_window.h"

namespace zt {

// The pattern of the last 208 draws, with the indicated number's marks in yellow.
class PatternsScreen : public AnalyzerWindow {
public:
    PatternsScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
};

// CM_PATTERN_REFRESH: applies a pending click and redraws the marks.
void PatternRefreshCommand(AnalyzerWindow& window, int id);

}  // namespace zt
