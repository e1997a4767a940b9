#include "shell/screen_table.h"

#include "analyses/conjunction_screen.h"
#include "analyses/frequency_screen.h"
#include "analyses/overdue_screen.h"
#include "analyses/patterns_screen.h"
#include "analyses/regression_screen.h"
#include "analyses/skipping_screen.h"
#include "entry/chart_date_screen.h"
#include "entry/entry_date_screen.h"
#include "entry/graph_date_screen.h"
#include "random/random_screen.h"
#include "shell/command_ids.h"

namespace zt {
namespace {

template <class Screen>
AnalyzerWindow* Construct(AnalyzerWindow& parent) {
    return new Screen(&parent);
}

struct ScreenClass {
    int screenId;
    AnalyzerWindow* (*construct)(AnalyzerWindow& parent);
};

constexpr ScreenClass kScreenClasses[] = {
    {screen::kFrequency, Construct<FrequencyScreen>},     {screen::kRegression, Construct<RegressionScreen>},
    {screen::kConjunction, Construct<ConjunctionScreen>}, {screen::kOverdue, Construct<OverdueScreen>},
    {screen::kChartDate, Construct<ChartDateScreen>},     {screen::kPatterns, Construct<PatternsScreen>},
    {screen::kEntryDate, Construct<EntryDateScreen>},     {screen::kGraphDate, Construct<GraphDateScreen>},
    {screen::kSkipping, Construct<SkippingScreen>},       {screen::kRandom, Construct<RandomScreen>},
};

}  // namespace

AnalyzerWindow* ConstructScreen(int screenId, AnalyzerWindow& mainWindow) {
    for (const ScreenClass& screenClass : kScreenClasses)
        if (screenClass.screenId == screenId) return screenClass.construct(mainWindow);
    return nullptr;
}

}  // namespace zt
