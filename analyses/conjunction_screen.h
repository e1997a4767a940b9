#pragma once

#include <string>

#include "shell/analyzer_window.h"

namespace zt {

// The Conjunction Analyzer: how often every number was drawn together with the tested number.
class ConjunctionScreen : public AnalyzerWindow {
public:
    ConjunctionScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
};

}  // namespace zt
