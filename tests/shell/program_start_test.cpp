// The start in two halves: the main window is up while the draw history is
// read, and a screen opened before the read has ended waits for it and shows
// the history it read, after the message about a file it could not use.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QGuiApplication>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "draw_history/draw_store.h"
#include "draw_history/saved_draws.h"
#include "platform/message_box.h"
#include "screen_framework/command_ids.h"
#include "screen_framework/program_state.h"
#include "screens/chart_date/chart_date_screen.h"
#include "screens/overdue/overdue_screen.h"
#include "support/saved_draws_files.h"
#include "support/test_support.h"

namespace zt::testing {
namespace {

// Holds the saved-draws file locked for a while, from a thread of its own,
// as another program in the middle of a save does.
class HeldLock {
public:
    HeldLock(const std::string& path, std::chrono::milliseconds howLong) {
        std::promise<bool> locked;
        std::future<bool> isLocked = locked.get_future();
        holder_ = std::thread([path, howLong, locked = std::move(locked)]() mutable {
            sqlite3* db = nullptr;
            const bool held = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                              sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
            locked.set_value(held);
            std::this_thread::sleep_for(howLong);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        });
        held_ = isLocked.get();
    }
    ~HeldLock() { holder_.join(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool Held() const { return held_; }

private:
    std::thread holder_;
    bool held_ = false;
};

class ProgramStartTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        platform::SetMessageBoxObserver([this](const std::string& caption, const std::string&) {
            // What the person sees when the box comes up.
            messages_.push_back({caption, &Front() == main_});
        });
    }
    void TearDown() override {
        platform::SetMessageBoxObserver({});
        FinishStartProgram();
        ProgramTest::TearDown();
    }

    struct Message {
        std::string Caption;
        bool MainWindowInFront;
    };
    std::vector<Message> messages_;
};

TEST_F(ProgramStartTest, AScreenOpenedWhileTheHistoryIsReadWaitsForItAndShowsIt) {
    ASSERT_EQ(SavedDraws(DefaultSavedDrawsPath()).Save(209, DrawRow{1, 2, 3, 4, 5, 6}), std::nullopt);
    const HeldLock lock(DefaultSavedDrawsPath(), std::chrono::milliseconds(100));
    ASSERT_TRUE(lock.Held());
    BeginStartProgram();
    ReadHistoryInBackground();
    ASSERT_TRUE(StartProgramPending());
    EXPECT_FALSE(StartProgramReady()) << "the read waits for the lock";

    AnalyzerWindow& dates = OpenScreen(command::OpenScreen(screen::kChartDate));
    ASSERT_NE(&dates, main_);
    EXPECT_FALSE(StartProgramPending());
    EXPECT_TRUE(messages_.empty()) << "the lock ended within the wait: " << messages_.front().Caption;
    EXPECT_EQ(Program().Draws.TotalDraws, 210);
    EXPECT_EQ(Program().CursorLimit, 210) << "the date screen stands on the history read";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy cursor ends with the wait";
}

TEST_F(ProgramStartTest, AFileItCannotUseIsReportedOnceBeforeTheScreenOpens) {
    const std::string bytes = std::string(4096, '\x01') + "damaged";
    WriteBytes(DefaultSavedDrawsPath(), bytes);
    // A screen opened before the read in the background has begun reads the
    // history itself.
    BeginStartProgram();
    AnalyzerWindow& screen = OpenScreen(command::OpenScreen(screen::kOverdue));
    EXPECT_NE(&screen, main_);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].Caption, "Saved Draws");
    EXPECT_TRUE(messages_[0].MainWindowInFront);
    EXPECT_EQ(Program().Draws.TotalDraws, 209);
    Click(screen, command::kExit);
    OpenScreen(command::OpenScreen(screen::kOverdue));
    EXPECT_EQ(messages_.size(), 1u) << "the next screen opens without it";
    EXPECT_EQ(ReadBytes(DefaultSavedDrawsPath()), bytes);
}

}  // namespace
}  // namespace zt::testing
