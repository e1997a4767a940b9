#include "entry/chart_date_screen.h"

#include "draw_history/draw_store.h"
#include "entry/date_selection.h"
#include "shell/screen_framework.h"

namespace zt {

// The chart ends at the newest draw until the user picks another.
ChartDateScreen::ChartDateScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 5);
    CursorLimit = ProgramDrawStore().TotalDraws;
    DrawCursor = static_cast<std::int16_t>(CursorLimit - 1);
}

void ChartDateScreen::Paint(DeviceContext& dc) { PaintDateSelectionScreen(dc); }

}  // namespace zt
