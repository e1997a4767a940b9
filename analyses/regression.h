#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "draw_history/draw_store.h"

namespace zt {

// The least-squares fit of one period: x is a draw's position in the period
// (1 for its oldest draw up to n for row 208), y is 1 when the tested number
// was drawn, else 0. The texts are exactly the characters the screen shows.
struct RegressionPeriod {
    int period = 0;
    int firstRow = 0;
    int n = 0;
    double meanX = 0;
    double meanY = 0;
    double sxx = 0;
    double sxy = 0;
    double syy = 0;
    double slope = 0;
    double intercept = 0;  // fitted value at position 0
    double sx = 0;
    double sy = 0;
    bool correlated = false;  // sx and sy both non-zero
    double r = 0;             // the correlation; only when correlated
    double fittedEnd = 0;     // fitted value at position n
    double factor = 0;        // the regression factor: 1000 × the fitted change per draw
    double frequency = 0;     // per cent of the period's draws that hold the number
    std::string coefficientText;
    std::string percentText;
    std::string factorText;
    std::string frequencyText;
    int ya = 0;  // 270 × intercept, truncated
    int ye = 0;  // 270 × fitted end, truncated
    int lineLeftX = 0;
    int lineLeftY = 0;
    int lineRightX = 0;
    int lineRightY = 0;
};

// The drawn flags of rows 1..208 (index 0 never set) and the fits of periods
// 1 to 5. A plain value.
struct RegressionAnalysis {
    std::array<std::uint8_t, kRingSlots + 1> drawn{};
    std::array<RegressionPeriod, 5> periods{};
};

// Flags the rows of TwoYearTable that hold the number and fits every period.
RegressionAnalysis AnalyzeRegression(const DrawStore& store, int testedNumber);

// The screen's chart: row r of TwoYearTable at x = RegressionRowX(r).
inline int RegressionRowX(int row) { return 3 * row + 6; }

}  // namespace zt
