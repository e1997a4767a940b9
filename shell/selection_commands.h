#pragma once

#include <cstdint>

namespace zt {

class AnalyzerWindow;

// The number under test, 1 to 42; never reset when a screen opens.
inline std::int16_t TestedNumber = 1;
// The selected time period, 1 to 6 (6 = every draw since the first).
inline std::int16_t PeriodIndex = 1;

// 601 to 642: TestedNumber = id - 600, then the refresh rule.
void NumberToTestCommand(AnalyzerWindow& window, int id);
// 101 to 106: PeriodIndex = id - 100, then the refresh rule.
void TimePeriodCommand(AnalyzerWindow& window, int id);
// 1015 and 1016: one number down or up, wrapping between 1 and 42.
void NumberDownCommand(AnalyzerWindow& window, int id);
void NumberUpCommand(AnalyzerWindow& window, int id);
// 717 to 721: PeriodIndex = id - 716 and the chart area repainted.
void PeriodButtonCommand(AnalyzerWindow& window, int id);

}  // namespace zt
