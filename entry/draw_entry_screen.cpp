/*
 * Lets the user pick six numbers from a 7-row, 6-column grid and stores them as one draw. A left
 * press records its point and, inside the grid, sends a command whose handler calls ApplyClick,
 * which toggles the number, sorts the slots and redraws the entry. Painting goes through the same
 * ApplyClick, with the click moved off the grid first. The entry lives in the global EntrySlots,
 * while EntryPosition, set by the date screen, selects the row that is loaded and later saved.
 */
#include "entry/draw_entry_screen.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include "draw_history/draw_calendar.h"
#include "draw_history/saved_draws.h"
#include "entry/date_selection.h"
#include "platform/message_box.h"
#include "shell/drawing.h"
#include "shell/screen_framework.h"

namespace zt {
namespace {

constexpr int kSaveButton = 1000;
// Gives column trunc((1000 - 58) / 41) = 22, beyond the last column 5, so no number is hit
// whatever clickY_ holds.
constexpr int kOutsideGridX = 1000;
// The spaces make this text longer than the invalid one, so that it covers the old message when
// the entry becomes complete.
constexpr const char* kValidText = "    Data is VALID and CAN be Saved   ";
constexpr const char* kInvalidText = "Data is INVALID and CAN'T be Saved";
constexpr const char* kSaveCaption = "Saved Draws";

// Numbers run down the columns: 17 lies in column 16 / 7 = 2, row 16 % 7 = 2, both counted from 0.
int GridColumn(int n) { return (n - 1) / 7; }
int GridRow(int n) { return (n - 1) % 7; }

// Slot i (1..6) of the entry boxes.
int BoxLeft(int i) { return 48 * i - 4; }
int BoxTextX(int i) { return 48 * i + 3; }

// Number cell c, r of the grid.
int CellLeft(int c) { return 41 * c + 61; }
int CellTop(int r) { return 39 * r + 141; }

// A slot's value as its box shows it, four characters: "  3 ", " 17 ".
std::string BoxText(int value) { return FormatInt(value, 3) + " "; }

void DrawSelectionFrame(DeviceContext& dc, int n, platform::Rgb colour) {
    const int c = GridColumn(n);
    const int r = GridRow(n);
    // The frame lies inside the cell's own: for 17 it spans x 149 to 175 within 143 to 180, so
    // erasing it leaves the cell border intact.
    DrawFrame(dc, 41 * c + 67, 39 * r + 146, 41 * c + 93, 39 * r + 172, 4, colour);
}

void DrawFixedLayout(DeviceContext& dc) {
    DrawFrame(dc, 1, 1, 636, 438, 3, palette::Red);
    DrawFilledRect(dc, 355, 244, 630, 332, 5, palette::Red);
    DrawText(dc, 373, 260, "Use  Left Mouse Button  to  Select  or", palette::DarkBlue);
    DrawText(dc, 373, 280, "Deselect  Numbers.    Unwanted  Old", palette::DarkBlue);
    DrawText(dc, 373, 300, "Numbers Should be First Deselected.", palette::DarkBlue);
    DrawText(dc, 41, 7, "Enter New Data for:", palette::DarkBlue);
    DrawText(dc, 80, 33, SelectedDateText, palette::Yellow);
    for (int i = 1; i <= 6; ++i) DrawFilledRect(dc, BoxLeft(i), 67, BoxLeft(i) + 38, 103, 3, palette::Red);
    for (int r = 0; r <= 6; ++r)
        for (int c = 0; c <= 5; ++c) {
            const int n = 7 * c + r + 1;
            DrawFrame(dc, CellLeft(c), CellTop(r), CellLeft(c) + 37, CellTop(r) + 35, 3, palette::DarkBlue);
            DrawText(dc, 41 * c + 72, 39 * r + 151, FormatInt(n, 2), palette::DarkBlue);
        }
}

void DrawEntryState(DeviceContext& dc) {
    for (std::size_t slot = 0; slot < EntrySlots.Slots.size(); ++slot)
        DrawText(dc, BoxTextX(static_cast<int>(slot) + 1), 77, BoxText(EntrySlots.Slots[slot]), palette::Blue);
    for (std::uint8_t m : EntrySlots.Slots)
        if (m > 0) DrawSelectionFrame(dc, m, palette::Red);
    if (EntrySlots.IsValid())
        DrawText(dc, 62, 114, kValidText, palette::Blue);
    else
        DrawText(dc, 65, 114, kInvalidText, palette::Red);
}

// Why the draw store cannot take the entry, for a save that is refused before
// anything is written.
std::string UnstorableText(const DrawStore& store, int position) {
    if (position == kNewDrawRow && store.EntryArchiveIndex(position) > kLastCalendarIndex)
        return "The draw could not be saved: the calendar of the program ends with the draw of " +
               FormatDrawDate(kLastCalendarIndex, 1) + ", and no draw can be entered after it.";
    return "The draw could not be saved: the selected draw is not in the draw history.";
}

}  // namespace

// Expects n from 1 to 42; a 0 would match an empty slot and report Removed. The search for n comes
// before the search for a free slot, since otherwise a selected number could be entered twice.
DrawEntry::Toggle DrawEntry::ToggleNumber(int n) {
    for (std::uint8_t& slot : Slots)
        if (slot == n) {
            slot = 0;
            return Toggle::Removed;
        }
    for (std::uint8_t& slot : Slots)
        if (slot == 0) {
            slot = static_cast<std::uint8_t>(n);
            return Toggle::Added;
        }
    return Toggle::Refused;
}

// After pass i, slot i holds the smallest of the remaining values. Adding 9 to 0 0 0 0 5 17 gives
// 9 0 0 0 5 17, which sorts to 0 0 0 5 9 17.
void DrawEntry::Sort() {
    for (std::size_t i = 0; i + 1 < Slots.size(); ++i)
        for (std::size_t j = i + 1; j < Slots.size(); ++j)
            if (Slots[i] > Slots[j]) std::swap(Slots[i], Slots[j]);
}

bool DrawEntry::IsValid() const {
    for (std::uint8_t slot : Slots)
        if (slot == 0) return false;
    return true;
}

// Sorts a copy, so the entry on the screen is untouched if the save is refused.
DrawRow DrawEntry::Ascending() const {
    DrawEntry sorted = *this;
    sorted.Sort();
    return sorted.Slots;
}

int EntryGridNumberAt(int x, int y) {
    // The point (160, 230) gives column trunc(102 / 41) = 2 and row trunc(90 / 39) = 2, hence 7 *
    // 2 + 2 + 1 = 17.
    const double column = std::trunc((x - 58) / 41.0);
    const double row = std::trunc((y - 140) / 39.0);
    if (column < 0 || column > 5 || row < 0 || row > 6) return 0;
    return 7 * static_cast<int>(column) + static_cast<int>(row) + 1;
}

bool IsInEntryGrid(int x, int y) { return x >= 63 && x <= 302 && y >= 143 && y <= 410; }

DrawEntryScreen::DrawEntryScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 13);
    const DrawStore& store = ProgramDrawStore();
    // EntrySlots outlives each screen, so it is emptied first; a position outside the table's rows
    // then starts with no numbers instead of the previous entry.
    EntrySlots = DrawEntry{};
    if (EntryPosition >= 1 && EntryPosition <= kNewDrawRow)
        EntrySlots.Slots = store.TwoYearTable[static_cast<std::size_t>(EntryPosition)];
}

