#pragma once

#include <string>

#include "shell/analyzer_window.h"

namespace zt {

// Shows the random set, sorted ascending in place, as six large digit pictures
// in coloured boxes alternating between a top and a bottom row. It holds no
// state of its own; the set outlives the screen.
class RandomScreen : public AnalyzerWindow {
public:
    RandomScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
};

// Whether cell (row 0..6 from the top, column 0..2 from the left) of the
// picture of a decimal digit is filled.
bool DigitCellFilled(int digit, int row, int column);

// 1019 "Generate New Random Numbers": repaints the chart area and makes a new set.
void GenerateRandomNumbersCommand(AnalyzerWindow& window, int id);

}  // namespace zt
