#include "entry/entry_date_screen.h"

#include "draw_history/draw_store.h"
#include "entry/date_selection.h"
#include "shell/screen_framework.h"

namespace zt {

// The screen opens on the newest draw, row 208 of TwoYearTable; row 209, the
// draw still to be entered, lies one step ahead.
EntryDateScreen::EntryDateScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 7);
    EntryPosition = kRingSlots;
    EntryAnchor = ProgramDrawStore().TotalDraws;
    DrawCursor = static_cast<std::int16_t>(EntryAnchor - 1);
}

void EntryDateScreen::Paint(DeviceContext& dc) { PaintDateSelectionScreen(dc); }

}  // namespace zt
