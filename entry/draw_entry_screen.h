#pragma once

#include <string>

#include "shell/analyzer_window.h"

namespace zt {

// Sets the six numbers of the draw selected on the entry date screen.
class DrawEntryScreen : public AnalyzerWindow {
public:
    DrawEntryScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
};

// CM_ENTRY_CLICK: toggles the number under the stored click and redraws the entry.
void EntryClickCommand(AnalyzerWindow& window, int id);

}  // namespace zt
