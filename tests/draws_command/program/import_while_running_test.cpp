// The program running while zorvanta-draws imports into its saved draws: the
// import goes through, and a later save of the program, made against the
// draws it read at its start, is refused with a message instead of
// overwriting or dropping what was imported.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "draw_history/draw_store.h"
#include "draw_history/saved_draws.h"
#include "draws_command/program/running_program.h"
#include "screen_framework/command_ids.h"
#include "screen_framework/program_state.h"
#include "screens/draw_entry/draw_entry_screen.h"
#include "support/draw_lines.h"
#include "support/saved_draws_files.h"

namespace zt::testing {
namespace {

constexpr DrawRow kBeforeImport{1, 2, 3, 4, 5, 6};

class ImportWhileRunning : public RunningProgram {
protected:
    void SetUp() override {
        RunningProgram::SetUp();
        // A draw the person saved in an earlier run.
        {
            SavedDraws earlier(path_);
            DrawStore store = DrawStore::Shipped();
            ASSERT_EQ(earlier.Load(store), std::nullopt);
            ASSERT_EQ(earlier.Save(209, kBeforeImport), std::nullopt);
        }
        Restart();
    }
};

TEST_F(ImportWhileRunning, ASaveAfterTheImportIsRefusedAndNothingIsLost) {
    ASSERT_EQ(Program().Draws.TotalDraws, 210);
    std::string summary;
    const std::string imported = Line(5, {7, 8, 9, 10, 11, 12}) + Line(210, DrawFor(210)) + Line(211, DrawFor(211));
    ASSERT_EQ(Import(imported, summary), 0) << summary;
    EXPECT_NE(summary.find("3 read: 2 new, 0 changed, 0 reordered, 0 unchanged, 1 example draw replaced"),
              std::string::npos)
        << summary;
    EXPECT_NE(summary.find("running now shows these draws once it is started again"), std::string::npos);
    const std::string bytes = ReadBytes(path_);

    // The program still shows what it read at its start, and its new draw
    // would come where the import put one.
    struct Attempt {
        const char* Name;
        int Position;
        DrawRow Numbers;
    };
    for (const Attempt& attempt : {Attempt{"a new draw", kNewDrawRow, {13, 14, 15, 16, 17, 18}},
                                   Attempt{"an old draw changed", 100, {13, 14, 15, 16, 17, 19}}}) {
        SCOPED_TRACE(attempt.Name);
        messages_.clear();
        DrawEntryScreen* entry = OpenEntry(attempt.Position);
        ASSERT_NE(entry, nullptr);
        const DrawStore before = Program().Draws;
        EnterAndSave(*entry, attempt.Numbers);
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].Caption, "Saved Draws");
        EXPECT_NE(messages_[0].Text.find(path_), std::string::npos) << messages_[0].Text;
        EXPECT_NE(messages_[0].Text.find("changed outside the program"), std::string::npos) << messages_[0].Text;
        EXPECT_NE(messages_[0].Text.find("Start the program again"), std::string::npos) << messages_[0].Text;
        EXPECT_EQ(Program().ScreenId, screen::kDrawEntry);
        EXPECT_TRUE(Program().Draws.DrawArchive == before.DrawArchive);
        EXPECT_EQ(ReadBytes(path_), bytes);
        Click(*entry, command::kExitFollowOn);
        Click(Front(), command::kExit);
    }

    // The next start shows every draw: the one saved before the import and
    // the imported ones; and the program saves again.
    Restart();
    const DrawStore& store = Program().Draws;
    ASSERT_EQ(store.TotalDraws, 212);
    EXPECT_EQ(store.DrawArchive[5], (DrawRow{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(store.DrawArchive[209], kBeforeImport);
    EXPECT_EQ(store.DrawArchive[211], DrawFor(211));
    messages_.clear();
    DrawEntryScreen* entry = OpenEntry(kNewDrawRow);
    ASSERT_NE(entry, nullptr);
    EnterAndSave(*entry, {13, 14, 15, 16, 17, 18});
    EXPECT_TRUE(messages_.empty()) << messages_.front().Text;
    EXPECT_EQ(Program().Draws.TotalDraws, 213);
    EXPECT_EQ(Program().Draws.DrawArchive[212], (DrawRow{13, 14, 15, 16, 17, 18}));
}

}  // namespace
}  // namespace zt::testing
