// The draw-entry screen: what it draws, the clicks that reach the number
// grid, and the save that stores a draw for this run and the next ones.
#include "screens/draw_entry/draw_entry_screen.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "draw_history/draw_store.h"
#include "draw_history/saved_draws.h"
#include "platform/message_box.h"
#include "platform/recording_device_context.h"
#include "screen_framework/calendar_view.h"
#include "screen_framework/command_ids.h"
#include "screen_framework/drawing.h"
#include "screen_framework/program_state.h"
#include "screens/entry_date/entry_date_screen.h"
#include "shell/main_window.h"
#include "support/saved_draws_files.h"
#include "support/scoped_environment.h"
#include "support/test_support.h"

namespace zt::testing {
namespace {

namespace fs = std::filesystem;
using platform::LineCall;
using platform::Pen;
using platform::PenStyle;
using platform::RecordingDeviceContext;
using platform::Rgb;

// The number under a point and the test of the grid's area are two separate functions. A press
// counts only if the area test accepts it, because the first function also names a number for some
// points outside.
TEST(EntryGrid, EachCellOwnsItsWholeRegionAndTheAreaTestBoundsThePresses) {
    struct Case {
        int X, Y;
        int Number;
        bool InGrid;
    };
    // The expected numbers fit a column of (x - 58) / 41 and a row of (y - 140) / 39. The point
    // (140, 217) has column 2 and row 1, so its number is 7 * 2 + 1 + 1 = 16. A column from 6 up
    // or a row from 7 up gives 0. The accepted area is x 63 to 302 and y 143 to 410.
    const Case cases[] = {
        {63, 143, 1, true},
        {302, 143, 36, true},
        {63, 410, 7, true},
        {302, 410, 42, true},
        {100, 145, 8, true},
        {98, 179, 2, true},
        {99, 179, 9, true},
        {139, 218, 10, true},
        {140, 217, 16, true},
        {62, 150, 1, false},
        {303, 150, 36, false},
        {100, 142, 8, false},
        {100, 411, 14, false},
        {1000, 150, 0, false},
        {344, 150, 0, false},
        {100, 413, 0, false},
        // The division truncates toward zero: just left of and above the grid still counts as column or row 0.
        {20, 150, 1, false},
        {100, 102, 8, false},
        {17, 150, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EntryGridNumberAt(c.X, c.Y), c.Number) << c.X << ", " << c.Y;
        EXPECT_EQ(IsInEntryGrid(c.X, c.Y), c.InGrid) << c.X << ", " << c.Y;
    }
}

// ---------------------------------------------------------------------------
// The screen.

// Where a person clicks number n: the middle of its drawn frame.
int CellX(int n) { return 41 * ((n - 1) / 7) + 79; }
// Numbers run down the columns, seven to a column, so the column is (n - 1) / 7 and the row (n -
// 1) % 7. For 17 both are 2, which gives the point (161, 236).
int CellY(int n) { return 39 * ((n - 1) % 7) + 158; }

// The numbers whose selection frame, pen width 4, was drawn in the colour,
// in the order drawn.
std::vector<int> FramedNumbers(const RecordingDeviceContext& recorder, Rgb colour) {
    // Looks for four lines in a row that make up one frame. Every position is tried as a start, so
    // other lines before, between or after the frames do no harm.
    const std::vector<LineCall> lines = recorder.Lines();
    std::vector<int> numbers;
    for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
        const LineCall& top = lines[i];
        // A frame starts with its horizontal top edge in the wanted pen. The colour tells a
        // selection, drawn in red, from a removal, drawn in the grey of the background.
        if (top.Pen != Pen{PenStyle::Solid, 4, colour} || top.Y1 != top.Y2) continue;
        // The division rounds, so a frame a few pixels off would still find a cell. The full frame
        // is therefore worked out again from column and row and compared line by line, and a
        // misplaced frame is not counted.
        const int c = (top.X1 - 67) / 41;
        const int r = (top.Y1 - 146) / 39;
        const int left = 41 * c + 67, right = left + 26, upper = 39 * r + 146, lower = upper + 26;
        const LineCall expected[] = {{left, upper, right, upper, top.Pen, top.Background},
                                     {right, upper, right, lower, top.Pen, top.Background},
                                     {right, lower, left, lower, top.Pen, top.Background},
                                     {left, lower, left, upper, top.Pen, top.Background}};
        if (lines[i] == expected[0] && lines[i + 1] == expected[1] && lines[i + 2] == expected[2] &&
            lines[i + 3] == expected[3])
            numbers.push_back(7 * c + r + 1);
    }
    return numbers;
}

// The six box texts as they stand after the drawing, each checked for its colour.
std::vector<std::string> BoxTexts(const RecordingDeviceContext& recorder) {
    std::vector<std::string> texts;
    for (int i = 1; i <= 6; ++i) {
        // The boxes are 48 pixels apart, so their texts stand at x 51, 99 and so on up to 291.
        const platform::TextCall* text = recorder.TextAt(48 * i + 3, 77);
        if (text == nullptr) {
            // The placeholder keeps the list at six entries, so a missing text shows up in its own
            // place in the comparison.
            texts.push_back("(none)");
            continue;
        }
        EXPECT_EQ(text->TextColour, palette::kBlue) << "box " << i;
        EXPECT_EQ(text->Background, palette::kLightGrey) << "box " << i;
        texts.push_back(text->Text);
    }
    return texts;
}

// None stands for no message, for both at once, and for one with the wrong words or colour.
enum class Message { Valid, Invalid, None };

Message MessageOf(const RecordingDeviceContext& recorder) {
    // The two messages start at different x, 62 and 65, so the recorder can hold both. One is
    // accepted only when the other is gone, which proves that a change of state replaced the old
    // message.
    const platform::TextCall* valid = recorder.TextAt(62, 114);
    const platform::TextCall* invalid = recorder.TextAt(65, 114);
    if (valid != nullptr && invalid == nullptr && valid->Text == "    Data is VALID and CAN be Saved   " &&
        valid->TextColour == palette::kBlue)
        return Message::Valid;
    if (invalid != nullptr && valid == nullptr && invalid->Text == "Data is INVALID and CAN'T be Saved" &&
        invalid->TextColour == palette::kRed)
        return Message::Invalid;
    return Message::None;
}

// Compares the three forms in which a history is kept, the archive, the ring and the two-year
// table, along with their counters. A save that updates one and forgets another fails here.
void ExpectSameHistory(const DrawStore& actual, const DrawStore& expected) {
    EXPECT_EQ(actual.TotalDraws, expected.TotalDraws);
    EXPECT_EQ(actual.Ring.NewestSlot, expected.Ring.NewestSlot);
    EXPECT_EQ(actual.Ring.CycleCount, expected.Ring.CycleCount);
    // Compared inside EXPECT_TRUE, so that a difference prints one short line and not the whole
    // table.
    EXPECT_TRUE(actual.Ring.Slots == expected.Ring.Slots) << "ring slots differ";
    EXPECT_TRUE(actual.DrawArchive == expected.DrawArchive) << "archives differ";
    EXPECT_TRUE(actual.TwoYearTable == expected.TwoYearTable) << "two-year tables differ";
}

// The built-in history of 209 draws with its derived tables filled in, as it stands before
// anything is saved. Tests compare against it to show that nothing was stored.
DrawStore PreparedShipped() {
    DrawStore store = DrawStore::Shipped();
    store.PrepareDrawStore();
    return store;
}

struct ShownMessage {
    std::string Caption;
    std::string Text;
};

// The program with a data folder of the test's own, message boxes caught
// instead of shown, and the draw-entry screen opened from the main window.
class DrawEntryScreenTest : public ProgramTest {
protected:
    // The order matters: the path is worked out from XDG_DATA_HOME, so the variable must be set
    // before the path is asked for, and the program gets its saved draws from that path. Otherwise
    // a test would work on the saved draws of the person running it.
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_TRUE(dataHome_.isValid());
        dataHomeVariable_.emplace("XDG_DATA_HOME", dataHome_.path().toStdString());
        databasePath_ = DefaultSavedDrawsPath();
        Program().Saved = SavedDraws(databasePath_, testing::kTestBusyTimeout);
        // The observer holds a pointer to this fixture, so it must be removed before the fixture
        // is gone.
        platform::SetMessageBoxObserver([this](const std::string& caption, const std::string& text) {
            messages_.push_back({caption, text});
        });
    }
    void TearDown() override {
        // Taken off first, so that nothing shown during the rest of the cleaning up is added to
        // this test's messages.
        platform::SetMessageBoxObserver({});
        ProgramTest::TearDown();
        // The variable goes back to its old value before the default path is asked for again. The
        // other way round, the program would keep a path into the temporary folder.
        dataHomeVariable_.reset();
        Program().Saved = SavedDraws(DefaultSavedDrawsPath(), testing::kTestBusyTimeout);
    }

