// Dates as files of draws write them, and the draws they stand for.
#include "draw_files/draw_dates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "draw_history/draw_calendar.h"
#include "draw_history/draw_store.h"

namespace zt {
namespace {

using namespace std::chrono;

// The true day of a draw: a Wednesday and the Saturday after it for every week.
sys_days DrawDay(int index) { return sys_days{1995y / March / 1} + days{(index / 2) * 7 + (index % 2 != 0 ? 3 : 0)}; }

int IndexOf(const std::string& text, SlashDates slashes = SlashDates::Refused) {
    const DateReading date = ReadDate(text, slashes);
    if (!std::holds_alternative<CalendarDate>(date)) return -1;
    const auto index = DrawIndexOn(std::get<CalendarDate>(date));
    return std::holds_alternative<int>(index) ? std::get<int>(index) : -2;
}

TEST(DrawDates, EveryDrawOfTheCalendarReadsBackFromEachForm) {
    for (int index = 0; index <= kLastCalendarIndex; ++index) {
        const CalendarDate date = DateOfDraw(index);
        const std::string dotted =
            std::to_string(date.Day) + "." + std::to_string(date.Month) + "." + std::to_string(date.Year);
        const std::string slashed =
            std::to_string(date.Month) + "/" + std::to_string(date.Day) + "/" + std::to_string(date.Year);
        // The long form without its weekday is "Month D, YYYY".
        const std::string longDate = LongDrawDate(index);
        ASSERT_EQ(IndexOf(IsoDate(index)), index) << IsoDate(index);
        ASSERT_EQ(IndexOf(longDate.substr(longDate.find(' ') + 1)), index) << longDate;
        ASSERT_EQ(IndexOf(dotted), index) << dotted;
        ASSERT_EQ(IndexOf(slashed, SlashDates::MonthFirst), index) << slashed;
    }
}

TEST(DrawDates, NamesTheTrueWeekday) {
    EXPECT_EQ(LongDrawDate(0), "Wednesday March 1, 1995");
    EXPECT_EQ(LongDrawDate(kLastCalendarIndex), "Saturday February 27, 2100");
    EXPECT_EQ(IsoDate(1774), "2012-02-29");
    EXPECT_EQ(LongDate({2024, 1, 4}), "Thursday January 4, 2024");
}

TEST(DrawDates, ReadsTheFormsOfTheFilesAndNothingElse) {
    struct Case {
        const char* text;
        CalendarDate date;  // {} when refused
    };
    const Case cases[] = {
        {"2024-01-03", {2024, 1, 3}},
        {" 2024-01-03 ", {2024, 1, 3}},
        {"2024-01-03T00:00:00", {2024, 1, 3}},
        {"2024-01-03 18:30", {2024, 1, 3}},
        {"2024-01-03T20:15:00.000Z", {2024, 1, 3}},
        {"January 3, 2024", {2024, 1, 3}},
        {"jan 3, 2024", {2024, 1, 3}},
        {"Sep 30 2023", {2023, 9, 30}},
        {"SEPTEMBER 30,2023", {2023, 9, 30}},
        {"3.1.2024", {2024, 1, 3}},
        {"03.01.2024", {2024, 1, 3}},
        {"2024-01-03T", {}},
        {"2024-01-03 noon", {}},
        {"24-01-03", {}},
        {"Janu 3, 2024", {}},
        {"January 3", {}},
        {"3.1.24", {}},
        {"2024/01/03", {}},
        {"", {}},
        {"2023-02-29", {}},
        {"2024-13-01", {}},
        {"31.4.2024", {}},
    };
    for (const Case& c : cases) {
        const DateReading date = ReadDate(c.text);
        if (c.date == CalendarDate{})
            EXPECT_TRUE(std::holds_alternative<std::string>(date)) << c.text;
        else
            EXPECT_EQ(date, DateReading(c.date)) << c.text;
    }
}

TEST(DrawDates, SlashDatesNeedTheirOrder) {
    EXPECT_EQ(ReadDate("01/03/2024", SlashDates::MonthFirst), DateReading(CalendarDate{2024, 1, 3}));
    EXPECT_EQ(ReadDate("01/03/2024", SlashDates::DayFirst), DateReading(CalendarDate{2024, 3, 1}));
    EXPECT_TRUE(std::holds_alternative<std::string>(ReadDate("13/01/2024", SlashDates::MonthFirst)));
    const DateReading refused = ReadDate("01/03/2024");
    ASSERT_TRUE(std::holds_alternative<std::string>(refused));
    EXPECT_NE(std::get<std::string>(refused).find("%m/%d/%Y"), std::string::npos);
}

TEST(DrawDates, TheDrawOnOrAroundAnyDay) {
    const sys_days first = sys_days{1995y / March / 1};
    for (int offset = -10; offset < 800; ++offset) {
        const year_month_day day{first + days{offset}};
        const CalendarDate date{static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
                                static_cast<int>(static_cast<unsigned>(day.day()))};
        // By brute force: the draws whose day is on or after (before) the date.
        int after = 0;
        while (DrawDay(after) < sys_days{day}) ++after;
        const int before = DrawDay(after) == sys_days{day} ? after : after - 1;
        EXPECT_EQ(FirstDrawOnOrAfter(date), std::optional<int>(after)) << offset;
        EXPECT_EQ(LastDrawOnOrBefore(date), before >= 0 ? std::optional<int>(before) : std::nullopt) << offset;
    }
    EXPECT_EQ(FirstDrawOnOrAfter({2100, 2, 28}), std::nullopt);
    EXPECT_EQ(LastDrawOnOrBefore({2200, 1, 1}), std::optional<int>(kLastCalendarIndex));
}

TEST(DrawDates, QuotedTextIsShortAndPlain) {
    EXPECT_EQ(QuotedText("ab\x1b[31mc"), "\"ab?[31mc\"");
    EXPECT_EQ(QuotedText(std::string(50, 'x')), "\"" + std::string(40, 'x') + "...\"");
    // A character of two bytes across the cut is left out whole.
    EXPECT_EQ(QuotedText(std::string(39, 'x') + "\xC3\xA9" + "yy"), "\"" + std::string(39, 'x') + "...\"");
}

}  // namespace
}  // namespace zt
