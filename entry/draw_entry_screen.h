#pragma once

#include <cstdint>
#include <string>

#include "draw_history/draw_store.h"
#include "shell/analyzer_window.h"

namespace zt {

// The six numbers of the draw being entered, slots 1 to 6 at indexes 0 to 5,
// 0 for an empty slot, and the rules a click in the number grid follows. A
// plain value: it draws nothing and stores nothing.
struct DrawEntry {
    DrawRow Slots{};

    enum class Toggle { Added, Removed, Refused };
    // Frees the slot holding n, or puts n into the lowest empty slot; with six
    // numbers chosen a new one is refused. Does not sort.
    Toggle ToggleNumber(int n);
    // Ascending, empty slots first.
    void Sort();
    // No slot is empty.
    bool IsValid() const;
    // The six numbers in ascending order, as a draw is stored.
    DrawRow Ascending() const;

    friend bool operator==(const DrawEntry&, const DrawEntry&) = default;
};

// The entry of the open draw-entry screen, loaded from TwoYearTable row
// EntryPosition when the screen opens.
inline DrawEntry EntrySlots;

// The number (1..42) whose grid cell holds the client point, 0 for none. Cell
// c, r owns the 41 by 39 pixels from (58 + 41c, 140 + 39r).
int EntryGridNumberAt(int x, int y);

// The press that reaches the number grid.
bool IsInEntryGrid(int x, int y);

// Sets the six numbers of the draw selected on the entry date screen: clicks
// in the number grid select and deselect numbers, and Save stores the entry,
// first in the saved-draws file and then in the draw store, before returning
// to the date screen. It keeps only the last click position of its own.
class DrawEntryScreen : public AnalyzerWindow {
public:
    DrawEntryScreen(AnalyzerWindow* parent, std::string title);
    void Paint(DeviceContext& dc) override;
    void OnLeftButtonDown(int x, int y) override;

    // Toggles the number under the stored click, then draws the boxes, the
    // selection frames and the validity message.
    void ApplyClick(DeviceContext& dc);

    std::int16_t ClickX() const { return clickX_; }
    std::int16_t ClickY() const { return clickY_; }

protected:
    bool HandleOwnCommand(int id, platform::CommandSource source) override;

private:
    void Save();

    std::int16_t clickX_ = 0;
    std::int16_t clickY_ = 0;
};

// CM_ENTRY_CLICK: toggles the number under the stored click and redraws the entry.
void EntryClickCommand(AnalyzerWindow& window, int id);

}  // namespace zt
