// The program saving a new draw while zorvanta-draws imports into the same
// file at the same moment, again and again, the save from a little before the
// import to its end: each of the two either finishes or is refused with a
// message, at least one finishes, the file is sound and holds exactly what
// the two that finished saved, and the next start shows it.
#include <sqlite3.h>

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "draw_history/draw_store.h"
#include "draw_history/saved_draws.h"
#include "draws_command/program/running_program.h"
#include "screen_framework/command_ids.h"
#include "screen_framework/program_state.h"
#include "screens/draw_entry/draw_entry_screen.h"
#include "screens/entry_date/entry_date_screen.h"
#include "support/draw_lines.h"

namespace zt::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 16;
constexpr DrawRow kEarlierDraw{1, 2, 3, 4, 5, 6};
constexpr DrawRow kProgramDraw{7, 14, 21, 28, 35, 42};
// Enough draws that the import takes a while to check and write.
constexpr int kImportedOldDraws = 150;
constexpr int kImportedNewDraws = 1500;

// What the import saves when it finishes, as draws by archive index. Every
// other round its new draws begin at the index the program's new draw takes.
std::vector<IndexedDraw> ImportedDraws(int round, int newDraw) {
    std::vector<IndexedDraw> draws;
    const DrawStore shipped = DrawStore::Shipped();
    for (int index = 0; index < kImportedOldDraws; ++index) {
        const DrawRow numbers = DrawFor(index + round);
        if (numbers != shipped.DrawArchive[static_cast<std::size_t>(index)]) draws.push_back({index, numbers});
    }
    if (round % 2 == 0)
        for (int index = newDraw; index < newDraw + kImportedNewDraws; ++index)
            draws.push_back({index, DrawFor(index)});
    return draws;
}

std::string FileOf(const std::vector<IndexedDraw>& draws) {
    std::string text = "date,n1,n2,n3,n4,n5,n6\n";
    for (const IndexedDraw& draw : draws) text += Line(draw.ArchiveIndex, draw.Numbers);
    return text;
}

std::string IntegrityOf(const std::string& path) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot be opened";
    sqlite3_stmt* check = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW)
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
    sqlite3_close(db);
    return verdict;
}

class TwoWriters : public RunningProgram {
protected:
    // The program ended, the data folder holding one draw saved in an
    // earlier run, and the program started again.
    void StartWithOneSavedDraw() {
        if (MainWindow() != nullptr) MainWindow()->DestroyNow();
        Settle();
        Program().Saved = SavedDraws(path_);
        fs::remove_all(fs::path(path_).parent_path());
        {
            SavedDraws earlier(path_);
            DrawStore store = DrawStore::Shipped();
            ASSERT_EQ(earlier.Load(store), std::nullopt);
            ASSERT_EQ(earlier.Save(kShippedDrawCount, kEarlierDraw), std::nullopt);
        }
        Restart();
    }

    // How long an import of the text takes from its start to its end, on a
    // file of its own.
    std::chrono::microseconds TimeOfImport(const std::string& text) {
        StartWithOneSavedDraw();
        QElapsedTimer timer;
        timer.start();
        std::string out;
        EXPECT_EQ(Import(text, out), 0) << out;
        return std::chrono::microseconds(timer.nsecsElapsed() / 1000);
    }
};

TEST_F(TwoWriters, ASaveAndAnImportAtOnceEachFinishOrAreRefusedAndNothingIsLost) {
    const int newDraw = kShippedDrawCount + 1;
    const std::chrono::microseconds importTime = TimeOfImport(FileOf(ImportedDraws(0, newDraw)));
    int bothKept = 0;
    int programRefused = 0;
    int importRefused = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        StartWithOneSavedDraw();
        const std::vector<DrawRow> before = Program().Draws.DrawArchive;
        ASSERT_EQ(static_cast<int>(before.size()), newDraw);
        DrawEntryScreen* entry = OpenEntry(kNewDrawRow);
        ASSERT_NE(entry, nullptr);
        EnterNumbers(*entry, kProgramDraw);
        messages_.clear();

        // From the save long before the import to the save at the import's
        // end: the one that starts later waits for the round's offset.
        const std::vector<IndexedDraw> imported = ImportedDraws(round, newDraw);
        const std::string file = WriteImportFile(FileOf(imported));
        const auto offset = -importTime / 2 + importTime * 3 * round / (2 * (kRounds - 1));
        const auto zero = std::chrono::microseconds::zero();
        ImportRun run;
        std::thread importer([&] {
            std::this_thread::sleep_for(std::max(-offset, zero));
            run = RunImport(DataHome(), file);
        });
        std::this_thread::sleep_for(std::max(offset, zero));
        Click(*entry, command::kSaveDraw);
        importer.join();
        const int status = run.Status;
        const std::string& out = run.Out;
        const std::string& err = run.Err;

        const bool programKept = messages_.empty() && Program().ScreenId == screen::kEntryDate;
        const bool programSaidNo = messages_.size() == 1 && Program().ScreenId == screen::kDrawEntry &&
                                   messages_[0].Text.find(path_) != std::string::npos;
        ASSERT_TRUE(programKept || programSaidNo) << (messages_.empty() ? "" : messages_[0].Text);
        if (programSaidNo) {
            EXPECT_TRUE(Program().Draws.DrawArchive == before) << "a refused save changed nothing";
        }
        const bool importKept = status == 0 && out.find("Saved in") != std::string::npos;
        const bool importSaidNo = status > 0 && err.find("Nothing was imported") != std::string::npos;
        ASSERT_TRUE(importKept || importSaidNo) << "status " << status << "\n" << out << err;
        ASSERT_TRUE(programKept || importKept) << messages_[0].Text << "\n" << err;
        bothKept += programKept && importKept ? 1 : 0;
        programRefused += programKept ? 0 : 1;
        importRefused += importKept ? 0 : 1;

        // When both finish, the program's save came first: the import, which
        // read the file after it, saw the program's draw.
        DrawStore expected = DrawStore::Shipped();
        ASSERT_TRUE(expected.PutDraw(kShippedDrawCount, kEarlierDraw));
        if (programKept) {
            ASSERT_TRUE(expected.PutDraw(newDraw, kProgramDraw));
        }
        for (const IndexedDraw& draw : importKept ? imported : std::vector<IndexedDraw>()) {
            ASSERT_TRUE(expected.PutDraw(draw.ArchiveIndex, draw.Numbers));
        }
        EXPECT_EQ(IntegrityOf(path_), "ok");
        DrawStore inFile = DrawStore::Shipped();
        ASSERT_EQ(SavedDraws(path_).Load(inFile), std::nullopt);
        EXPECT_TRUE(inFile.DrawArchive == expected.DrawArchive)
            << "the file holds " << inFile.DrawArchive.size() << " draws, " << expected.DrawArchive.size()
            << " expected";

        Restart();
        EXPECT_TRUE(Program().Draws.DrawArchive == expected.DrawArchive) << "the next start shows every draw";
    }
    std::printf(
        "%d rounds, an import of %lld ms: both saved %d, the program's save refused %d, the import refused %d\n",
        kRounds, static_cast<long long>(importTime.count() / 1000), bothKept, programRefused, importRefused);
}

}  // namespace
}  // namespace zt::testing
