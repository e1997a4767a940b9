#include "entry/graph_date_screen.h"

#include "draw_history/draw_store.h"
#include "entry/date_selection.h"
#include "shell/screen_framework.h"

namespace zt {

// The graph starts at the first entered draw until the user picks another.
GraphDateScreen::GraphDateScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 8);
    CursorLimit = ProgramDrawStore().TotalDraws;
    DrawCursor = 0;
}

void GraphDateScreen::Paint(DeviceContext& dc) { PaintDateSelectionScreen(dc); }

}  // namespace zt