void DrawEntryScreen::Paint(DeviceContext& dc) {
    dc.SetBkColor(palette::LightGrey);
    DrawFixedLayout(dc);
    // The entry state is drawn as after a click that falls on no number.
    clickX_ = kOutsideGridX;
    ApplyClick(dc);
}

void DrawEntryScreen::OnLeftButtonDown(int x, int y) {
    clickX_ = static_cast<std::int16_t>(x);
    clickY_ = static_cast<std::int16_t>(y);
    if (IsInEntryGrid(x, y)) SendInternalCommand(CM_ENTRY_CLICK);
}

void DrawEntryScreen::ApplyClick(DeviceContext& dc) {
    dc.SetBkColor(palette::LightGrey);
    if (const int n = EntryGridNumberAt(clickX_, clickY_); n != 0) {
        // DrawEntryState frames only the numbers still selected, so the frame of a removed one
        // must be painted over in the background colour here.
        if (EntrySlots.ToggleNumber(n) == DrawEntry::Toggle::Removed) DrawSelectionFrame(dc, n, palette::LightGrey);
        EntrySlots.Sort();
    }
    DrawEntryState(dc);
}

bool DrawEntryScreen::HandleOwnCommand(int id, platform::CommandSource source) {
    if (id != kSaveButton || source != platform::CommandSource::Button) return false;
    Save();
    return true;
}

// The file comes first: the draw store takes the draw only once the file has
// it, so a failed save leaves both as they were and the entry on the screen.
void DrawEntryScreen::Save() {
    if (!EntrySlots.IsValid()) return;
    DrawStore& store = ProgramDrawStore();
    const int position = EntryPosition;
    const DrawRow numbers = EntrySlots.Ascending();
    // Checked before the file is written, so that the file never receives a draw the store would
    // refuse.
    if (!store.CanStoreDraw(position)) {
        platform::ShowMessageBox(this, kSaveCaption, UnstorableText(store, position));
        return;
    }
    if (const std::optional<std::string> problem =
            ProgramSavedDraws().Save(store.EntryArchiveIndex(position), numbers)) {
        platform::ShowMessageBox(this, kSaveCaption,
                                 *problem + "\n\nNothing was changed, and the entry stays on the screen.");
        return;
    }
    store.StoreDraw(position, numbers);
    // The new draw is now the newest one: the date screen shows it at
    // position 208 of the grown history instead of an empty next draw.
    if (position == kNewDrawRow) {
        // TotalDraws is read after StoreDraw so that the anchor counts the new draw.
        EntryAnchor = store.TotalDraws;
        EntryPosition = kRingSlots;
    }
    ExitFollowOnScreenCommand(*this, 1017);
}

void EntryClickCommand(AnalyzerWindow& window, int) {
    auto* screen = dynamic_cast<DrawEntryScreen*>(&window);
    if (screen == nullptr) return;
    const std::unique_ptr<DeviceContext> dc = screen->GetDC();
    screen->ApplyClick(*dc);
}

}  // namespace zt
