#include "analyses/skipping_screen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>

#include "shell/drawing.h"
#include "shell/screen_framework.h"
#include "shell/selection_commands.h"

namespace zt {
namespace {

constexpr int kAllDraws = 6;
constexpr int kTableSize = 10;

// Titles by period, 1 to 6 (index 0 unused).
constexpr std::array<std::string_view, 7> kPeriodTitles = {
    "",
    "  Past 2 Years - 208 draws       ",
    "     Past Year - 104 draws         ",
    "  Past 6 Months - 52 draws       ",
    "  Past 3 Months - 26 draws       ",
    "  Past 6 Weeks - 12 draws        ",
    "  Draws since March 1, 1995",
};
constexpr std::string_view kDrawCountWipe = "          ";

// The archive indexes the table counts: 0 to TotalDraws - 1, never past the
// stored draws.
int CountedDraws(const DrawStore& store) {
    return std::clamp(static_cast<int>(store.TotalDraws), 0, static_cast<int>(store.DrawArchive.size()));
}

// The number of newest draws in which drawings are counted.
int PeriodLength(int period, int countedDraws) {
    if (period >= 1 && period < kAllDraws) return PeriodTable::DrawCount[static_cast<std::size_t>(period)];
    return countedDraws;
}

// Table geometry: cell (r, c) holds bin 10r + c.
int ColumnHeaderX(int k) { return 156 + 40 * k; }
int CellX(int c) { return 147 + 40 * c; }
int CellTextY(int r) { return 70 + 30 * r; }
int CellBoxTop(int r) { return 73 + 30 * r; }
int GridLineX(int k) { return 139 + 40 * k; }
int GridLineY(int k) { return 63 + 30 * k; }

void DrawGrid(DeviceContext& dc) {
    for (int k = 0; k < kTableSize; ++k) {
        DrawText(dc, ColumnHeaderX(k), 40, FormatInt(k, 0), palette::Black);
        if (k == 0) continue;
        DrawText(dc, 111, CellTextY(k), FormatInt(10 * k, 0), palette::Black);
        DrawLine(dc, 102, GridLineY(k), 536, GridLineY(k), PenStyle::Solid, 2, palette::Blue);
        DrawLine(dc, GridLineX(k), 36, GridLineX(k), 360, PenStyle::Solid, 2, palette::Blue);
    }
}

void DrawOuterLines(DeviceContext& dc) {
    DrawLine(dc, 98, 32, 539, 32, PenStyle::Solid, 5, palette::Red);
    DrawLine(dc, 98, 62, 539, 62, PenStyle::Solid, 5, palette::Red);
    DrawLine(dc, 98, 363, 539, 363, PenStyle::Solid, 5, palette::Red);
    DrawLine(dc, 98, 35, 98, 363, PenStyle::Solid, 5, palette::Red);
    DrawLine(dc, 138, 35, 138, 363, PenStyle::Solid, 5, palette::Red);
    DrawLine(dc, 539, 35, 539, 363, PenStyle::Solid, 5, palette::Red);
}

}  // namespace

SkipBins CountSkips(const DrawStore& store, int testedNumber, int period) {
    SkipBins bins{};
    auto add = [&bins](int skip) { ++bins[static_cast<std::size_t>(std::min(skip, kSkipBinCount - 1))]; };
    const int draws = CountedDraws(store);
    const int firstInPeriod = draws - PeriodLength(period, draws);
    int mark = 0;  // the index just after the previous drawing
    for (int i = 0; i < draws; ++i) {
        const DrawRow& row = store.DrawArchive[static_cast<std::size_t>(i)];
        if (std::find(row.begin(), row.end(), testedNumber) == row.end()) continue;
        if (i >= firstInPeriod) add(i - mark);
        mark = i + 1;
    }
    if (mark < draws) add(draws - mark);
    return bins;
}

std::string_view SkippingPeriodTitle(int period) {
    if (period < 1 || period > kAllDraws) return {};
    return kPeriodTitles[static_cast<std::size_t>(period)];
}

SkippingScreen::SkippingScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 9);
}

void SkippingScreen::Paint(DeviceContext& dc) {
    dc.SetBkColor(palette::LightGrey);
    DrawFrame(dc, 1, 1, 636, 438, 3, palette::Red);
    DrawGrid(dc);
    DrawOuterLines(dc);
    DrawText(dc, 500, 7, "Tested Number:", palette::DarkBlue);
    DrawSkippingTable(dc, ProgramDrawStore(), TestedNumber, PeriodIndex);
}

void DrawSkippingTable(DeviceContext& dc, const DrawStore& store, int testedNumber, int period) {
    dc.SetBkColor(palette::LightGrey);
    const SkipBins bins = CountSkips(store, testedNumber, period);

    DrawText(dc, 610, 7, FormatInt(testedNumber, 2) + "  ", palette::Yellow);

    dc.SetTextColor(palette::Purple);
    for (int r = 0; r < kTableSize; ++r) {
        for (int c = 0; c < kTableSize; ++c) {
            DrawFilledRect(dc, CellX(c), CellBoxTop(r), CellX(c) + 25, CellBoxTop(r) + 10, 1, palette::LightGrey);
            const int count = bins[static_cast<std::size_t>(kTableSize * r + c)];
            if (count > 0) DrawText(dc, CellX(c), CellTextY(r), FormatInt(count, 3));
        }
    }

    dc.SetTextColor(palette::Blue);
    DrawText(dc, 200, 7, kDrawCountWipe);
    DrawText(dc, 240, 7, SkippingPeriodTitle(period));
    if (period == kAllDraws) DrawText(dc, 200, 7, FormatInt(CountedDraws(store), 0), palette::Yellow);
}

void SkippingRefreshCommand(AnalyzerWindow& window, int) {
    if (dynamic_cast<SkippingScreen*>(&window) == nullptr) return;
    const std::unique_ptr<DeviceContext> dc = window.GetDC();
    DrawSkippingTable(*dc, ProgramDrawStore(), TestedNumber, PeriodIndex);
}

}  // namespace zt
