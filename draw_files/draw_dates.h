#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zt {

// A day of the calendar as a file of draws writes it.
struct CalendarDate {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// How a date written with slashes, which reads both ways, is to be read.
enum class SlashDates { Refused, MonthFirst, DayFirst };

// A date read from text, or why the text is not one, in words for the person.
using DateReading = std::variant<CalendarDate, std::string>;

// Reads "YYYY-MM-DD" (with a time such as "T00:00:00" or " 00:00:00" after
// it), "Month D, YYYY" with the full or three-letter English month name, and
// "D.M.YYYY"; "M/D/YYYY" or "D/M/YYYY" only in the order given. Spaces around
// the text do not matter. Only real days of the calendar are dates.
DateReading ReadDate(std::string_view text, SlashDates slashDates = SlashDates::Refused);

// The archive index of the draw on the date, or why no draw of the calendar
// falls on it (not a Wednesday or Saturday, before the first draw, after the
// last).
std::variant<int, std::string> DrawIndexOn(const CalendarDate& date);

// The draw on the date or on the first draw day after it, within the
// calendar; nothing when the date is past the last draw.
std::optional<int> FirstDrawOnOrAfter(const CalendarDate& date);
// The draw on the date or on the last draw day before it; nothing when the
// date is before the first draw.
std::optional<int> LastDrawOnOrBefore(const CalendarDate& date);

CalendarDate DateOfDraw(int archiveIndex);
// "1995-03-01" for archive index 0.
std::string IsoDate(int archiveIndex);
// "Wednesday March 1, 1995" for archive index 0.
std::string LongDrawDate(int archiveIndex);
// "Thursday March 2, 1995": the weekday and date of any day.
std::string LongDate(const CalendarDate& date);

// The text of a field as a message may quote it: at most 40 characters, with
// control characters shown as '?'.
std::string QuotedText(std::string_view text);

}  // namespace zt
