#include "draw_files/draw_dates.h"

#include <array>
#include <cctype>
#include <chrono>
#include <cstddef>

#include "draw_history/draw_calendar.h"
#include "draw_history/draw_store.h"

namespace zt {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr sys_days kFirstDrawDay{std::chrono::year{1995} / std::chrono::March / 1};

// Reads a text from left to right; every step either takes what it wants and
// moves on or takes nothing.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return position_ == text_.size(); }
    bool Take(char c) {
        if (AtEnd() || text_[position_] != c) return false;
        ++position_;
        return true;
    }
    // A run of `least` to `most` digits as a number.
    std::optional<int> Digits(std::size_t least, std::size_t most) {
        int value = 0;
        std::size_t count = 0;
        while (count < most && !AtEnd() && std::isdigit(static_cast<unsigned char>(text_[position_])) != 0) {
            value = value * 10 + (text_[position_] - '0');
            ++position_;
            ++count;
        }
        if (count < least) return std::nullopt;
        return value;
    }
    std::string_view Letters() {
        const std::size_t start = position_;
        while (!AtEnd() && std::isalpha(static_cast<unsigned char>(text_[position_])) != 0) ++position_;
        return text_.substr(start, position_ - start);
    }
    bool Spaces() {
        const std::size_t start = position_;
        while (!AtEnd() && text_[position_] == ' ') ++position_;
        return position_ > start;
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// 1..12 for a full or three-letter English month name, 0 otherwise.
int MonthNumber(std::string_view name) {
    for (int month = 1; month <= 12; ++month) {
        const std::string_view full = MonthNames[static_cast<std::size_t>(month)];
        if (SameLetters(name, full) || SameLetters(name, full.substr(0, 3))) return month;
    }
    return 0;
}

// "T00:00:00", " 00:00", "T12:30:00.000Z": a time of day, which a draw's date ignores.
bool TimeOfDay(Scanner& scan) {
    if (!scan.Take('T') && !scan.Spaces()) return false;
    if (!scan.Digits(1, 2) || !scan.Take(':') || !scan.Digits(2, 2)) return false;
    if (scan.Take(':')) {
        if (!scan.Digits(2, 2)) return false;
        if (scan.Take('.') && !scan.Digits(1, 9)) return false;
    }
    scan.Take('Z');
    return scan.AtEnd();
}

std::optional<CalendarDate> IsoForm(std::string_view text) {
    Scanner scan(text);
    const std::optional<int> year = scan.Digits(4, 4);
    if (!year || !scan.Take('-')) return std::nullopt;
    const std::optional<int> month = scan.Digits(1, 2);
    if (!month || !scan.Take('-')) return std::nullopt;
    const std::optional<int> day = scan.Digits(1, 2);
    if (!day || (!scan.AtEnd() && !TimeOfDay(scan))) return std::nullopt;
    return CalendarDate{*year, *month, *day};
}

std::optional<CalendarDate> MonthNameForm(std::string_view text) {
    Scanner scan(text);
    const int month = MonthNumber(scan.Letters());
    if (month == 0) return std::nullopt;
    scan.Take('.');
    if (!scan.Spaces()) return std::nullopt;
    const std::optional<int> day = scan.Digits(1, 2);
    if (!day) return std::nullopt;
    const bool comma = scan.Take(',');
    if (!scan.Spaces() && !comma) return std::nullopt;
    const std::optional<int> year = scan.Digits(4, 4);
    if (!year || !scan.AtEnd()) return std::nullopt;
    return CalendarDate{*year, month, *day};
}

// Two numbers of one or two digits and a year of four, with the separator
// between them: D.M.YYYY, or the slash forms.
std::optional<std::array<int, 3>> SeparatedForm(std::string_view text, char separator) {
    Scanner scan(text);
    const std::optional<int> first = scan.Digits(1, 2);
    if (!first || !scan.Take(separator)) return std::nullopt;
    const std::optional<int> second = scan.Digits(1, 2);
    if (!second || !scan.Take(separator)) return std::nullopt;
    const std::optional<int> year = scan.Digits(4, 4);
    if (!year || !scan.AtEnd()) return std::nullopt;
    return std::array<int, 3>{*first, *second, *year};
}

year_month_day ToChrono(const CalendarDate& date) {
    return year_month_day{std::chrono::year{date.Year}, std::chrono::month{static_cast<unsigned>(date.Month)},
                          std::chrono::day{static_cast<unsigned>(date.Day)}};
}

// Days from the first draw, Wednesday March 1, 1995: 0 and 3 (mod 7) are the
// draw days.
int DaysFromFirstDraw(const CalendarDate& date) {
    return static_cast<int>((sys_days{ToChrono(date)} - kFirstDrawDay).count());
}

}  // namespace

DateReading ReadDate(std::string_view text, SlashDates slashDates) {
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty()) return std::string("no date");
    std::optional<CalendarDate> date = IsoForm(trimmed);
    if (!date) date = MonthNameForm(trimmed);
    if (!date) {
        if (const auto dotted = SeparatedForm(trimmed, '.'))
            date = CalendarDate{(*dotted)[2], (*dotted)[1], (*dotted)[0]};
    }
    if (!date) {
        if (const auto slashed = SeparatedForm(trimmed, '/')) {
            if (slashDates == SlashDates::Refused)
                return QuotedText(trimmed) +
                       " can be read month first or day first; dates with slashes are read only in the order "
                       "given (%m/%d/%Y or %d/%m/%Y)";
            const bool monthFirst = slashDates == SlashDates::MonthFirst;
            date = CalendarDate{(*slashed)[2], monthFirst ? (*slashed)[0] : (*slashed)[1],
                                monthFirst ? (*slashed)[1] : (*slashed)[0]};
        }
    }
    if (!date) return QuotedText(trimmed) + " is not a date";
    if (date->Month < 1 || date->Month > 12 || !ToChrono(*date).ok())
        return QuotedText(trimmed) + " is not a day of the calendar";
    return *date;
}

