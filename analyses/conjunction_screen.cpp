#include "analyses/conjunction_screen.h"

#include <algorithm>
#include <cmath>

#include "analyses/bar_chart.h"
#include "shell/drawing.h"
#include "shell/screen_framework.h"
#include "shell/selection_commands.h"

namespace zt {
namespace {

constexpr int kBaseY = 355;
constexpr int kStubTop = 356;
constexpr int kChartHeight = 317;
constexpr int kAxisTop = 360;
constexpr int kHighestLabelOffset = 340;

constexpr std::int16_t kNoClick = 1000;
constexpr int kPendingBelow = 650;
constexpr int kClickLeft = 60;
constexpr int kClickRight = 605;
constexpr int kClickTop = 31;
constexpr int kClickBottom = 392;
constexpr double kColumnWidth = 13.0;

int LabelY(int offset) { return 347 - offset; }
int TickY(int offset) { return kBaseY - offset; }

bool IsNumber(int n) { return n >= 1 && n <= 42; }

int FirstRowOf(int period) {
    return period >= 1 && period <= 6 ? PeriodTable::FirstRow[static_cast<std::size_t>(period)] : kNewDrawRow;
}

std::string PeriodCaption(int period) {
    switch (period) {
        case 1: return "Past 2 Years - 208 Draws";
        case 2: return "Past Year - 104 Draws";
        case 3: return "Past 6 Months - 52 Draws";
        case 4: return "Past 3 Months - 26 Draws";
        case 5: return "Past 6 Weeks - 12 Draws";
        default: return "";
    }
}

bool RowHolds(const DrawRow& row, int number) { return std::find(row.begin(), row.end(), number) != row.end(); }

void CountDrawsTogether(DrawStore& store, int testedNumber, int period) {
    store.ClearNumberCounts();
    for (int r = FirstRowOf(period); r <= kRingSlots; ++r) {
        const DrawRow& row = store.TwoYearTable[static_cast<std::size_t>(r)];
        if (RowHolds(row, testedNumber)) store.CountNumbersOf(row);
    }
}

// The number row under the chart: every number as two characters written one
// below the other, the tested number in yellow.
void DrawNumberRow(DeviceContext& dc, int testedNumber) {
    for (int n = 1; n <= 42; ++n) {
        dc.SetTextColor(n == testedNumber ? palette::Yellow : palette::DarkRed);
        DrawUprightNumber(dc, n);
    }
}

void DrawHeader(DeviceContext& dc, const ConjunctionAnalysis& a) {
    dc.SetTextColor(palette::Yellow);
    DrawText(dc, 480, 5, FormatInt(a.testedNumber, 2));
    DrawText(dc, 558, 5, FormatInt(a.drawnCount, 3));
    dc.SetTextColor(palette::Purple);
    DrawText(dc, 420, 5, "Number:");
    DrawText(dc, 510, 5, "Drawn:");
    DrawText(dc, 590, 5, a.timesWord);
}

// The labels and ticks of the count axis, in the purple of the header.
void DrawCountAxis(DeviceContext& dc, const ConjunctionAnalysis& a) {
    for (const ConjunctionAxisLabel& label : a.labels) {
        DrawText(dc, 8, LabelY(label.offset), FormatInt(label.value, 3));
        DrawLine(dc, 36, TickY(label.offset), 40, TickY(label.offset), PenStyle::Solid, 1, palette::Purple);
    }
    DrawText(dc, 8, 348, FormatInt(a.minimum, 3));
}

void DrawBars(DeviceContext& dc, const ConjunctionAnalysis& a) {
    for (const ConjunctionBar& bar : a.bars) {
        DrawLine(dc, bar.x, kBaseY, bar.x, bar.top, PenStyle::Solid, 3, palette::DarkBlue);
        if (bar.guideLine) DrawLine(dc, 44, bar.top, bar.x, bar.top, PenStyle::Dotted, 1, palette::Magenta);
    }
}

}  // namespace

ConjunctionAnalysis AnalyzeConjunction(DrawStore& store, int testedNumber, int period) {
    ConjunctionAnalysis a;
    a.testedNumber = testedNumber;
    a.caption = PeriodCaption(period);

    CountDrawsTogether(store, testedNumber, period);
    if (IsNumber(testedNumber)) {
        a.drawnCount = store.NumberCounts[static_cast<std::size_t>(testedNumber)];
        store.NumberCounts[static_cast<std::size_t>(testedNumber)] = 0;
    }
    std::copy(store.NumberCounts.begin(), store.NumberCounts.end(), a.counts.begin());
    a.timesWord = a.drawnCount == 1 ? "Time" : "Times";

    a.maximum = 1;
    a.minimum = 32000;
    for (int n = 1; n <= 42; ++n) {
        if (n == testedNumber) continue;
        const int count = a.counts[static_cast<std::size_t>(n)];
        if (count > a.maximum) a.maximum = count;
        if (count < a.minimum) a.minimum = count;
    }

    // Equal counts leave no range to divide by: the chart then spans one count.
    const int range = std::max(a.maximum - a.minimum, 1);
    a.scale = static_cast<int>(std::trunc(kChartHeight / static_cast<double>(range)));
    if (a.scale == 0) a.scale = 1;
    a.labelStep = static_cast<int>(std::trunc(16.0 / a.scale)) + 1;

    double offset = 0;
    int value = a.minimum;
    while (offset + a.scale < kAxisTop) {
        offset += a.scale;
        ++value;
        if (value % a.labelStep == 0 && offset < kHighestLabelOffset)
            a.labels.push_back({static_cast<int>(offset), value});
    }

    for (int n = 42; n >= 1; --n) {
        if (n == testedNumber) continue;
        const int count = a.counts[static_cast<std::size_t>(n)];
        int top = kBaseY - (count - a.minimum) * a.scale;
        if (top == kBaseY) top = kStubTop;
        a.bars.push_back({n, BarX(n), top, count != a.minimum});
    }
    return a;
}

ConjunctionScreen::ConjunctionScreen(AnalyzerWindow* parent, std::string title)
    : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 3);
}

void ConjunctionScreen::OnLeftButtonDown(int x, int y) {
    if (x >= kClickLeft && x <= kClickRight && y >= kClickTop && y <= kClickBottom) {
        PendingClickX = static_cast<std::int16_t>(x);
        InvalidateChartArea(*this);
    } else {
        PendingClickX = kNoClick;
    }
}

void ConjunctionScreen::Paint(DeviceContext& dc) {
    dc.SetBkColor(palette::LightGrey);
    DrawFilledRect(dc, 1, 1, 637, 439, 3, palette::Red);
    DrawHorizontalAxis(dc);

    if (PendingClickX < kPendingBelow)
        TestedNumber = static_cast<std::int16_t>(std::trunc((PendingClickX - kClickLeft) / kColumnWidth) + 1);

    DrawNumberRow(dc, TestedNumber);
    DrawVerticalAxis(dc);

    const ConjunctionAnalysis analysis = AnalyzeConjunction(ProgramDrawStore(), TestedNumber, PeriodIndex);
    dc.SetTextColor(palette::DarkRed);
    if (!analysis.caption.empty()) DrawText(dc, 230, 5, analysis.caption);
    DrawHeader(dc, analysis);
    DrawCountAxis(dc, analysis);
    DrawBars(dc, analysis);
}

}  // namespace zt
