#pragma once

#include <span>

#include "screen_framework/bar_chart.h"
#include "screen_framework/drawing.h"

namespace zt {

// The drawing steps the four bar charts share: the number row under the bars,
// the axes, the bars with their guide lines and the marks of the scale.

// n as two characters written one below the other, tens above units (a blank
// for 1 to 9), in the current text colour.
void DrawUprightNumber(DeviceContext& dc, int n);

// The numbers 1 to 42 under their columns in `colour`, `highlighted` (when
// one of them) in yellow.
void DrawNumberRow(DeviceContext& dc, Rgb colour, int highlighted = 0);

// (38, 357) to (630, 357), solid, 3 pixels wide, dark green.
void DrawHorizontalAxis(DeviceContext& dc);
// (40, 5) to (40, 356), solid, 3 pixels wide, dark green.
void DrawVerticalAxis(DeviceContext& dc);

// Each bar three pixels wide from the base line up to its top, in `colour`,
// then its dotted magenta guide line from x = `guideLeft` at `guideRaise`
// pixels above the top. Drawn in order, so a bar covers the guide lines drawn
// before it.
void DrawBars(DeviceContext& dc, std::span<const ChartBar> bars, Rgb colour, int guideLeft, int guideRaise = 0);

// Where the marks of a scale go: a labelled mark runs from `LongLeft`, an
// unlabelled one from `ShortLeft`, both to `Right`, one pixel in purple; the
// label, `Digits` wide, stands at `LabelX`, 8 pixels above its mark, in the
// current text colour.
struct ScaleLayout {
    int LabelX;
    int Digits;
    int LongLeft;
    int ShortLeft;
    int Right;
};
void DrawScale(DeviceContext& dc, std::span<const ChartTick> ticks, const ScaleLayout& layout);

}  // namespace zt