std::variant<int, std::string> DrawIndexOn(const CalendarDate& date) {
    const int fromFirst = DaysFromFirstDraw(date);
    if (fromFirst < 0) return LongDate(date) + " is before the first draw, " + LongDrawDate(0);
    if (fromFirst % 7 != 0 && fromFirst % 7 != 3) return LongDate(date) + " is not a Wednesday or a Saturday";
    const int index = fromFirst / 7 * 2 + (fromFirst % 7 == 3 ? 1 : 0);
    if (index > kLastCalendarIndex)
        return LongDate(date) + " is after the last draw of the calendar, " + LongDrawDate(kLastCalendarIndex);
    return index;
}

std::optional<int> FirstDrawOnOrAfter(const CalendarDate& date) {
    const int fromFirst = DaysFromFirstDraw(date);
    if (fromFirst < 0) return 0;
    const int inWeek = fromFirst % 7;
    const int index = fromFirst / 7 * 2 + (inWeek == 0 ? 0 : inWeek <= 3 ? 1 : 2);
    if (index > kLastCalendarIndex) return std::nullopt;
    return index;
}

std::optional<int> LastDrawOnOrBefore(const CalendarDate& date) {
    const int fromFirst = DaysFromFirstDraw(date);
    if (fromFirst < 0) return std::nullopt;
    const int index = fromFirst / 7 * 2 + (fromFirst % 7 < 3 ? 0 : 1);
    return index < kLastCalendarIndex ? index : kLastCalendarIndex;
}

CalendarDate DateOfDraw(int archiveIndex) {
    const DrawDay day = DrawDate(archiveIndex);
    return CalendarDate{day.Year, day.Month, day.Day};
}

std::string IsoDate(int archiveIndex) {
    const CalendarDate date = DateOfDraw(archiveIndex);
    std::array<char, 11> text{};
    text[0] = static_cast<char>('0' + date.Year / 1000);
    text[1] = static_cast<char>('0' + date.Year / 100 % 10);
    text[2] = static_cast<char>('0' + date.Year / 10 % 10);
    text[3] = static_cast<char>('0' + date.Year % 10);
    text[4] = '-';
    text[5] = static_cast<char>('0' + date.Month / 10);
    text[6] = static_cast<char>('0' + date.Month % 10);
    text[7] = '-';
    text[8] = static_cast<char>('0' + date.Day / 10);
    text[9] = static_cast<char>('0' + date.Day % 10);
    return std::string(text.data(), 10);
}

std::string LongDrawDate(int archiveIndex) { return LongDate(DateOfDraw(archiveIndex)); }

std::string LongDate(const CalendarDate& date) {
    const std::chrono::weekday weekday{sys_days{ToChrono(date)}};
    return std::string(WeekdayNames[weekday.c_encoding()]) + " " + MonthNames[static_cast<std::size_t>(date.Month)] +
           " " + std::to_string(date.Day) + ", " + std::to_string(date.Year);
}

std::string QuotedText(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    std::string quoted = "\"";
    std::size_t length = text.size();
    if (length > kLongest) {
        length = kLongest;
        // Never cut a character of several bytes in two.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    }
    for (std::size_t i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        quoted += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
    }
    if (length < text.size()) quoted += "...";
    quoted += '"';
    return quoted;
}

}  // namespace zt
