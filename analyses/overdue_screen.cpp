#include "analyses/overdue_screen.h"

#include <cmath>

#include "analyses/bar_chart.h"
#include "shell/drawing.h"
#include "shell/screen_framework.h"

namespace zt {
namespace {

constexpr double kExpectedShare = 1.0 / 7.0;
constexpr int kChartHeight = 331;
constexpr int kBaseY = 355;
constexpr int kStubTop = 356;
constexpr int kPixelsPerUnit = 33;

// Two different ratings, or a rating and 0, lie at least 1/2184 apart (the
// divisors and the 1/7 share have 2184 as common multiple), so a smaller range
// below a tenth of that is only the rounding left over from equal ratings.
constexpr double kSmallestRange = 1.0 / 21840.0;

int TickY(int k) { return kBaseY - kPixelsPerUnit * k; }
int LabelY(int k) { return 347 - kPixelsPerUnit * k; }

void CountBlock(DrawStore& store, const OverdueBlock& block) {
    store.ClearNumberCounts();
    for (int r = block.firstRow; r <= block.lastRow; ++r)
        store.CountNumbersOf(store.TwoYearTable[static_cast<std::size_t>(r)]);
}

void DrawNumberRow(DeviceContext& dc) {
    dc.SetTextColor(palette::Yellow);
    for (int n = 1; n <= 42; ++n) DrawUprightNumber(dc, n);
}

// The fixed 0..10 scale in the text colour set before, with blue ticks.
void DrawRatingAxis(DeviceContext& dc) {
    for (int k = 0; k <= 10; ++k) {
        if (k > 0) DrawLine(dc, 36, TickY(k), 39, TickY(k), PenStyle::Solid, 1, palette::Blue);
        DrawText(dc, 18, LabelY(k), FormatInt(k, 2));
    }
}

void DrawBars(DeviceContext& dc, const OverdueAnalysis& a) {
    for (const OverdueBar& bar : a.bars) {
        DrawLine(dc, bar.x, kBaseY, bar.x, bar.top, PenStyle::Solid, 3, palette::DarkRed);
        if (bar.guideLine) DrawLine(dc, 45, bar.top - 1, bar.x, bar.top - 1, PenStyle::Dotted, 1, palette::Magenta);
    }
}

}  // namespace

std::array<OverdueBlock, 5> OverdueBlocks() {
    std::array<OverdueBlock, 5> blocks{};
    for (std::size_t p = 1; p <= blocks.size(); ++p)
        blocks[p - 1] = {PeriodTable::FirstRow[p], PeriodTable::FirstRow[p + 1] - 1, static_cast<int>(p),
                         PeriodTable::HalfLength[p]};
    return blocks;
}

OverdueAnalysis AnalyzeOverdue(DrawStore& store) {
    OverdueAnalysis a;
    std::array<double, 43>& rating = a.unshiftedRatings;
    for (const OverdueBlock& block : OverdueBlocks()) {
        CountBlock(store, block);
        for (std::size_t n = 1; n <= 42; ++n) {
            const double share = store.NumberCounts[n] / static_cast<double>(block.divisor);
            rating[n] = rating[n] - block.weight * (share - kExpectedShare);
        }
    }

    double lowest = 0;
    double highest = -200;
    for (std::size_t n = 1; n <= 42; ++n) {
        if (rating[n] < lowest) lowest = rating[n];
        if (rating[n] > highest) highest = rating[n];
    }
    a.shift = lowest < 0 ? lowest : 0;
    for (std::size_t n = 1; n <= 42; ++n) a.ratings[n] = rating[n] - a.shift;
    a.highest = highest - a.shift;

    // Without a range every rating is the lowest, and every bar a stub.
    const bool hasRange = a.highest >= kSmallestRange;
    if (hasRange) a.scale = static_cast<int>(std::trunc(kChartHeight / a.highest));
    if (a.scale == 0) a.scale = 1;

    const double quarterScale = a.scale / 4.0;
    for (int n = 42; n >= 1; --n) {
        const auto i = static_cast<std::size_t>(n);
        a.heights[i] = hasRange ? 4 * static_cast<int>(std::trunc(a.ratings[i] * quarterScale)) : 0;
        int top = kBaseY - a.heights[i];
        if (top == kBaseY) top = kStubTop;
        a.bars.push_back({n, BarX(n), top, top < kBaseY});
    }
    return a;
}

OverdueScreen::OverdueScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 4);
}

void OverdueScreen::Paint(DeviceContext& dc) {
    dc.SetBkColor(palette::LightGrey);
    DrawFilledRect(dc, 1, 1, 637, 439, 3, palette::Red);
    DrawHorizontalAxis(dc);
    DrawNumberRow(dc);
    DrawVerticalAxis(dc);

    const OverdueAnalysis analysis = AnalyzeOverdue(ProgramDrawStore());
    dc.SetTextColor(palette::DarkBlue);
    DrawRatingAxis(dc);
    DrawBars(dc, analysis);
}

}  // namespace zt
