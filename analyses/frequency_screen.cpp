#include "analyses/frequency_screen.h"

#include <algorithm>
#include <cmath>

#include "analyses/bar_chart.h"
#include "shell/drawing.h"
#include "shell/screen_framework.h"
#include "shell/selection_commands.h"

namespace zt {
namespace {

constexpr const char* kTitles[] = {
    "",
    "Past 2 Years (208 Draws)",
    "Past Year (104 Draws)",
    "Past 6 Months (52 Draws)",
    "Past 3 Months (26 Draws)",
    "Past 6 Weeks (12 Draws)",
};
constexpr int kFirstPeriod = 1;
constexpr int kLastPeriod = 5;

constexpr double kChartHeight = 331;
constexpr double kLabelSpacing = 16;
constexpr int kTickRange = 350;
constexpr int kHighestTick = 334;
constexpr int kBaseY = 355;
constexpr int kStubTop = 356;
constexpr int kAxisX = 41;

int TickY(int d) { return kBaseY - d; }
int TickLabelY(int d) { return 347 - d; }

void CountRows(DrawStore& store, int firstRow) {
    store.ClearNumberCounts();
    for (int r = firstRow; r <= kRingSlots; ++r) store.CountNumbersOf(store.TwoYearTable[static_cast<std::size_t>(r)]);
}

// The numbers 1 to 42 stand vertically under their bars, tens above units.
void DrawNumberLabels(DeviceContext& dc) {
    dc.SetTextColor(palette::Yellow);
    for (int n = 1; n <= 42; ++n) DrawUprightNumber(dc, n);
}

void DrawCountAxis(DeviceContext& dc, const FrequencyAnalysis& a) {
    dc.SetTextColor(palette::DarkBlue);
    for (const FrequencyTick& tick : a.ticks) {
        if (tick.labelled) {
            DrawText(dc, 8, TickLabelY(tick.d), FormatInt(tick.value, 3));
            DrawLine(dc, 35, TickY(tick.d), 39, TickY(tick.d), PenStyle::Solid, 1, palette::Purple);
        } else {
            DrawLine(dc, 37, TickY(tick.d), 39, TickY(tick.d), PenStyle::Solid, 1, palette::Purple);
        }
    }
    DrawText(dc, 8, 350, FormatInt(a.smallest, 3));
}

void DrawBars(DeviceContext& dc, const FrequencyAnalysis& a) {
    for (const FrequencyBar& bar : a.bars) {
        DrawLine(dc, bar.x, kBaseY, bar.x, bar.top, PenStyle::Solid, 3, palette::Purple);
        if (bar.dotted) DrawLine(dc, kAxisX, bar.top, bar.x, bar.top, PenStyle::Dotted, 1, palette::Magenta);
    }
}

}  // namespace

FrequencyAnalysis AnalyzeFrequency(DrawStore& store, int period) {
    FrequencyAnalysis a;
    const bool known = period >= kFirstPeriod && period <= kLastPeriod;
    a.firstRow = known ? PeriodTable::FirstRow[static_cast<std::size_t>(period)] : kRingSlots + 1;
    a.title = known ? kTitles[period] : "";

    CountRows(store, a.firstRow);
    a.counts = store.NumberCounts;

    a.largest = 1;
    a.smallest = 32000;
    for (std::size_t n = 1; n <= 42; ++n) {
        a.largest = std::max<int>(a.largest, a.counts[n]);
        a.smallest = std::min<int>(a.smallest, a.counts[n]);
    }

    const int spread = std::max(a.largest - a.smallest, 1);
    a.scale = static_cast<int>(std::trunc(kChartHeight / spread));
    if (a.scale == 0) a.scale = 1;
    a.labelStep = static_cast<int>(std::trunc(kLabelSpacing / a.scale)) + 1;

    for (int k = 1; k * a.scale < kTickRange; ++k) {
        const int d = k * a.scale;
        if (d > kHighestTick) continue;
        const int value = a.smallest + k;
        a.ticks.push_back({d, value, value % a.labelStep == 0});
    }

    for (int n = 42; n >= 1; --n) {
        const int count = a.counts[static_cast<std::size_t>(n)];
        const int height = (count - a.smallest) * a.scale;
        a.bars.push_back({n, BarX(n), height == 0 ? kStubTop : kBaseY - height, count != a.smallest});
    }
    return a;
}

FrequencyScreen::FrequencyScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 1);
}

void FrequencyScreen::Paint(DeviceContext& dc) {
    const FrequencyAnalysis analysis = AnalyzeFrequency(ProgramDrawStore(), PeriodIndex);

    dc.SetBkColor(palette::LightGrey);
    DrawFilledRect(dc, 1, 1, 637, 439, 3, palette::Red);
    DrawHorizontalAxis(dc);
    DrawNumberLabels(dc);
    DrawVerticalAxis(dc);
    DrawText(dc, 450, 5, analysis.title, palette::DarkRed);
    DrawCountAxis(dc, analysis);
    DrawBars(dc, analysis);
}

}  // namespace zt
