#pragma once

#include <string>

#include "shell/analyzer_window.h"

namespace zt {

// The 'OVERDUE' Chart: every number rated from 0 (drawn often of late) to 10 (overdue).
class OverdueScreen : public AnalyzerWindow {
public:
    OverdueScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
};

}  // namespace zt
