#pragma once

#include <string>

#include "shell/analyzer_window.h"

namespace zt {

// Shows the random set as six large digit pictures in coloured boxes.
class RandomScreen : public AnalyzerWindow {
public:
    RandomScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
};

// 1019 "Generate New Random Numbers".
void GenerateRandomNumbersCommand(AnalyzerWindow& window, int id);

}  // namespace zt