    // Opens "Enter New or Change Old Data", moves to the TwoYearTable row
    // with the date screen's buttons and presses "Enter/Change Data".
    DrawEntryScreen& OpenEntry(int position) {
        AnalyzerWindow& date = OpenScreen(command::OpenScreen(screen::kEntryDate));
        // Counts the position along with the clicks. Steps of eight are used while at least eight
        // remain, so the target is never passed: from 208 to 41 is 167 rows, or 20 steps of eight
        // and 7 single ones.
        for (int p = Program().EntryPosition; p != position;) {
            if (position > p) {
                Click(date, command::kOneDrawAhead);
                ++p;
            } else if (p - position >= 8) {
                Click(date, command::kEightDrawsBack);
                p -= 8;
            } else {
                Click(date, command::kOneDrawBack);
                --p;
            }
        }
        // Position 209 is the empty row of the next draw, and 208 and below are stored draws. The
        // row chosen here decides whether the entry adds a draw or changes one.
        Click(date, command::kOpenFollowOn);
        auto* entry = dynamic_cast<DrawEntryScreen*>(&Front());
        // The function returns a reference, so it has nothing to give back when the screen is
        // missing. The exception ends the test at this point as a failure.
        if (entry == nullptr) throw std::runtime_error("Enter/Change Data did not open the draw-entry screen");
        return *entry;
    }

    // A press, and what the screen drew in answer to it.
    RecordingDeviceContext PressRecorded(DrawEntryScreen& screen, int x, int y) {
        // The recorder is attached for this one press, so a result without calls means that the
        // press drew nothing.
        RecordingDeviceContext recorder;
        screen.SetDrawingRecorder(&recorder);
        PressAt(screen, x, y);
        screen.SetDrawingRecorder(nullptr);
        return recorder;
    }

    // Chooses or removes number n, depending on whether it is in the entry already, by pressing
    // the middle of its frame as a person would.
    RecordingDeviceContext Choose(DrawEntryScreen& screen, int n) { return PressRecorded(screen, CellX(n), CellY(n)); }

    // Ends the program and starts it again as the program does.
    std::optional<std::string> Restart() {
        // The window is destroyed, and its pending events are handled, before the program state is
        // set up again. The new window then starts from the history that was just loaded.
        if (MainWindow() != nullptr) MainWindow()->DestroyNow();
        Settle();
        // Holds the text of what was wrong with the saved file, or nothing when the file was
        // absent or could be used.
        std::optional<std::string> problem = StartProgram();
        main_ = ConstructMainWindow();
        main_->Create();
        Settle();
        return problem;
    }

    // Deleted with everything in it when the fixture ends, so no saved draw passes from one test
    // to the next.
    QTemporaryDir dataHome_;
    // Optional, so that the variable can be set in SetUp and put back in TearDown, at a chosen
    // point and not with the destruction of the members.
    std::optional<testing::ScopedEnvironment> dataHomeVariable_;
    std::string databasePath_;
    std::vector<ShownMessage> messages_;
};

TEST_F(DrawEntryScreenTest, OpensOverTheEntryDateScreenWithItsTitle) {
    DrawEntryScreen& entry = OpenEntry(209);
    EXPECT_EQ(Program().ScreenId, screen::kDrawEntry);
    EXPECT_EQ(entry.Title(), "Enter New Data");
    // The entry opens on top of the date screen, which stays in place as its parent. Saving or
    // leaving returns to it.
    EXPECT_NE(dynamic_cast<AnalyzerWindow*>(entry.ParentScreen()), nullptr);
    EXPECT_EQ(entry.ParentScreen()->Title(), "Enter New or Change Old Data - Select Date");
    // Before the first press the x is 1000, which lies outside the grid and gives number 0, so a
    // refresh without a press cannot choose a number.
    EXPECT_EQ(entry.ClickX(), 1000);  // no press yet
}

