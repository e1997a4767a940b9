#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "draw_history/draw_store.h"
#include "shell/analyzer_window.h"

namespace zt {

// A mark on the vertical axis, `height` pixels above the axis line; a labelled
// one is long and shows its count.
struct FrequencyChartTick {
    int height = 0;
    int value = 0;
    bool labelled = false;
    friend bool operator==(const FrequencyChartTick&, const FrequencyChartTick&) = default;
};

// How often each number was drawn from the first draw up to the selected one,
// and the scale the chart draws it at. A plain value: it draws nothing.
struct FrequencyChartAnalysis {
    std::array<std::int16_t, 43> counts{};  // number 1..42, index 0 unused
    std::int16_t largest = 1;
    std::int16_t smallest = 32000;
    double scale = 0;  // pixels per count
    int labelStep = 1;
    std::vector<FrequencyChartTick> ticks;

    // The bar of number n: its top (355 - height, or 356 for a stub one pixel
    // below the axis) and whether a dotted line leads to it.
    int BarTop(int n) const;
    bool HasGuideLine(int n) const { return counts[static_cast<std::size_t>(n)] != smallest; }
};

// Counts the numbers of archive indexes 0 to `drawCursor` in the store's
// NumberCounts and derives the extremes, scale and ticks. When every number
// has the same count the axis spans that count and the next one, so every
// bar is a stub.
FrequencyChartAnalysis AnalyzeFrequencyChart(DrawStore& store, int drawCursor);

// Draws the whole chart; `endText` is the "To:" date with its draw count.
void DrawFrequencyChart(DeviceContext& dc, const FrequencyChartAnalysis& chart, std::string_view endText);

// How often every number was drawn from the first draw up to the selected draw.
class FrequencyChartScreen : public AnalyzerWindow {
public:
    FrequencyChartScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
};

}  // namespace zt
