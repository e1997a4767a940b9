#pragma once

#include "platform/device_context.h"

namespace zt {

// The layout the four bar charts share (Frequency Analyzer, Conjunction
// Analyzer, 'OVERDUE' Chart, Frequency Chart): one column per number 1 to 42,
// the number standing upright under its bar, a horizontal axis below the bars
// and a vertical axis at the left. It draws no bars and no scale.

inline int BarX(int n) { return 13 * n + 54; }
inline int NumberLabelX(int n) { return 13 * n + 50; }

// n as two characters written one below the other, tens above units (a blank
// for 1 to 9), in the current text colour.
void DrawUprightNumber(platform::DeviceContext& dc, int n);

// (38, 357) to (630, 357), solid, 3 pixels wide, dark green.
void DrawHorizontalAxis(platform::DeviceContext& dc);
// (40, 5) to (40, 356), solid, 3 pixels wide, dark green.
void DrawVerticalAxis(platform::DeviceContext& dc);

}  // namespace zt
