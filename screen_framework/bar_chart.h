#pragma once

namespace zt {

// The layout the four bar charts share (Frequency Analyzer, Conjunction
// Analyzer, 'OVERDUE' Chart, Frequency Chart): one column per number 1 to 42,
// bars standing on a base line at y = 355, and a scale of marks at the left.

inline int BarX(int n) { return 13 * n + 54; }
inline int NumberLabelX(int n) { return 13 * n + 50; }

inline constexpr int kBarBaseY = 355;
// The top of a bar of no height: a stub one pixel below the base line.
inline constexpr int kBarStubTop = 356;

// The bar of one number: its column, the y of its top, and whether a dotted
// guide line leads from the scale to that top.
struct ChartBar {
    int Number = 0;
    int X = 0;
    int Top = 0;
    bool GuideLine = false;
    friend bool operator==(const ChartBar&, const ChartBar&) = default;
};

// A mark of the scale, `Height` pixels above the base line, standing for
// `Value`; a labelled mark is long and shows its value.
struct ChartTick {
    int Height = 0;
    int Value = 0;
    bool Labelled = false;
    friend bool operator==(const ChartTick&, const ChartTick&) = default;
};

}  // namespace zt