TEST_F(DrawEntryScreenTest, PaintsTheFixedLayoutThenTheEntry) {
    DrawEntryScreen& entry = OpenEntry(209);
    const RecordingDeviceContext recorder = PaintAll(entry);
    const std::vector<platform::TextCall> texts = recorder.Texts();
    for (const platform::TextCall& text : texts) EXPECT_EQ(text.Background, palette::kLightGrey) << text;

    const std::vector<LineCall> lines = recorder.Lines();
    // The border is four separate lines. The first and the third, top and bottom, are checked.
    ASSERT_GE(lines.size(), 4u);
    const Pen red3{PenStyle::Solid, 3, palette::kRed};
    EXPECT_EQ(lines[0], (LineCall{1, 1, 636, 1, red3, palette::kLightGrey}));
    EXPECT_EQ(lines[2], (LineCall{636, 438, 1, 438, red3, palette::kLightGrey}));

    const std::vector<platform::RectangleCall> rectangles = recorder.Rectangles();
    // One frame around the instructions and then the six number boxes. The boxes are 48 pixels
    // apart, so the last starts at x 44 + 5 * 48 = 284.
    ASSERT_EQ(rectangles.size(), 7u);
    const platform::Brush grey{palette::kLightGrey};
    EXPECT_EQ(rectangles[0], (platform::RectangleCall{355, 244, 630, 332, {PenStyle::Solid, 5, palette::kRed}, grey}));
    EXPECT_EQ(rectangles[1], (platform::RectangleCall{44, 67, 82, 103, red3, grey}));
    EXPECT_EQ(rectangles[6], (platform::RectangleCall{284, 67, 322, 103, red3, grey}));

    struct Placed {
        int X, Y;
        const char* Text;
        Rgb Colour;
    };
    // The date is that of the draw after the newest stored one: Wednesday February 26 is followed
    // by Saturday March 1.
    for (const Placed& p : {Placed{373, 260, "Use  Left Mouse Button  to  Select  or", palette::kDarkBlue},
                            Placed{373, 280, "Deselect  Numbers.    Unwanted  Old", palette::kDarkBlue},
                            Placed{373, 300, "Numbers Should be First Deselected.", palette::kDarkBlue},
                            Placed{41, 7, "Enter New Data for:", palette::kDarkBlue},
                            Placed{80, 33, "Saturday March  1, 1997", palette::kYellow}}) {
        const platform::TextCall* text = recorder.TextAt(p.X, p.Y);
        ASSERT_NE(text, nullptr) << p.Text;
        EXPECT_EQ(text->Text, p.Text);
        EXPECT_EQ(text->TextColour, p.Colour) << p.Text;
    }

    // The grid row by row: 1, 8, 15, 22, 29, 36, then 2, 9, ...; each number in its dark-blue frame.
    std::vector<std::string> gridTexts;
    for (const platform::TextCall& text : texts)
        if (text.Y >= 151 && text.Y <= 385 && text.X <= 277) {
            EXPECT_EQ(text.TextColour, palette::kDarkBlue) << text;
            gridTexts.push_back(text.Text + "@" + std::to_string(text.X) + "," + std::to_string(text.Y));
        }
    // The bounds above are those of the grid's numbers: x up to 72 + 5 * 41 = 277 and y from 151
    // to 151 + 6 * 39 = 385. The instructions start at x 373 and so stay out.
    ASSERT_EQ(gridTexts.size(), 42u);
    EXPECT_EQ(gridTexts[0], " 1@72,151");
    // The drawing goes along the rows while the numbers run down the columns, so 8 comes right
    // after 1, and 2 is the seventh text.
    EXPECT_EQ(gridTexts[1], " 8@113,151");
    EXPECT_EQ(gridTexts[5], "36@277,151");
    EXPECT_EQ(gridTexts[6], " 2@72,190");
    EXPECT_EQ(gridTexts[41], "42@277,385");
    const Pen darkBlue3{PenStyle::Solid, 3, palette::kDarkBlue};
    int gridFrames = 0;
    for (const LineCall& line : lines) gridFrames += line.Pen == darkBlue3 ? 1 : 0;
    // Four lines for every number. The width of 3 sets these fixed frames apart from the selection
    // frames, which are 4 wide.
    EXPECT_EQ(gridFrames, 42 * 4);
    EXPECT_NE(std::find(lines.begin(), lines.end(), LineCall{102, 141, 139, 141, darkBlue3, palette::kLightGrey}),
              lines.end());  // the top of 8's frame
    EXPECT_NE(std::find(lines.begin(), lines.end(), LineCall{266, 410, 266, 375, darkBlue3, palette::kLightGrey}),
              lines.end());  // the left of 42's frame

    // The entry of the new draw comes last: six empty boxes over the layout, nothing framed.
    EXPECT_EQ(BoxTexts(recorder), (std::vector<std::string>{"  0 ", "  0 ", "  0 ", "  0 ", "  0 ", "  0 "}));
    // With no number chosen there is neither a selection frame nor a complete entry, so the
    // message starts out as invalid.
    EXPECT_TRUE(FramedNumbers(recorder, palette::kRed).empty());
    EXPECT_EQ(MessageOf(recorder), Message::Invalid);
    EXPECT_EQ(texts.back().Text, "Data is INVALID and CAN'T be Saved");
    const auto firstBox = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.Y == 77; });
    const auto lastGrid = std::find_if(texts.rbegin(), texts.rend(), [](const auto& t) { return t.Text == "42"; });
    // Compares places in the order of drawing. The search for 42 runs from the back, so the
    // right-hand side turns its reverse position into an index from the front.
    EXPECT_GT(firstBox - texts.begin(), texts.rend() - lastGrid - 1);
}

