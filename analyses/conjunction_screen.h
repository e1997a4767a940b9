#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "draw_history/draw_store.h"
#include "shell/analyzer_window.h"

namespace zt {

// A value written on the count axis, `offset` pixels above the base line.
struct ConjunctionAxisLabel {
    int offset = 0;
    int value = 0;
    friend bool operator==(const ConjunctionAxisLabel&, const ConjunctionAxisLabel&) = default;
};

// The bar of one number: its column, the y of its top (356 for the stub of a
// count at the minimum) and whether a dotted guide line runs to that top.
struct ConjunctionBar {
    int number = 0;
    int x = 0;
    int top = 0;
    bool guideLine = false;
    friend bool operator==(const ConjunctionBar&, const ConjunctionBar&) = default;
};

// What the Conjunction Analyzer shows for one tested number and period: how
// often every other number was drawn together with it, and the chart geometry
// derived from that. It draws nothing.
struct ConjunctionAnalysis {
    int testedNumber = 1;
    std::string caption;           // the period's caption, empty for a period without one
    std::array<int, 43> counts{};  // by number; the tested number's own entry is 0
    int drawnCount = 0;            // draws of the period that hold the tested number
    std::string timesWord;         // "Time" or "Times" after the drawn count
    int maximum = 1;               // of the 41 other counts, at least 1
    int minimum = 0;
    int scale = 1;                             // pixels per count above the minimum
    int labelStep = 1;                         // every how many count values a label is written
    std::vector<ConjunctionAxisLabel> labels;  // from the base upwards
    std::vector<ConjunctionBar> bars;          // 42 down to 1, the tested number left out
};

// Counts the rows of TwoYearTable from FirstRow[period] through 208 that hold
// `testedNumber` into the store's NumberCounts and derives the chart from them.
// When all 41 other counts are equal the chart spans one count above them,
// with every bar at the base line.
ConjunctionAnalysis AnalyzeConjunction(DrawStore& store, int testedNumber, int period);

// The Conjunction Analyzer: how often every number was drawn together with the
// tested number in the selected period. A click over a number's column or bar
// makes it the tested number; the click stays pending and is applied again at
// every later paint while the screen is open.
class ConjunctionScreen : public AnalyzerWindow {
public:
    ConjunctionScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
    void OnLeftButtonDown(int x, int y) override;

    // The x of the last accepted click, or 1000 when none is pending.
    std::int16_t PendingClickX = 1000;
};

}  // namespace zt
