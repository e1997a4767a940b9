#include "analyses/patterns_screen.h"

#include <memory>

#include "shell/drawing.h"
#include "shell/screen_framework.h"
#include "shell/selection_commands.h"

namespace zt {
namespace {

constexpr std::int16_t kNoClick = -1;
constexpr int kFirstBandY = 24;
constexpr int kLastBandY = 359;
constexpr int kBandHeight = 8;

int ColumnX(int row) { return 3 * row + 5; }
int MarkTop(int number) { return 8 * number + 18; }

void DrawFrameAndAxis(DeviceContext& dc) {
    DrawFrame(dc, 1, 1, 636, 438, 3, palette::Violet);
    for (int r = 1; r <= kRingSlots; ++r)
        DrawLine(dc, ColumnX(r), 363, ColumnX(r), 369, PenStyle::Solid, 1, palette::DarkRed);
}

void DrawCaptions(DeviceContext& dc) {
    dc.SetTextColor(palette::DarkBlue);
    DrawText(dc, 7, 373, "<-Two Years Ago");
    DrawText(dc, 569, 373, "Present->");
    DrawText(dc, 260, 373, "Two Year Draws", palette::Blue);
    DrawText(dc, 480, 5, "Indicated Number:", palette::DarkRed);
}

// A one-pixel-wide filled rectangle: a vertical line of the pen colour over
// the mark's six pixels.
void DrawMark(DeviceContext& dc, const PatternMark& mark) {
    DrawFilledRect(dc, ColumnX(mark.row), MarkTop(mark.number), ColumnX(mark.row) + 1, MarkTop(mark.number) + 6, 1,
                   mark.indicated ? palette::Yellow : palette::Purple);
}

}  // namespace

std::vector<PatternMark> PatternMarks(const DrawStore& store, int indicatedNumber) {
    std::vector<PatternMark> marks;
    for (int r = 1; r <= kRingSlots; ++r)
        for (std::uint8_t n : store.TwoYearTable[static_cast<std::size_t>(r)])
            if (n >= 1 && n <= 42) marks.push_back({r, n, n == indicatedNumber});
    return marks;
}

int PatternNumberAt(int y) { return (y - kFirstBandY) / kBandHeight + 1; }

std::string IndicatedNumberText(int number) { return FormatInt(number, 2) + " "; }

PatternsScreen::PatternsScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 6);
}

void PatternsScreen::OnLeftButtonDown(int, int y) {
    if (y < kFirstBandY || y > kLastBandY) return;
    PendingClickRowY = static_cast<std::int16_t>(y);
    SendInternalCommand(CM_PATTERN_REFRESH);
}

// The paint ends with the refresh's drawing on its own context: both draw on
// the same surface, and a second context cannot draw while the paint's is open.
void PatternsScreen::Paint(DeviceContext& dc) {
    dc.SetBkColor(palette::LightGrey);
    DrawFrameAndAxis(dc);
    DrawCaptions(dc);
    DrawIndicatedNumberAndMarks(dc);
}

void PatternsScreen::DrawIndicatedNumberAndMarks(DeviceContext& dc) {
    dc.SetBkColor(palette::LightGrey);
    if (PendingClickRowY >= kFirstBandY && PendingClickRowY <= kLastBandY)
        TestedNumber = static_cast<std::int16_t>(PatternNumberAt(PendingClickRowY));
    PendingClickRowY = kNoClick;
    DrawText(dc, 604, 5, IndicatedNumberText(TestedNumber), palette::Yellow);
    for (const PatternMark& mark : PatternMarks(ProgramDrawStore(), TestedNumber)) DrawMark(dc, mark);
}

void PatternRefreshCommand(AnalyzerWindow& window, int) {
    auto* screen = dynamic_cast<PatternsScreen*>(&window);
    if (screen == nullptr) return;
    const std::unique_ptr<DeviceContext> dc = screen->GetDC();
    screen->DrawIndicatedNumberAndMarks(*dc);
}

}  // namespace zt