TEST_F(DrawEntryScreenTest, ANewDrawFillsTheBoxesInAscendingOrder) {
    DrawEntryScreen& entry = OpenEntry(209);
    struct Step {
        int Number;
        std::vector<std::string> Boxes;
    };
    // A new number takes a slot that holds 0, and the slots are then sorted. The zeros gather at
    // the front and the numbers fill the boxes from the right: after 5, 3 and 40 the boxes are 0,
    // 0, 0, 3, 5, 40.
    const Step steps[] = {
        {5, {"  0 ", "  0 ", "  0 ", "  0 ", "  0 ", "  5 "}},  {3, {"  0 ", "  0 ", "  0 ", "  0 ", "  3 ", "  5 "}},
        {40, {"  0 ", "  0 ", "  0 ", "  3 ", "  5 ", " 40 "}}, {17, {"  0 ", "  0 ", "  3 ", "  5 ", " 17 ", " 40 "}},
        {22, {"  0 ", "  3 ", "  5 ", " 17 ", " 22 ", " 40 "}},
    };
    for (const Step& step : steps) {
        const RecordingDeviceContext recorder = Choose(entry, step.Number);
        EXPECT_EQ(BoxTexts(recorder), step.Boxes) << "after " << step.Number;
        // Five numbers are not enough. The message must stay invalid until the sixth is in.
        EXPECT_EQ(MessageOf(recorder), Message::Invalid) << "after " << step.Number;
    }
    const RecordingDeviceContext recorder = Choose(entry, 9);
    EXPECT_EQ(BoxTexts(recorder), (std::vector<std::string>{"  3 ", "  5 ", "  9 ", " 17 ", " 22 ", " 40 "}));
    EXPECT_EQ(FramedNumbers(recorder, palette::kRed), (std::vector<int>{3, 5, 9, 17, 22, 40}));
    // Nothing was removed, so no frame may be wiped with the background colour.
    EXPECT_TRUE(FramedNumbers(recorder, palette::kLightGrey).empty());
    EXPECT_EQ(MessageOf(recorder), Message::Valid);
    EXPECT_EQ(Program().EntrySlots.Slots, (DrawRow{3, 5, 9, 17, 22, 40}));
    // The red frame of 17 sits inside its cell: column 2, row 2.
    const std::vector<LineCall> lines = recorder.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        LineCall{149, 224, 175, 224, {PenStyle::Solid, 4, palette::kRed}, palette::kLightGrey}),
              lines.end());
}

TEST_F(DrawEntryScreenTest, ChangingTheNewestDrawDeselectsAndSelects) {
    DrawEntryScreen& entry = OpenEntry(208);
    const RecordingDeviceContext painted = PaintAll(entry);
    // An existing draw comes up with its six numbers already chosen, so it counts as valid before
    // any click.
    EXPECT_EQ(BoxTexts(painted), (std::vector<std::string>{"  4 ", " 10 ", " 16 ", " 18 ", " 26 ", " 29 "}));
    EXPECT_EQ(FramedNumbers(painted, palette::kRed), (std::vector<int>{4, 10, 16, 18, 26, 29}));
    EXPECT_EQ(MessageOf(painted), Message::Valid);
    EXPECT_NE(painted.FindText("Wednesday February 26, 1997"), nullptr);

    const RecordingDeviceContext off = Choose(entry, 10);
    // The removed 10 leaves a 0, which the sorting moves to the front, so the 4 shifts from the
    // first box to the second.
    EXPECT_EQ(BoxTexts(off), (std::vector<std::string>{"  0 ", "  4 ", " 16 ", " 18 ", " 26 ", " 29 "}));
    EXPECT_EQ(FramedNumbers(off, palette::kLightGrey), (std::vector<int>{10}));
    EXPECT_EQ(FramedNumbers(off, palette::kRed), (std::vector<int>{4, 16, 18, 26, 29}));
    EXPECT_EQ(MessageOf(off), Message::Invalid);
    // The grey frame goes first, so the red frames drawn after it stand.
    ASSERT_FALSE(off.Calls().empty());
    const auto* first = std::get_if<LineCall>(&off.Calls().front());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Pen, (Pen{PenStyle::Solid, 4, palette::kLightGrey}));
    // The frame of 10, in column 1 and row 2: x 41 + 67 = 108 and y 2 * 39 + 146 = 224.
    EXPECT_EQ(first->X1, 108);
    EXPECT_EQ(first->Y1, 224);

    // The 11 takes the slot that 10 left free. This pair of clicks is how a draw is corrected, and
    // later tests use it again.
    const RecordingDeviceContext on = Choose(entry, 11);
    EXPECT_EQ(BoxTexts(on), (std::vector<std::string>{"  4 ", " 11 ", " 16 ", " 18 ", " 26 ", " 29 "}));
    EXPECT_EQ(FramedNumbers(on, palette::kRed), (std::vector<int>{4, 11, 16, 18, 26, 29}));
    EXPECT_TRUE(FramedNumbers(on, palette::kLightGrey).empty());
    EXPECT_EQ(MessageOf(on), Message::Valid);
}

TEST_F(DrawEntryScreenTest, ASeventhNumberChangesNothingAndAChosenOneFreesItsSlot) {
    DrawEntryScreen& entry = OpenEntry(208);
    // All six slots are taken, so the new number finds no 0 to replace. The press still redraws
    // the entry, with the same numbers and the same message.
    const RecordingDeviceContext seventh = Choose(entry, 1);
    EXPECT_EQ(Program().EntrySlots.Slots, (DrawRow{4, 10, 16, 18, 26, 29}));
    EXPECT_EQ(BoxTexts(seventh), (std::vector<std::string>{"  4 ", " 10 ", " 16 ", " 18 ", " 26 ", " 29 "}));
    EXPECT_TRUE(FramedNumbers(seventh, palette::kLightGrey).empty());
    EXPECT_EQ(MessageOf(seventh), Message::Valid);

    // When the entry is full, a press on a chosen number still works: it removes 29 and makes room
    // for another.
    const RecordingDeviceContext freed = Choose(entry, 29);
    EXPECT_EQ(Program().EntrySlots.Slots, (DrawRow{0, 4, 10, 16, 18, 26}));
    EXPECT_EQ(FramedNumbers(freed, palette::kLightGrey), (std::vector<int>{29}));
    EXPECT_EQ(MessageOf(freed), Message::Invalid);
}

