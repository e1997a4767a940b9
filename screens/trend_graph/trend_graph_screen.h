#pragma once

#include <string_view>

#include "analyses/trend_graph.h"
#include "screen_framework/date_selection_screen.h"

namespace zt {

namespace screen {
inline constexpr int kTrendGraph = 12;
}  // namespace screen

namespace command {
inline constexpr int kTrendGraphHelp = 1162;  // the help item of its menu
}  // namespace command

// The frequency trend of the tested number from the draw selected on its
// date screen on.
class TrendGraphScreen : public FollowOnScreen {
public:
    explicit TrendGraphScreen(AnalyzerWindow* parent);
    void Paint(DeviceContext& dc) override;
};

// Draws the whole graph; `fromText` is the start draw's date.
void DrawTrendGraph(DeviceContext& dc, const TrendGraph& graph, int testedNumber, std::string_view fromText);

// The help dialog of the screen's menu item.
const platform::DialogTemplate& TrendGraphHelp();

}  // namespace zt
