#pragma once

// The program running on the offscreen platform beside zorvanta-draws, which
// works in a process of its own on the same data folder: starting the
// program again, entering a draw on its entry screen as a person does, and
// running an import.

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "draw_history/draw_store.h"
#include "draw_history/saved_draws.h"
#include "platform/message_box.h"
#include "screen_framework/command_ids.h"
#include "screen_framework/program_state.h"
#include "screens/draw_entry/draw_entry_screen.h"
#include "screens/entry_date/entry_date_screen.h"
#include "shell/main_window.h"
#include "support/saved_draws_files.h"
#include "support/test_support.h"

namespace zt::testing {

struct ShownMessage {
    std::string Caption;
    std::string Text;
};

class RunningProgram : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        path_ = DefaultSavedDrawsPath();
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

    // What an import by zorvanta-draws said and how it ended: its exit
    // status, -1 when it did not end by itself.
    struct ImportRun {
        int Status = -1;
        std::string Out;
        std::string Err;
    };

    // Writes the file of draws the import reads.
    std::string WriteImportFile(const std::string& text) const {
        std::string file = DataHome() + "/results.csv";
        WriteBytes(file, text);
        return file;
    }

    // zorvanta-draws import of the file in a process of its own on the data
    // folder, run to its end. Safe on any thread.
    static ImportRun RunImport(const std::string& dataHome, const std::string& file) {
        QProcess command;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", QString::fromStdString(dataHome));
        command.setProcessEnvironment(environment);
        command.start(ZT_DRAWS_COMMAND_PATH, {"import", QString::fromStdString(file)});
        ImportRun run;
        if (!command.waitForFinished(30000)) return run;
        run.Out = command.readAllStandardOutput().toStdString();
        run.Err = command.readAllStandardError().toStdString();
        if (command.exitStatus() == QProcess::NormalExit) run.Status = command.exitCode();
        return run;
    }

    int Import(const std::string& text, std::string& out) {
        ImportRun run = RunImport(DataHome(), WriteImportFile(text));
        out = run.Out;
        return run.Status;
    }

    // The draw-entry screen for the TwoYearTable row, opened as a person does.
    DrawEntryScreen* OpenEntry(int position) {
        AnalyzerWindow& date = OpenScreen(command::OpenScreen(screen::kEntryDate));
        while (Program().EntryPosition < position) Click(date, command::kOneDrawAhead);
        while (Program().EntryPosition > position) Click(date, command::kOneDrawBack);
        Click(date, command::kOpenFollowOn);
        return dynamic_cast<DrawEntryScreen*>(&Front());
    }

    // Chooses the six numbers on the screen: the chosen ones deselected
    // first, then the new ones clicked in the grid.
    static void EnterNumbers(DrawEntryScreen& entry, const DrawRow& numbers) {
        const auto press = [&entry](int n) { PressAt(entry, 41 * ((n - 1) / 7) + 79, 39 * ((n - 1) % 7) + 158); };
        const DrawRow& chosen = Program().EntrySlots.Slots;
        while (std::any_of(chosen.begin(), chosen.end(), [](std::uint8_t n) { return n != 0; }))
            press(*std::max_element(chosen.begin(), chosen.end()));
        for (const int n : numbers) press(n);
    }

    // Chooses six numbers and presses "Save New Data and Exit".
    static void EnterAndSave(DrawEntryScreen& entry, const DrawRow& numbers) {
        EnterNumbers(entry, numbers);
        Click(entry, command::kSaveDraw);
    }

    std::string path_;
    std::vector<ShownMessage> messages_;
};

}  // namespace zt::testing