TEST_F(DrawEntryScreenTest, AStoredRowOutOfOrderIsShownAsStoredUntilAClickInTheGrid) {
    // This stored row has 15 before 14, which makes it possible to see when the sorting takes
    // place.
    DrawEntryScreen& entry = OpenEntry(41);
    const RecordingDeviceContext painted = PaintAll(entry);
    EXPECT_NE(painted.FindText("Saturday July 22, 1995"), nullptr);
    EXPECT_EQ(BoxTexts(painted), (std::vector<std::string>{" 11 ", " 15 ", " 14 ", " 36 ", " 39 ", " 40 "}));

    // Presses outside the grid do not sort.
    EXPECT_TRUE(PressRecorded(entry, 30, 150).Calls().empty());
    EXPECT_TRUE(PressRecorded(entry, 62, 150).Calls().empty());
    // Opening, painting and presses beside the grid leave the stored order alone.
    EXPECT_EQ(Program().EntrySlots.Slots, (DrawRow{11, 15, 14, 36, 39, 40}));
    EXPECT_EQ(BoxTexts(PaintAll(entry)), (std::vector<std::string>{" 11 ", " 15 ", " 14 ", " 36 ", " 39 ", " 40 "}));

    // A refused seventh number is still a click in the grid.
    const RecordingDeviceContext clicked = Choose(entry, 1);
    // The 1 was refused, but the press sorted the slots, so 14 now stands before 15.
    EXPECT_EQ(BoxTexts(clicked), (std::vector<std::string>{" 11 ", " 14 ", " 15 ", " 36 ", " 39 ", " 40 "}));
    EXPECT_EQ(Program().EntrySlots.Slots, (DrawRow{11, 14, 15, 36, 39, 40}));
}

