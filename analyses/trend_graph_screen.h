#pragma once

#include <string>

#include "shell/analyzer_window.h"

namespace zt {

// The frequency trend of the tested number from the selected draw on.
class TrendGraphScreen : public AnalyzerWindow {
public:
    TrendGraphScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
};

}  // namespace zt
