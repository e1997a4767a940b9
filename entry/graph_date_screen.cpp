#include "entry/graph_date_screen.h"

#include "analyses/trend_graph_screen.h"
#include "shell/command_ids.h"
#include "shell/program_state.h"

namespace zt {

// The graph starts at the first entered draw until the user picks another.
GraphDateScreen::GraphDateScreen(AnalyzerWindow* parent)
    : DateSelectionScreen(parent, screen::kGraphDate, command::kGraphDateHelp,
                          {324, "Select Start-Date for the Graph using Calendar"}, CalendarNumbers::FromArchive) {
    ProgramState& state = Program();
    state.CursorLimit = ProgramDrawStore().TotalDraws;
    state.DrawCursor = 0;
}

FollowOnScreen* GraphDateScreen::ConstructFollowOn() { return new TrendGraphScreen(this); }

}  // namespace zt
