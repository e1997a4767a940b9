#include "shell/selection_commands.h"

#include "shell/screen_framework.h"

namespace zt {
namespace {

constexpr int kSkippingHabitTable = 9;

// After a selection change the Skipping Habit Table redraws only its table;
// every other screen repaints its chart area.
void RefreshAfterSelection(AnalyzerWindow& window) {
    if (ScreenId == kSkippingHabitTable)
        SendInternalCommand(CM_SKIPPING_REFRESH);
    else
        InvalidateChartArea(window);
}

}  // namespace

void NumberToTestCommand(AnalyzerWindow& window, int id) {
    TestedNumber = static_cast<std::int16_t>(id - 600);
    RefreshAfterSelection(window);
}

void TimePeriodCommand(AnalyzerWindow& window, int id) {
    PeriodIndex = static_cast<std::int16_t>(id - 100);
    RefreshAfterSelection(window);
}

void NumberDownCommand(AnalyzerWindow& window, int) {
    TestedNumber = TestedNumber <= 1 ? 42 : static_cast<std::int16_t>(TestedNumber - 1);
    RefreshAfterSelection(window);
}

void NumberUpCommand(AnalyzerWindow& window, int) {
    TestedNumber = TestedNumber >= 42 ? 1 : static_cast<std::int16_t>(TestedNumber + 1);
    RefreshAfterSelection(window);
}

void PeriodButtonCommand(AnalyzerWindow& window, int id) {
    PeriodIndex = static_cast<std::int16_t>(id - 716);
    InvalidateChartArea(window);
}

}  // namespace zt