TEST_F(DrawEntryScreenTest, OnlyPressesInsideTheGridAreaToggle) {
    DrawEntryScreen& entry = OpenEntry(209);
    struct Press {
        int X, Y;
        int Toggles;  // 0: no number
    };
    // Points on both sides of the four edges of the area. The entry is empty before every press,
    // so the one number that appears must come from that press.
    const Press presses[] = {{62, 150, 0},  {63, 150, 1},   {302, 150, 36}, {303, 150, 0}, {100, 142, 0},
                             {100, 143, 8}, {100, 410, 14}, {100, 411, 0},  {100, 145, 8}, {302, 410, 42}};
    for (const Press& p : presses) {
        SCOPED_TRACE(std::to_string(p.X) + ", " + std::to_string(p.Y));
        const RecordingDeviceContext recorder = PressRecorded(entry, p.X, p.Y);
        // The position is kept for refused presses too, so the position alone does not show that a
        // number was touched.
        EXPECT_EQ(entry.ClickX(), p.X);
        EXPECT_EQ(entry.ClickY(), p.Y);
        if (p.Toggles == 0) {
            EXPECT_TRUE(recorder.Calls().empty());
            EXPECT_EQ(Program().EntrySlots.Slots, (DrawRow{0, 0, 0, 0, 0, 0}));
            continue;
        }
        // The single number lands in the last slot, since the five zeros sort before it.
        EXPECT_EQ(Program().EntrySlots.Slots, (DrawRow{0, 0, 0, 0, 0, static_cast<std::uint8_t>(p.Toggles)}));
        EXPECT_EQ(FramedNumbers(recorder, palette::kRed), (std::vector<int>{p.Toggles}));
        // The same press again takes the number off.
        const RecordingDeviceContext again = PressRecorded(entry, p.X, p.Y);
        EXPECT_EQ(Program().EntrySlots.Slots, (DrawRow{0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(FramedNumbers(again, palette::kLightGrey), (std::vector<int>{p.Toggles}));
    }
}

TEST_F(DrawEntryScreenTest, ARepaintRedrawsTheSlotsWithoutChangingThem) {
    DrawEntryScreen& entry = OpenEntry(209);
    Choose(entry, 5);
    Choose(entry, 3);
    const RecordingDeviceContext painted = PaintAll(entry);
    // The paint reads the slots and writes nothing back, so the two numbers are still there and
    // neither was toggled again.
    EXPECT_EQ(Program().EntrySlots.Slots, (DrawRow{0, 0, 0, 0, 3, 5}));
    EXPECT_EQ(BoxTexts(painted), (std::vector<std::string>{"  0 ", "  0 ", "  0 ", "  0 ", "  3 ", "  5 "}));
    EXPECT_EQ(FramedNumbers(painted, palette::kRed), (std::vector<int>{3, 5}));
    EXPECT_EQ(MessageOf(painted), Message::Invalid);
    // A press is applied once: a later refresh without one toggles nothing.
    SendInternalCommand(command::CM_ENTRY_CLICK);
    EXPECT_EQ(Program().EntrySlots.Slots, (DrawRow{0, 0, 0, 0, 3, 5}));
    // The refresh belongs to the draw-entry screen alone.
    EXPECT_FALSE(main_->HandleCommand(command::CM_ENTRY_CLICK, CommandSource::Menu));
}

TEST_F(DrawEntryScreenTest, ExitWithoutSavingStoresNothing) {
    DrawEntryScreen& entry = OpenEntry(208);
    // Changes the entry first, so that leaving really has something to throw away.
    Choose(entry, 10);
    Choose(entry, 11);
    Click(entry, command::kExitFollowOn);
    EXPECT_EQ(Program().ScreenId, screen::kEntryDate);
    ExpectSameHistory(Program().Draws, PreparedShipped());
    // The numbers chosen on the screen live in the entry slots alone. Without a save, not even the
    // file is created.
    EXPECT_FALSE(fs::exists(databasePath_));
}

// ---------------------------------------------------------------------------
// Saving.

TEST_F(DrawEntryScreenTest, AnIncompleteEntryIsNotSaved) {
    DrawEntryScreen& entry = OpenEntry(209);
    // Five numbers, one short of a draw. The first slot still holds 0.
    for (int n : {5, 3, 40, 17, 22}) Choose(entry, n);
    Click(entry, command::kSaveDraw);
    // The press on Save has no effect: the same screen stays in front with its entry, and no
    // message box opens. The invalid message on the screen is the answer.
    EXPECT_EQ(&Front(), &entry);
    EXPECT_EQ(Program().ScreenId, screen::kDrawEntry);
    EXPECT_EQ(Program().EntrySlots.Slots, (DrawRow{0, 3, 5, 17, 22, 40}));
    EXPECT_EQ(MessageOf(PaintAll(entry)), Message::Invalid);
    ExpectSameHistory(Program().Draws, PreparedShipped());
    EXPECT_TRUE(messages_.empty());
    EXPECT_FALSE(fs::exists(databasePath_));
}

TEST_F(DrawEntryScreenTest, ASavedNewDrawIsTheNewestAndTheDateScreenShowsIt) {
    DrawEntryScreen& entry = OpenEntry(209);
    // Chosen out of order on purpose. The stored row must come out ascending.
    for (int n : {5, 3, 40, 17, 22, 9}) Choose(entry, n);
    Click(entry, command::kSaveDraw);
    EXPECT_TRUE(messages_.empty());

    const DrawRow saved{3, 5, 9, 17, 22, 40};
    const DrawStore& store = Program().Draws;
    EXPECT_EQ(store.TotalDraws, 210);
    ASSERT_EQ(store.DrawArchive.size(), 210u);
    // The archive counts from 0, so the 210th draw has index 209.
    EXPECT_EQ(store.DrawArchive[209], saved);
    EXPECT_EQ(store.TwoYearTable[208], saved);
    // Row 208 of the two-year table is the newest draw. A new one moves the others down by one, so
    // the former newest is now in row 207 and row 2 has become row 1.
    EXPECT_EQ(store.TwoYearTable[207], (DrawRow{4, 10, 16, 18, 26, 29}));
    EXPECT_EQ(store.TwoYearTable[1], PreparedShipped().TwoYearTable[2]);
    // Row 209 must stay empty, because it stands for the next draw that has not been entered.
    EXPECT_EQ(store.TwoYearTable[209], (DrawRow{0, 0, 0, 0, 0, 0}));
    // The slot is the archive index modulo 208, plus 1. Index 209 gives slot 2.
    EXPECT_EQ(store.Ring.NewestSlot, 2);
    EXPECT_EQ(store.Ring.Slots[2], saved);

    // Back on the entry date screen, which now stands on the saved draw as the
    // newest of the grown history, not on an empty next draw.
    EXPECT_EQ(Program().ScreenId, screen::kEntryDate);
    AnalyzerWindow& date = Front();
    EXPECT_EQ(date.Title(), "Enter New or Change Old Data - Select Date");
    EXPECT_EQ(Program().EntryAnchor, 210);
    EXPECT_EQ(Program().EntryPosition, 208);
    EXPECT_EQ(Program().DrawCursor, 209);
    // Ties the position in the table to the archive index: 210 - 209 + 208 = 209, the draw just
    // saved.
    EXPECT_EQ(Program().DrawCursor, Program().EntryAnchor - 209 + Program().EntryPosition);
    const RecordingDeviceContext shown = PaintAll(date);
    EXPECT_NE(shown.FindTextContaining("Saturday March  1, 1997"), nullptr);
    std::vector<std::string> boxes;
    // The date screen has its own six boxes, 48 pixels apart like those of the entry but starting
    // at x 342.
    for (int c = 1; c <= 6; ++c) {
        const platform::TextCall* text = shown.TextAt(48 * c + 294, 168);
        boxes.push_back(text != nullptr ? text->Text : "(none)");
    }
    EXPECT_EQ(boxes, (std::vector<std::string>{"  3 ", "  5 ", "  9 ", " 17 ", " 22 ", " 40 "}));

    // The next draw is one ahead again, empty.
    Click(date, command::kOneDrawAhead);
    EXPECT_EQ(Program().EntryPosition, 209);
    // The same relation one row on: 210 - 209 + 209 = 210, the index that the next draw will get.
    EXPECT_EQ(Program().DrawCursor, 210);

    // And the draw is there after a restart.
    EXPECT_EQ(Restart(), std::nullopt);
    // The built-in history holds 209 draws, so the 210th can only have come from the file.
    EXPECT_EQ(Program().Draws.TotalDraws, 210);
    EXPECT_EQ(Program().Draws.TwoYearTable[208], saved);
}

TEST_F(DrawEntryScreenTest, TwoNewDrawsInARow) {
    DrawEntryScreen& first = OpenEntry(209);
    for (int n : {5, 3, 40, 17, 22, 9}) Choose(first, n);
    Click(first, command::kSaveDraw);
    ASSERT_EQ(Program().ScreenId, screen::kEntryDate);
    AnalyzerWindow& date = Front();
    // The date screen stands on the draw just saved, so one step ahead is needed to reach the
    // empty next row.
    Click(date, command::kOneDrawAhead);
    Click(date, command::kOpenFollowOn);
    auto* second = dynamic_cast<DrawEntryScreen*>(&Front());
    ASSERT_NE(second, nullptr);
    // The slots must be cleared on opening, or the numbers of the first draw would fill the second
    // entry.
    EXPECT_EQ(Program().EntrySlots.Slots, (DrawRow{0, 0, 0, 0, 0, 0}));
    for (int n : {42, 1, 2, 41, 20, 21}) Choose(*second, n);
    Click(*second, command::kSaveDraw);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(Program().ScreenId, screen::kEntryDate);
    EXPECT_EQ(Program().Draws.TotalDraws, 211);
    // The first new draw has moved down from row 208 to make room for the second.
    EXPECT_EQ(Program().Draws.TwoYearTable[207], (DrawRow{3, 5, 9, 17, 22, 40}));
    EXPECT_EQ(Program().Draws.TwoYearTable[208], (DrawRow{1, 2, 20, 21, 41, 42}));
    EXPECT_EQ(Program().EntryAnchor, 211);
    // The anchor has grown with the total: 211 - 209 + 208 = 210.
    EXPECT_EQ(Program().DrawCursor, 210);

    // A copy, because the restart replaces the program's history. The two saved draws must then
    // rebuild the archive, the ring and the table just as the two saves left them.
    const DrawStore before = Program().Draws;
    EXPECT_EQ(Restart(), std::nullopt);
    ExpectSameHistory(Program().Draws, before);
}

TEST_F(DrawEntryScreenTest, AChangedOldDrawIsSeenAtOnceAndAfterARestart) {
    DrawEntryScreen& entry = OpenEntry(208);
    Choose(entry, 10);
    Choose(entry, 11);
    Click(entry, command::kSaveDraw);
    EXPECT_TRUE(messages_.empty());
    const DrawRow changed{4, 11, 16, 18, 26, 29};
    const DrawStore& store = Program().Draws;
    // A change replaces a row in place, so neither the total nor the archive grows.
    EXPECT_EQ(store.TotalDraws, 209);
    EXPECT_EQ(store.DrawArchive.size(), 209u);
    EXPECT_EQ(store.DrawArchive[208], changed);
    EXPECT_EQ(store.TwoYearTable[208], changed);
    EXPECT_EQ(store.Ring.Slots[1], changed);  // ((1 + 208 - 1) mod 208) + 1
    EXPECT_EQ(Program().ScreenId, screen::kEntryDate);
    EXPECT_EQ(Program().EntryPosition, 208);
    // 209 - 209 + 208 = 208, the archive index of the changed draw. The date screen stays on it
    // after the save.
    EXPECT_EQ(Program().DrawCursor, 208);

    const DrawStore before = Program().Draws;
    EXPECT_EQ(Restart(), std::nullopt);
    ExpectSameHistory(Program().Draws, before);
}

TEST_F(DrawEntryScreenTest, ADrawStoredOutOfOrderIsSavedAscending) {
    DrawEntryScreen& entry = OpenEntry(41);
    // Saved without a click in the grid, so the save itself has to sort the slots.
    Click(entry, command::kSaveDraw);
    EXPECT_EQ(Program().Draws.DrawArchive[41], (DrawRow{11, 14, 15, 36, 39, 40}));
    EXPECT_EQ(Program().Draws.TwoYearTable[41], (DrawRow{11, 14, 15, 36, 39, 40}));
    // Archive index 41 belongs to ring slot 41 + 1 = 42.
    EXPECT_EQ(Program().Draws.Ring.Slots[42], (DrawRow{11, 14, 15, 36, 39, 40}));
    EXPECT_EQ(Program().ScreenId, screen::kEntryDate);
}

TEST_F(DrawEntryScreenTest, ANewDrawAfterSlot208WrapsTheRing) {
    // 207 draws saved earlier fill the ring up to slot 208.
    DrawStore& store = Program().Draws;
    for (int index = 209; index < 416; ++index) {
        // Gives a first number from 1 to 37, so the six numbers in a row end at 42 at the latest
        // and are ascending and distinct.
        const auto first = static_cast<std::uint8_t>(index % 37 + 1);
        const DrawRow row{first,
                          static_cast<std::uint8_t>(first + 1),
                          static_cast<std::uint8_t>(first + 2),
                          static_cast<std::uint8_t>(first + 3),
                          static_cast<std::uint8_t>(first + 4),
                          static_cast<std::uint8_t>(first + 5)};
        // Written to the file and to the history in memory. With one of the two left out, the
        // comparison after the restart would fail.
        ASSERT_EQ(Program().Saved.Save(index, row), std::nullopt);
        ASSERT_TRUE(store.StoreDraw(kNewDrawRow, row));
    }
    // The last of these draws has index 415, and 415 % 208 + 1 = 208, the last slot. The next one
    // has to start again at slot 1.
    ASSERT_EQ(store.Ring.NewestSlot, 208);
    DrawEntryScreen& entry = OpenEntry(209);
    // 416 - 209 + 209 = 416, the index of the draw about to be entered.
    EXPECT_EQ(Program().DrawCursor, 416);
    for (int n : {5, 3, 40, 17, 22, 9}) Choose(entry, n);
    Click(entry, command::kSaveDraw);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(store.Ring.NewestSlot, 1);
    // Starting again at slot 1 counts as one more cycle, and the new draw takes the place of the
    // oldest one in the ring.
    EXPECT_EQ(store.Ring.CycleCount, 2);
    EXPECT_EQ(store.TotalDraws, 417);
    EXPECT_EQ(store.Ring.Slots[1], (DrawRow{3, 5, 9, 17, 22, 40}));
    EXPECT_EQ(Program().EntryAnchor, 417);

    const DrawStore before = store;
    EXPECT_EQ(Restart(), std::nullopt);
    ExpectSameHistory(Program().Draws, before);
}

// A save that cannot be stored says so, and nothing changes: not the draw
// store, not the file, not the entry on the screen.
TEST_F(DrawEntryScreenTest, AFailedSaveLeavesEverythingAsItWas) {
    // Cause brings about the failure before the entry opens, and Reason is the part of the message
    // that must name it.
    struct Failure {
        const char* Name;
        std::function<void(const std::string& databasePath)> Cause;
        const char* Reason;
    };
    // The second connection that holds the lock. It is set in the locked case alone, and the end
    // of the loop uses it to tell that case from the others.
    sqlite3* holder = nullptr;
    const Failure failures[] = {
        {"the data folder is a file",
         [](const std::string& path) { WriteBytes(fs::path(path).parent_path().string(), "not a folder"); },
         "is a file, not a folder"},
        {"the file is locked",
         [&holder](const std::string& path) {
             // Saves a row first, so that there is a file to lock.
             ASSERT_EQ(Program().Saved.Save(100, DrawRow{1, 2, 3, 4, 5, 6}), std::nullopt);
             ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
             // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, so
             // the program's save finds the file in use.
             ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
         },
         "in use"},
        {"the file was deleted while the program ran",
         [](const std::string& path) {
             // The file must have been in use by this run before it disappears. A file that was
             // never there is the normal first start and no failure.
             ASSERT_EQ(Program().Saved.Save(100, DrawRow{1, 2, 3, 4, 5, 6}), std::nullopt);
             fs::remove(path);
         },
         "moved or deleted while the program ran"},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.Name);
        // Clears what the last case left behind, which may be a plain file in the place of the
        // folder.
        fs::remove_all(fs::path(databasePath_).parent_path());
        // A new object, so that nothing the last one knew about its file carries over into this
        // case.
        Program().Saved = SavedDraws(databasePath_, testing::kTestBusyTimeout);
        failure.Cause(databasePath_);
        messages_.clear();

        DrawEntryScreen& entry = OpenEntry(208);
        Choose(entry, 10);
        Choose(entry, 11);
        // Taken just before the press on Save, so any difference found afterwards comes from the
        // failed save.
        const DrawStore before = Program().Draws;
        Click(entry, command::kSaveDraw);

        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].Caption, "Saved Draws");
        // The message has to name the file as well as the reason, so that the person can find it.
        EXPECT_NE(messages_[0].Text.find(databasePath_), std::string::npos) << messages_[0].Text;
        EXPECT_NE(messages_[0].Text.find(failure.Reason), std::string::npos) << messages_[0].Text;
        ExpectSameHistory(Program().Draws, before);
        EXPECT_EQ(&Front(), &entry);
        EXPECT_EQ(Program().ScreenId, screen::kDrawEntry);
        // The chosen numbers survive the failure, so the person can try again without entering
        // them anew.
        EXPECT_EQ(Program().EntrySlots.Slots, (DrawRow{4, 11, 16, 18, 26, 29}));
        EXPECT_EQ(BoxTexts(PaintAll(entry)),
                  (std::vector<std::string>{"  4 ", " 11 ", " 16 ", " 18 ", " 26 ", " 29 "}));

        if (holder != nullptr) {
            // Once the lock is gone the same entry is saved.
            sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(holder);
            holder = nullptr;
            // The same press now succeeds with the numbers left from the first try. The message
            // count below stays at 1, so the second try reported nothing.
            Click(entry, command::kSaveDraw);
            EXPECT_EQ(Program().ScreenId, screen::kEntryDate);
            EXPECT_EQ(Program().Draws.DrawArchive[208], (DrawRow{4, 11, 16, 18, 26, 29}));
            EXPECT_EQ(messages_.size(), 1u);
        } else {
            // Leaves without saving. Both branches end on the date screen, which the next line
            // closes to get back to the main window.
            Click(entry, command::kExitFollowOn);
        }
        Click(Front(), command::kExit);
        // The locked case did store its change in the end, so the next case needs the built-in
        // history again.
        Program().Draws = PreparedShipped();
    }
}

