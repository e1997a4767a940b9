#include "analyses/regression.h"

#include <cmath>

#include "analyses/number_text.h"
#include "analyses/periods.h"

namespace zt {
namespace {

// The chart's vertical unit: a drawing line is 270 pixels high.
constexpr double kChartUnit = 270;
constexpr double kFactorLimit = 10;
constexpr int kLineRightX = 629;

int LineBaseY(int period) { return 365 - 34 * (period + 1); }

int Truncated(double value) { return static_cast<int>(std::trunc(value)); }

// The first `count` characters of `text` padded on the left to `width`.
std::string Field(std::string text, std::size_t width, std::size_t count) {
    return PadLeft(std::move(text), width).substr(0, count);
}

RegressionPeriod Fit(const RegressionAnalysis& a, const Period& period) {
    RegressionPeriod f;
    f.period = period.number;
    f.firstRow = period.firstRow;
    f.n = period.drawCount;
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
    f.factor = 1000 * perDraw;
    f.factorText = Field(std::fabs(perDraw) < kFactorLimit ? FormatFraction(f.factor, 2) : " ---.--", 7, 7);
    f.frequency = 100 * f.meanY;
    f.frequencyText = (PadLeft(FormatFraction(f.frequency, 2), 5) + "%").substr(0, 6);

    f.ya = Truncated(kChartUnit * f.intercept);
    f.ye = Truncated(kChartUnit * f.fittedEnd);
    f.lineLeftX = RegressionRowX(f.firstRow);
    f.lineLeftY = LineBaseY(period.number) + f.ye - f.ya;
    f.lineRightX = kLineRightX;
    f.lineRightY = LineBaseY(period.number);
    return f;
}

}  // namespace

RegressionAnalysis AnalyzeRegression(const DrawStore& store, int testedNumber) {
    RegressionAnalysis a;
    for (int row = 1; row <= kRingSlots; ++row)
        for (std::uint8_t v : store.TwoYearTable[static_cast<std::size_t>(row)])
            if (v == testedNumber) a.drawn[static_cast<std::size_t>(row)] = 1;
    for (std::size_t p = 0; p < a.periods.size(); ++p) a.periods[p] = Fit(a, kPeriods[p]);
    return a;
}

}  // namespace zt
