#pragma once

#include <cstdint>
#include <string>

namespace zt {

class AnalyzerWindow;

// The draw selected on the date-selection screens, read by their follow-on screens.
inline std::int16_t DrawCursor = 0;
inline std::int16_t CursorLimit = 209;
inline std::int16_t EntryPosition = 208;
inline std::int16_t EntryAnchor = 209;
inline std::string SelectedDateText;
inline std::string ChartEndText;

// 1021 to 1026: one or eight draws back or ahead, or to either end.
void DrawNavigationCommand(AnalyzerWindow& window, int id);
// 301 to 304 and 401 to 404: 100, 200, 500 or 1000 draws back or forward.
void GoBackCommand(AnalyzerWindow& window, int id);
void GoForwardCommand(AnalyzerWindow& window, int id);
// 1020: opens the follow-on screen over the date-selection screen.
void OpenFollowOnScreenCommand(AnalyzerWindow& window, int id);
// 1017: closes the follow-on screen and returns to its date-selection screen.
void ExitFollowOnScreenCommand(AnalyzerWindow& window, int id);
// CM_CALENDAR_REFRESH: redraws the selected draw's calendar, date and numbers.
void CalendarRefreshCommand(AnalyzerWindow& window, int id);

}  // namespace zt
