#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "draw_history/draw_store.h"
#include "shell/analyzer_window.h"

namespace zt {

// One tick of the count axis, d pixels above the baseline, standing for
// `value`; a labelled tick is the long one.
struct FrequencyTick {
    int d = 0;
    int value = 0;
    bool labelled = false;
    friend bool operator==(const FrequencyTick&, const FrequencyTick&) = default;
};

// The bar of one number: its column, the y of its top (356 for the stub of a
// number drawn as often as the least drawn one) and whether a dotted guide
// line runs from the axis to that top.
struct FrequencyBar {
    int number = 0;
    int x = 0;
    int top = 0;
    bool dotted = false;
    friend bool operator==(const FrequencyBar&, const FrequencyBar&) = default;
};

// How often each number was drawn in one period and the chart that shows it.
// It draws nothing.
struct FrequencyAnalysis {
    int firstRow = 0;                       // TwoYearTable row the period starts at
    std::array<std::int16_t, 43> counts{};  // by number; slot 0 holds the 0 entries of unfilled rows
    int largest = 1;                        // at least 1
    int smallest = 0;                       // the true minimum over 1..42
    int scale = 1;                          // pixels per count
    int labelStep = 1;                      // every value divisible by it is labelled
    std::vector<FrequencyTick> ticks;       // upwards
    std::vector<FrequencyBar> bars;         // 42 down to 1
    std::string title;                      // "" for a period outside 1..5
};

// Counts the period's rows of TwoYearTable (1 = two years ... 5 = six weeks)
// into the store's NumberCounts and derives the scale, ticks and bars. A
// period outside 1..5 counts nothing. When all 42 counts are equal the spread
// is taken as 1, so the scale stays finite.
FrequencyAnalysis AnalyzeFrequency(DrawStore& store, int period);

// The Frequency Analyzer: how often each number was drawn in the selected period, as a bar chart.
class FrequencyScreen : public AnalyzerWindow {
public:
    FrequencyScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
};

}  // namespace zt
