#include "analyses/frequency_chart_screen.h"

#include <algorithm>
#include <cmath>

#include "analyses/bar_chart.h"
#include "entry/date_selection.h"
#include "shell/drawing.h"
#include "shell/screen_framework.h"

namespace zt {
namespace {

constexpr int kBarBase = 355;
constexpr int kFullHeight = 331;
constexpr int kTickCeiling = 335;
constexpr int kTickRange = 350;

}  // namespace

int FrequencyChartAnalysis::BarTop(int n) const {
    const int height = static_cast<int>((counts[static_cast<std::size_t>(n)] - smallest) * scale);
    return height == 0 ? kBarBase + 1 : kBarBase - height;
}

FrequencyChartAnalysis AnalyzeFrequencyChart(DrawStore& store, int drawCursor) {
    FrequencyChartAnalysis chart;
    store.ClearNumberCounts();
    const int last = std::min(drawCursor, static_cast<int>(store.DrawArchive.size()) - 1);
    for (int i = 0; i <= last; ++i) store.CountNumbersOf(store.DrawArchive[static_cast<std::size_t>(i)]);
    std::copy(store.NumberCounts.begin(), store.NumberCounts.end(), chart.counts.begin());

    for (int n = 1; n <= 42; ++n) {
        const std::int16_t count = chart.counts[static_cast<std::size_t>(n)];
        if (count > chart.largest) chart.largest = count;
        if (count < chart.smallest) chart.smallest = count;
    }

    const int range = chart.largest > chart.smallest ? chart.largest - chart.smallest : 1;
    chart.scale = std::max(static_cast<double>(kFullHeight) / range, 0.1);
    chart.labelStep = static_cast<int>(16 / chart.scale) + 1;

    double accumulated = 0.0;
    int height = 0;
    int value = chart.smallest;
    while (height + chart.scale < kTickRange) {
        accumulated += chart.scale;
        height = static_cast<int>(accumulated);
        ++value;
        if (height >= kTickCeiling) continue;
        chart.ticks.push_back({height, value, value % chart.labelStep == 0});
    }
    return chart;
}

void DrawFrequencyChart(DeviceContext& dc, const FrequencyChartAnalysis& chart, std::string_view endText) {
    dc.SetBkColor(palette::LightGrey);
    DrawFilledRect(dc, 1, 1, 637, 439, 3, palette::Red);
    DrawHorizontalAxis(dc);

    dc.SetTextColor(palette::Yellow);
    for (int n = 1; n <= 42; ++n) DrawUprightNumber(dc, n);

    dc.SetTextColor(palette::DarkBlue);
    DrawText(dc, 50, 5, "Number of Times Numbers Drawn");
    DrawText(dc, 5, 395, "From:");
    DrawText(dc, 22, 415, "To:");
    dc.SetTextColor(palette::Blue);
    DrawText(dc, 51, 395, "Wednesday March 1, 1995");
    DrawText(dc, 51, 415, endText);

    DrawVerticalAxis(dc);

    dc.SetTextColor(palette::Purple);
    for (const FrequencyChartTick& tick : chart.ticks) {
        const int y = kBarBase - tick.height;
        if (tick.labelled) {
            DrawText(dc, 3, 347 - tick.height, FormatInt(tick.value, 4));
            DrawLine(dc, 35, y, 39, y, PenStyle::Solid, 1, palette::Purple);
        } else {
            DrawLine(dc, 37, y, 39, y, PenStyle::Solid, 1, palette::Purple);
        }
    }
    DrawText(dc, 3, 355, FormatInt(chart.smallest, 4));

    // From 42 down: a lower number's bar covers the guide lines of the higher ones.
    for (int n = 42; n >= 1; --n) {
        const int x = BarX(n);
        const int top = chart.BarTop(n);
        DrawLine(dc, x, kBarBase, x, top, PenStyle::Solid, 3, palette::Purple);
        if (chart.HasGuideLine(n)) DrawLine(dc, 41, top, x, top, PenStyle::Dotted, 1, palette::Magenta);
    }
}

FrequencyChartScreen::FrequencyChartScreen(AnalyzerWindow* parent, std::string title)
    : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 11);
}

void FrequencyChartScreen::Paint(DeviceContext& dc) {
    DrawFrequencyChart(dc, AnalyzeFrequencyChart(ProgramDrawStore(), DrawCursor), ChartEndText);
}

}  // namespace zt
