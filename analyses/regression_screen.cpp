#include "analyses/regression_screen.h"

#include <cmath>

#include "shell/drawing.h"
#include "shell/screen_framework.h"
#include "shell/selection_commands.h"

namespace zt {
namespace {

struct PeriodLook {
    const char* label;
    Rgb colour;
};

constexpr PeriodLook kPeriodLooks[] = {
    {"Past 2 Years", palette::Blue}, {"Past Year", palette::DarkGreen},  {"Past 6 Months", palette::DarkGrey},
    {"Past 3 Months", palette::Red}, {"Past 6 Weeks", palette::Magenta},
};

// The chart's vertical unit: a drawing line is 270 pixels high.
constexpr double kChartUnit = 270;
constexpr double kFactorLimit = 10;
constexpr int kLineRightX = 629;

int RowX(int row) { return 3 * row + 6; }
int TextRowY(int period) { return 15 * period + 3; }
int LineBaseY(int period) { return 365 - 34 * (period + 1); }

int Truncated(double value) { return static_cast<int>(std::trunc(value)); }

// The first `count` characters of `text` padded on the left to `width`.
std::string Field(std::string text, std::size_t width, std::size_t count) {
    return PadLeft(std::move(text), width).substr(0, count);
}

RegressionPeriod Fit(const RegressionAnalysis& a, int period) {
    RegressionPeriod f;
    f.period = period;
    f.firstRow = PeriodTable::FirstRow[static_cast<std::size_t>(period)];
    f.n = PeriodTable::DrawCount[static_cast<std::size_t>(period)];
    const double n = f.n;
    auto flag = [&](int j) { return static_cast<double>(a.drawn[static_cast<std::size_t>(f.firstRow + j - 1)]); };

    double sumX = 0;
    double sumY = 0;
    for (int j = 1; j <= f.n; ++j) {
        sumX += j;
        sumY += flag(j);
    }
    f.meanX = sumX / n;
    f.meanY = sumY / n;
    for (int j = 1; j <= f.n; ++j) {
        const double dx = j - f.meanX;
        const double dy = flag(j) - f.meanY;
        f.sxy += dx * dy;
        f.sxx += dx * dx;
        f.syy += dy * dy;
    }
    f.slope = f.sxy / f.sxx;
    f.intercept = f.meanY - f.slope * f.meanX;
    const double covariance = f.sxy / n;
    f.sx = std::sqrt(f.sxx / n);
    f.sy = std::sqrt(f.syy / n);
    f.fittedEnd = f.intercept + f.slope * n;

    f.correlated = f.sx != 0 && f.sy != 0;
    std::string coefficient = "--.---";
    std::string percent = "--.---";
    if (f.correlated) {
        f.r = covariance / f.sx / f.sy;
        coefficient = FormatFraction(f.r, 4);
        percent = FormatFraction(100 * f.r * f.r, 3);
    }
    f.coefficientText = Field(coefficient, 8, 8);
    f.percentText = std::string("{").append(PadLeft(percent, 6)).append("%}").substr(0, 9);

    const double perDraw = (f.fittedEnd - f.intercept) / n;
    f.factorText = Field(std::fabs(perDraw) < kFactorLimit ? FormatFraction(1000 * perDraw, 2) : " ---.--", 7, 7);
    f.frequencyText = (PadLeft(FormatFraction(100 * f.meanY, 2), 5) + "%").substr(0, 6);

    f.ya = Truncated(kChartUnit * f.intercept);
    f.ye = Truncated(kChartUnit * f.fittedEnd);
    f.lineLeftX = RowX(f.firstRow);
    f.lineLeftY = LineBaseY(period) + f.ye - f.ya;
    f.lineRightX = kLineRightX;
    f.lineRightY = LineBaseY(period);
    return f;
}

void DrawHeadings(DeviceContext& dc) {
    DrawText(dc, 230, 375, "Frequency and Regression Chart", palette::DarkRed);
    dc.SetTextColor(palette::DarkBlue);
    DrawText(dc, 10, 3, "Tested Time-Period");
    DrawText(dc, 7, 375, "<-Two Years Ago");
    DrawText(dc, 569, 375, "Present->");
    DrawText(dc, 500, 3, "Tested Number:");
}

void DrawTimeAxis(DeviceContext& dc) {
    for (int row = 1; row <= kRingSlots; ++row)
        DrawLine(dc, RowX(row), 368, RowX(row), 371, PenStyle::Solid, 2, palette::DarkBlue);
}

void DrawDrawings(DeviceContext& dc, const RegressionAnalysis& a) {
    for (int row = 1; row <= kRingSlots; ++row)
        if (a.drawn[static_cast<std::size_t>(row)] != 0)
            DrawLine(dc, RowX(row), 365, RowX(row), 95, PenStyle::Solid, 2, palette::Purple);
}

void DrawPeriod(DeviceContext& dc, const RegressionPeriod& f) {
    const PeriodLook& look = kPeriodLooks[f.period - 1];
    const int y = TextRowY(f.period);
    DrawText(dc, 10, y, look.label, look.colour);
    DrawText(dc, 280, y, "Cor=");
    DrawText(dc, 310, y, f.coefficientText);
    DrawText(dc, 370, y, f.percentText);
    DrawText(dc, 130, y, "Reg.Factor=");
    DrawText(dc, 205, y, f.factorText);
    DrawText(dc, 470, y, "Freq=");
    DrawText(dc, 510, y, f.frequencyText);
    DrawText(dc, 570, y, "{14.29%}");
    DrawLine(dc, f.lineLeftX, f.lineLeftY, f.lineRightX, f.lineRightY, PenStyle::Solid, 3, look.colour);
}

}  // namespace

RegressionAnalysis AnalyzeRegression(const DrawStore& store, int testedNumber) {
    RegressionAnalysis a;
    for (int row = 1; row <= kRingSlots; ++row)
        for (std::uint8_t v : store.TwoYearTable[static_cast<std::size_t>(row)])
            if (v == testedNumber) a.drawn[static_cast<std::size_t>(row)] = 1;
    for (int p = 1; p <= 5; ++p) a.periods[static_cast<std::size_t>(p - 1)] = Fit(a, p);
    return a;
}

RegressionScreen::RegressionScreen(AnalyzerWindow* parent, std::string title)
    : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 2);
}

void RegressionScreen::Paint(DeviceContext& dc) {
    const RegressionAnalysis analysis = AnalyzeRegression(ProgramDrawStore(), TestedNumber);

    dc.SetBkColor(palette::LightGrey);
    DrawFilledRect(dc, 1, 1, 637, 439, 3, palette::Red);
    DrawHeadings(dc);
    DrawTimeAxis(dc);
    DrawText(dc, 610, 3, FormatInt(TestedNumber, 2), palette::Yellow);
    dc.SetTextColor(palette::DarkRed);
    DrawDrawings(dc, analysis);
    for (const RegressionPeriod& period : analysis.periods) DrawPeriod(dc, period);
}

}  // namespace zt
