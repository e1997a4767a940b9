// The program running while zorvanta-draws imports into its saved draws: the
// import goes through, and a later save of the program, made against the
// draws it read at its start, is refused with a message instead of
// overwriting or dropping what was imported.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "draw_history/draw_store.h"
#include "draw_history/saved_draws.h"
#include "entry/draw_entry_screen.h"
#include "platform/message_box.h"
#include "shell/command_ids.h"
#include "shell/main_window.h"
#include "shell/program_state.h"
#include "support/draw_lines.h"
#include "support/saved_draws_files.h"
#include "support/test_support.h"

namespace zt::testing {
namespace {

constexpr DrawRow kBeforeImport{1, 2, 3, 4, 5, 6};

struct ShownMessage {
    std::string caption;
    std::string text;
};

class ImportWhileRunning : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        path_ = DefaultSavedDrawsPath();
        // A draw the person saved in an earlier run.
        {
            SavedDraws earlier(path_);
            DrawStore store = DrawStore::Shipped();
            ASSERT_EQ(earlier.Load(store), std::nullopt);
            ASSERT_EQ(earlier.Save(209, kBeforeImport), std::nullopt);
        }
        Restart();
        platform::SetMessageBoxObserver([this](const std::string& caption, const std::string& text) {
            messages_.push_back({caption, text});
        });
    }
    void TearDown() override {
        platform::SetMessageBoxObserver({});
        ProgramTest::TearDown();
    }

    // Ends the program and starts it again as the program does: the saved
    // draws are read, and the file stays open.
    void Restart() {
        if (MainWindow() != nullptr) MainWindow()->DestroyNow();
        Settle();
        ASSERT_EQ(StartProgram(), std::nullopt);
        main_ = ConstructMainWindow();
        main_->Create();
        Settle();
    }

    // zorvanta-draws in a process of its own, on the same data folder.
    int Import(const std::string& text, std::string& out) {
        const QString file = QString::fromStdString(DataHome() + "/results.csv");
        WriteBytes(file.toStdString(), text);
        QProcess command;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", QString::fromStdString(DataHome()));
        command.setProcessEnvironment(environment);
        command.start(ZT_DRAWS_COMMAND_PATH, {"import", file});
        if (!command.waitForFinished(30000)) return -1;
        out = command.readAllStandardOutput().toStdString();
        return command.exitCode();
    }

    // The draw-entry screen for the TwoYearTable row, opened as a person does.
    DrawEntryScreen* OpenEntry(int position) {
        AnalyzerWindow& date = OpenScreen(command::OpenScreen(screen::kEntryDate));
        while (Program().EntryPosition < position) Click(date, command::kOneDrawAhead);
        while (Program().EntryPosition > position) Click(date, command::kOneDrawBack);
        Click(date, command::kOpenFollowOn);
        return dynamic_cast<DrawEntryScreen*>(&Front());
    }

    // Chooses six numbers on the screen and presses "Save New Data and Exit".
    void EnterAndSave(DrawEntryScreen& entry, const DrawRow& numbers) {
        for (int slot = 0; slot < 6; ++slot)
            if (Program().EntrySlots.Slots[static_cast<std::size_t>(slot)] != 0)
                PressAt(entry, 41 * ((Program().EntrySlots.Slots[static_cast<std::size_t>(slot)] - 1) / 7) + 79,
                        39 * ((Program().EntrySlots.Slots[static_cast<std::size_t>(slot)] - 1) % 7) + 158);
        while (Program().EntrySlots.Slots != DrawRow{0, 0, 0, 0, 0, 0}) {
            const int n = *std::max_element(Program().EntrySlots.Slots.begin(), Program().EntrySlots.Slots.end());
            PressAt(entry, 41 * ((n - 1) / 7) + 79, 39 * ((n - 1) % 7) + 158);
        }
        for (const int n : numbers) PressAt(entry, 41 * ((n - 1) / 7) + 79, 39 * ((n - 1) % 7) + 158);
        Click(entry, command::kSaveDraw);
    }

    std::string path_;
    std::vector<ShownMessage> messages_;
};

TEST_F(ImportWhileRunning, ASaveAfterTheImportIsRefusedAndNothingIsLost) {
    ASSERT_EQ(ProgramDrawStore().TotalDraws, 210);
    std::string summary;
    const std::string imported = Line(5, {7, 8, 9, 10, 11, 12}) + Line(210, DrawFor(210)) + Line(211, DrawFor(211));
    ASSERT_EQ(Import(imported, summary), 0) << summary;
    EXPECT_NE(summary.find("3 read: 2 new, 1 changed, 0 unchanged"), std::string::npos) << summary;
    EXPECT_NE(summary.find("running now shows these draws once it is started again"), std::string::npos);
    const std::string bytes = ReadBytes(path_);

    // The program still shows what it read at its start, and its new draw
    // would come where the import put one.
    struct Attempt {
        const char* name;
        int position;
        DrawRow numbers;
    };
    for (const Attempt& attempt : {Attempt{"a new draw", kNewDrawRow, {13, 14, 15, 16, 17, 18}},
                                   Attempt{"an old draw changed", 100, {13, 14, 15, 16, 17, 19}}}) {
        SCOPED_TRACE(attempt.name);
        messages_.clear();
        DrawEntryScreen* entry = OpenEntry(attempt.position);
        ASSERT_NE(entry, nullptr);
        const DrawStore before = ProgramDrawStore();
        EnterAndSave(*entry, attempt.numbers);
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].caption, "Saved Draws");
        EXPECT_NE(messages_[0].text.find(path_), std::string::npos) << messages_[0].text;
        EXPECT_NE(messages_[0].text.find("changed outside the program"), std::string::npos) << messages_[0].text;
        EXPECT_NE(messages_[0].text.find("Start the program again"), std::string::npos) << messages_[0].text;
        EXPECT_EQ(Program().ScreenId, screen::kDrawEntry);
        EXPECT_TRUE(ProgramDrawStore().DrawArchive == before.DrawArchive);
        EXPECT_EQ(ReadBytes(path_), bytes);
        Click(*entry, command::kExitFollowOn);
        Click(Front(), command::kExit);
    }

    // The next start shows every draw: the one saved before the import and
    // the imported ones; and the program saves again.
    Restart();
    const DrawStore& store = ProgramDrawStore();
    ASSERT_EQ(store.TotalDraws, 212);
    EXPECT_EQ(store.DrawArchive[5], (DrawRow{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(store.DrawArchive[209], kBeforeImport);
    EXPECT_EQ(store.DrawArchive[211], DrawFor(211));
    messages_.clear();
    DrawEntryScreen* entry = OpenEntry(kNewDrawRow);
    ASSERT_NE(entry, nullptr);
    EnterAndSave(*entry, {13, 14, 15, 16, 17, 18});
    EXPECT_TRUE(messages_.empty()) << messages_.front().text;
    EXPECT_EQ(ProgramDrawStore().TotalDraws, 213);
    EXPECT_EQ(ProgramDrawStore().DrawArchive[212], (DrawRow{13, 14, 15, 16, 17, 18}));
}

}  // namespace
}  // namespace zt::testing