// Files the start-up must not use: the program starts with the built-in
// history, says once which file and why, and leaves the file as it is for the
// whole run, also when the person saves.
TEST_F(DrawEntryScreenTest, AnUnusableFileIsLeftAloneForTheWholeRun) {
    struct Unusable {
        const char* Name;
        std::function<void(const std::string& path)> Make;
        const char* Reason;
    };
    const Unusable files[] = {
        {"garbage", [](const std::string& path) { WriteBytes(path, std::string(3000, '\x7f')); }, "not a database"},
        {"another program's",
         [](const std::string& path) {
             // The table has the layout that the program uses, so the application id is what gives
             // the file away.
             Sql(path,
                 "PRAGMA application_id = 42; PRAGMA user_version = 1;"
                 "CREATE TABLE draw (archive_index INTEGER PRIMARY KEY, n1, n2, n3, n4, n5, n6);");
         },
         "belongs to another program"},
        {"an invalid draw",
         [](const std::string& path) {
             // Here the id is accepted and the check gets as far as the rows. Row 209 is a proper
             // draw, but row 210 holds 7 twice.
             Sql(path,
                 "PRAGMA application_id = 1515475780; PRAGMA user_version = 1;"
                 "CREATE TABLE draw (archive_index INTEGER PRIMARY KEY, n1, n2, n3, n4, n5, n6);"
                 "INSERT INTO draw VALUES (209, 1, 2, 3, 4, 5, 6);"
                 "INSERT INTO draw VALUES (210, 7, 7, 8, 9, 10, 11);");
         },
         "archive index 210"},
    };
    for (const Unusable& file : files) {
        SCOPED_TRACE(file.Name);
        fs::remove_all(fs::path(databasePath_).parent_path());
        file.Make(databasePath_);
        // The contents before the program sees the file, for the comparison after the refused
        // save.
        const std::string bytes = ReadBytes(databasePath_);

        const std::optional<std::string> problem = Restart();
        ASSERT_TRUE(problem.has_value());
        EXPECT_NE(problem->find(databasePath_), std::string::npos) << *problem;
        EXPECT_NE(problem->find(file.Reason), std::string::npos) << *problem;
        // One bad row rules out the whole file: in the last case the good draw 209 is not taken
        // over either.
        ExpectSameHistory(Program().Draws, PreparedShipped());

        messages_.clear();
        DrawEntryScreen& entry = OpenEntry(209);
        // Six different numbers, a complete entry, so the refusal below can only be due to the
        // file.
        for (int n : {1, 2, 3, 4, 5, 6}) Choose(entry, n);
        Click(entry, command::kSaveDraw);
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_NE(messages_[0].Text.find(databasePath_), std::string::npos) << messages_[0].Text;
        // The save points back to the problem found at the start and does not try the file again.
        EXPECT_NE(messages_[0].Text.find("when the program started"), std::string::npos) << messages_[0].Text;
        EXPECT_EQ(Program().ScreenId, screen::kDrawEntry);
        ExpectSameHistory(Program().Draws, PreparedShipped());
        // Compared byte for byte, since even a repair or a new header would change a file that may
        // belong to someone else.
        EXPECT_EQ(ReadBytes(databasePath_), bytes);
        Click(entry, command::kExitFollowOn);
        Click(Front(), command::kExit);
    }
}

