#pragma once

#include <string>

#include "shell/analyzer_window.h"

namespace zt {

// The Regression Analyzer: the drawings of the tested number and, per period, its regression line, correlation and frequency.
class RegressionScreen : public AnalyzerWindow {
public:
    RegressionScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
};

}  // namespace zt
