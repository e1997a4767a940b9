#pragma once

#include <string>

#include "shell/analyzer_window.h"

namespace zt {

// Selects one of the last 208 draws, or the next one, for entering its numbers.
class EntryDateScreen : public AnalyzerWindow {
public:
    EntryDateScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
};

}  // namespace zt