// The real program, started on a damaged file: it keeps running (the message
// waits for the person) and leaves the file as it was.
TEST(SavedDrawsAtStartUp, TheProgramStartsOnADamagedFileAndLeavesItAlone) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    // Must be the path that the program works out from the XDG_DATA_HOME set below. Otherwise it
    // would start without a saved file and the test would prove nothing.
    const std::string path = runtime.path().toStdString() + "/data/zorvanta-analyzer/saved-draws.db";
    const std::string bytes = std::string(4096, '\x01') + "damaged";
    WriteBytes(path, bytes);

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform of Qt needs no display, so the test also runs on a machine without
    // one.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("XDG_DATA_HOME", runtime.path() + "/data");
    program.setProcessEnvironment(env);
    program.start(ZT_PROGRAM_PATH, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    // False means that the time ran out with the program still running. A crash or an early exit
    // within 1.5 seconds would return true.
    EXPECT_FALSE(program.waitForFinished(1500));
    EXPECT_EQ(program.state(), QProcess::Running);
    // Nobody answers the message, so the program is ended by force. The wait after it makes sure
    // that the process is gone before the file is read.
    program.kill();
    program.waitForFinished(10000);
    EXPECT_EQ(ReadBytes(path), bytes);
    // The damaged file is still the only entry in its folder, so the program put no copy, journal
    // or new database beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(path).parent_path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace zt::testing
