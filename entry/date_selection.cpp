#include "entry/date_selection.h"

namespace zt {

void DrawNavigationCommand(AnalyzerWindow&, int) {}
void GoBackCommand(AnalyzerWindow&, int) {}
void GoForwardCommand(AnalyzerWindow&, int) {}
void OpenFollowOnScreenCommand(AnalyzerWindow&, int) {}
void ExitFollowOnScreenCommand(AnalyzerWindow&, int) {}
void CalendarRefreshCommand(AnalyzerWindow&, int) {}

}  // namespace zt
