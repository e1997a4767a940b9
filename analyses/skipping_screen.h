#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "draw_history/draw_store.h"
#include "shell/analyzer_window.h"

namespace zt {

// Bin s (0 to 98) counts how often a number came back after exactly s draws
// without it; bin 99 counts the comebacks after 99 draws or more.
inline constexpr int kSkipBinCount = 100;
using SkipBins = std::array<std::int16_t, kSkipBinCount>;

// The skips of `testedNumber` over the archive, indexes 0 to TotalDraws - 1.
// A drawing is counted when it lies in the last L draws of `period` (1 to 5:
// 208, 104, 52, 26, 12; 6: every draw), its skip measured from the drawing
// before it even when that one lies outside the period. The current run since
// the latest drawing (or since the first draw, for a number never drawn) is
// counted for every period unless the number was drawn in the newest draw.
SkipBins CountSkips(const DrawStore& store, int testedNumber, int period);

// The title shown for a period, spaces included.
std::string_view SkippingPeriodTitle(int period);

// The Skipping Habit Table: a 10 by 10 table of the skip counts of the tested
// number in the selected period. The paint draws the fixed grid and labels and
// then the table; a selection change redraws only the table (the number, the
// period title and the cells) through CM_SKIPPING_REFRESH.
class SkippingScreen : public AnalyzerWindow {
public:
    SkippingScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
};

// The variable parts of the screen, drawn over the existing picture.
void DrawSkippingTable(DeviceContext& dc, const DrawStore& store, int testedNumber, int period);

// CM_SKIPPING_REFRESH: recounts and redraws the table's contents on a device
// context of the window; does nothing for any other window.
void SkippingRefreshCommand(AnalyzerWindow& window, int id);

}  // namespace zt
