// What a date-selection screen shows of a selected draw: its date, the month
// calendar and its numbers.
#include "screen_framework/calendar_view.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "screen_framework/calendar_cases.h"

namespace zt::testing {
namespace {

// --- The view of a selected draw --------------------------------------------

TEST(BuildCalendarView, NewestShippedDrawIsInFebruary1997) {
    const CalendarView view = ArchiveView(PreparedShippedStore(), 208);
    EXPECT_EQ(view.DateText, "Wednesday February 26, 1997");
    // Both sides get equal padding, so the width varies by one: 27 characters with 12 spaces on
    // each side make 51, while the 24 of March 1, 1995 with 13 make 50.
    EXPECT_EQ(view.ShownDateText, std::string(12, ' ') + "Wednesday February 26, 1997" + std::string(12, ' '));
    // The count is the archive index plus one, and its bracket starts 30 characters in whatever
    // the length of the date: 27 characters and 3 spaces here, 24 and 6 for the first draw.
    EXPECT_EQ(view.ChartEndText, "Wednesday February 26, 1997   (209 Draws)");
    EXPECT_EQ(view.MonthTitle, std::string(8, ' ') + "February  1997" + std::string(8, ' '));
    ExpectMonth(view, kFebruary1997, 26);
    // Literal texts back up ExpectMonth, which takes its expected cells from ExpectedCellText.
    EXPECT_EQ(Cell(view, 5, 4).Text, " 26 ");
    EXPECT_EQ(Cell(view, 1, 7).Text, "  1 ");
    EXPECT_EQ(view.Numbers, (std::array<int, 6>{4, 10, 16, 18, 26, 29}));
}

TEST(BuildCalendarView, FirstEnteredDrawIsAWednesdayInMarch1995WithTheSingularCount) {
    const CalendarView view = ArchiveView(PreparedShippedStore(), 0);
    EXPECT_EQ(view.DateText, "Wednesday March  1, 1995");
    EXPECT_EQ(view.ShownDateText.size(), 50u);
    EXPECT_EQ(view.ShownDateText, std::string(13, ' ') + "Wednesday March  1, 1995" + std::string(13, ' '));
    EXPECT_EQ(view.ChartEndText, "Wednesday March  1, 1995      (1 Draw)");
    EXPECT_EQ(view.MonthTitle, std::string(10, ' ') + "March  1995" + std::string(10, ' '));
    ExpectMonth(view, kMarch1995, 1);
    EXPECT_TRUE(Cell(view, 1, 4).Selected);  // the Wednesday column
    EXPECT_EQ(view.Numbers, (std::array<int, 6>{9, 11, 19, 22, 29, 42}));
}

TEST(BuildCalendarView, DrawCountTextIsPluralFromTheSecondDraw) {
    EXPECT_EQ(ArchiveView(PreparedShippedStore(), 1).ChartEndText, "Saturday March  4, 1995       (2 Draws)");
}

TEST(BuildCalendarView, NumbersComeFromTheEntryRowOrFromTheArchive) {
    // The test overwrites rows, so it works on a store of its own.
    DrawStore store = PreparedShippedStore();
    // A row that differs from the archive shows where the numbers are read.
    store.TwoYearTable[100] = DrawRow{1, 2, 3, 4, 5, 6};
    const DrawRow& stored = store.DrawArchive[100];
    // Were the two rows equal, the cases below could not tell the table from the archive.
    ASSERT_NE(stored, store.TwoYearTable[100]);
    const std::array<int, 6> archive{stored[0], stored[1], stored[2], stored[3], stored[4], stored[5]};
    const std::array<int, 6> row{1, 2, 3, 4, 5, 6};
    const std::array<int, 6> zeros{};
    // Row 0 is unused and never shown.
    store.TwoYearTable[0] = DrawRow{7, 8, 9, 10, 11, 12};
    // The archive is read at Cursor and the two-year table at Position: cursor -1 gives zeros
    // though position 100 is filled, and position 210 gives zeros though cursor 100 is an archived
    // draw.
    const struct {
        CalendarNumbers From;
        int Cursor;
        int Position;
        std::array<int, 6> Numbers;
    } cases[] = {
        {CalendarNumbers::FromTwoYearTable, 100, 100, row},
        {CalendarNumbers::FromArchive, 100, 100, archive},
        // The draw still to be entered, which the archive does not hold yet.
        {CalendarNumbers::FromTwoYearTable, 209, 209, zeros},
        {CalendarNumbers::FromArchive, 209, 209, zeros},
        {CalendarNumbers::FromTwoYearTable, 100, 0, zeros},
        {CalendarNumbers::FromTwoYearTable, 100, 210, zeros},
        {CalendarNumbers::FromArchive, -1, 100, zeros},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildCalendarView(c.Cursor, CalendarDraw(store, c.From, c.Cursor, c.Position)).Numbers, c.Numbers)
            << "cursor " << c.Cursor << ", position " << c.Position;
    // The date needs no stored draw: index 209, one past the last archived one, falls on the
    // Saturday after Wednesday February 26.
    EXPECT_EQ(BuildCalendarView(209, CalendarDraw(store, CalendarNumbers::FromTwoYearTable, 209, 209)).DateText,
              "Saturday March  1, 1997");
}

TEST(BuildCalendarView, ALongMonthNameGivesAnOddTitleLength) {
    // Index 165 is Saturday September 28, 1996.
    const CalendarView view = ArchiveView(PreparedShippedStore(), 165);
    EXPECT_EQ(view.DateText, "Saturday September 28, 1996");
    // September makes a title of 15 characters, 31 with the padding, against 14 and 30 for
    // February.
    EXPECT_EQ(view.MonthTitle, std::string(8, ' ') + "September  1996" + std::string(8, ' '));
    EXPECT_EQ(view.ShownDateText.size(), 51u);
}

}  // namespace
}  // namespace zt::testing
