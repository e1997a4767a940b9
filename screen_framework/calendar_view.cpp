#include "screen_framework/calendar_view.h"

#include <cstddef>

#include "analyses/number_text.h"
#include "draw_history/draw_calendar.h"

namespace zt {
namespace {

constexpr int kWeeks = 6;
constexpr int kDays = 7;

// `text` with one space added at each end until it is at least `width` long.
std::string Centre(std::string text, std::size_t width) {
    while (text.size() < width) {
        text.insert(text.begin(), ' ');
        text.push_back(' ');
    }
    return text;
}

// A day number in two characters with a space on each side.
std::string DayText(int day) { return std::string(" ").append(FormatInt(day, 2)).append(" "); }

}  // namespace

std::string SelectedDateText(int drawCursor) { return FormatDrawDate(drawCursor, 1); }

std::string ChartEndText(int drawCursor) {
    std::string text = SelectedDateText(drawCursor);
    if (text.size() < 29) text.resize(29, ' ');
    return text + DrawCountText(drawCursor);
}

std::span<const DrawRow> CalendarDraw(const DrawStore& store, CalendarNumbers from, int drawCursor, int entryPosition) {
    if (from == CalendarNumbers::FromTwoYearTable) {
        if (entryPosition < 1 || entryPosition > kNewDrawRow) return {};
        return std::span(store.TwoYearTable).subspan(static_cast<std::size_t>(entryPosition), 1);
    }
    if (drawCursor < 0 || static_cast<std::size_t>(drawCursor) >= store.DrawArchive.size()) return {};
    return std::span(store.DrawArchive).subspan(static_cast<std::size_t>(drawCursor), 1);
}

CalendarView BuildCalendarView(int drawCursor, std::span<const DrawRow> shown) {
    CalendarView view;
    const DrawDay date = DrawDate(drawCursor);
    const std::string dayText = FormatInt(date.Day, 2);
    view.DateText = SelectedDateText(drawCursor);
    view.ShownDateText = Centre(view.DateText, 50);
    view.ChartEndText = ChartEndText(drawCursor);
    view.MonthTitle =
        Centre(std::string(kMonthNames[static_cast<std::size_t>(date.Month)]) + "  " + std::to_string(date.Year), 30);

    const int first = FirstWeekdayOfMonth(date.Year, date.Month);
    const int days = DaysInCalendarMonth(date.Year, date.Month);
    for (int w = 1; w <= kWeeks; ++w)
        for (int k = 1; k <= kDays; ++k) {
            const int d = 7 * w + k - first - 6;
            const bool inMonth = d >= 1 && d <= days;
            CalendarCell& cell = view.Cells[static_cast<std::size_t>((w - 1) * kDays + (k - 1))];
            cell.Selected = inMonth && FormatInt(d, 2) == dayText;
            cell.Text = inMonth ? DayText(d) : "     ";
        }

    if (!shown.empty())
        for (std::size_t c = 0; c < view.Numbers.size(); ++c) view.Numbers[c] = shown.front()[c];
    return view;
}

}  // namespace zt
