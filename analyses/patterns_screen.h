#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "draw_history/draw_store.h"
#include "shell/analyzer_window.h"

namespace zt {

// One drawing of a number in the pattern: TwoYearTable row `row` (1 = oldest)
// held `number`; marks of the indicated number are highlighted.
struct PatternMark {
    int row = 0;
    int number = 0;
    bool indicated = false;
    friend bool operator==(const PatternMark&, const PatternMark&) = default;
};

// Every drawing of the last 208 draws, row by row in stored order.
std::vector<PatternMark> PatternMarks(const DrawStore& store, int indicatedNumber);

// The number whose click band (y = 8n + 16 to 8n + 23) holds y, for y in 24..359.
int PatternNumberAt(int y);

// The indicated number as the header shows it: always three characters, " 7 " or "42 ".
std::string IndicatedNumberText(int number);

// The pattern of the last 208 draws, one column per draw and one row per
// number, with the indicated number's marks in yellow. A click on a number's
// row makes it the indicated number (the shared TestedNumber) and redraws only
// the header number and the marks, outside the paint cycle.
class PatternsScreen : public AnalyzerWindow {
public:
    PatternsScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
    void OnLeftButtonDown(int x, int y) override;

    // Applies a pending click, then draws the indicated number and every mark.
    void DrawIndicatedNumberAndMarks(DeviceContext& dc);

    // The y of an accepted click not yet applied, or -1.
    std::int16_t PendingClickRowY = -1;
};

// CM_PATTERN_REFRESH: the redraw after a click, on a device context of the
// window; does nothing for any other window.
void PatternRefreshCommand(AnalyzerWindow& window, int id);

}  // namespace zt
