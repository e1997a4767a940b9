// Saved draws the person may read but not write, met by the program's
// start: every screen shows them, one message says that changes cannot be
// saved, and a save on the entry screen says so again and keeps the entry.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "draw_history/draw_store.h"
#include "draw_history/saved_draws.h"
#include "draws_command/program/running_program.h"
#include "screen_framework/command_ids.h"
#include "screen_framework/program_state.h"
#include "screens/draw_entry/draw_entry_screen.h"
#include "support/saved_draws_files.h"

namespace zt::testing {
namespace {

namespace fs = std::filesystem;

constexpr DrawRow kSaved{1, 2, 3, 4, 5, 6};

// Makes a file or folder read-only for this process for as long as it
// lives: by its permission bits for an ordinary user, and by the immutable
// attribute for root, whom permission bits do not stop.
class ReadOnlyPlace {
public:
    explicit ReadOnlyPlace(std::string path) : path_(std::move(path)) {
        if (geteuid() != 0) {
            mode_ = fs::status(path_).permissions();
            fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
            made_ = true;
            return;
        }
        made_ = SetImmutable(true);
    }
    ~ReadOnlyPlace() {
        if (!made_) return;
        if (geteuid() != 0)
            fs::permissions(path_, mode_);
        else
            SetImmutable(false);
    }
    ReadOnlyPlace(const ReadOnlyPlace&) = delete;
    ReadOnlyPlace& operator=(const ReadOnlyPlace&) = delete;

    // False where the file system keeps no such attribute.
    bool Made() const { return made_; }

private:
    bool SetImmutable(bool on) const {
        const int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        close(fd);
        return done;
    }

    std::string path_;
    fs::perms mode_ = fs::perms::none;
    bool made_ = false;
};

class ReadOnlySavedDrawsAtStart : public RunningProgram {
protected:
    void SetUp() override {
        RunningProgram::SetUp();
        SavedDraws earlier(path_);
        DrawStore store = DrawStore::Shipped();
        ASSERT_EQ(earlier.Load(store), std::nullopt);
        ASSERT_EQ(earlier.Save(209, kSaved), std::nullopt);
        ASSERT_EQ(earlier.Save(100, {7, 8, 9, 10, 11, 12}), std::nullopt);
    }
};

TEST_F(ReadOnlySavedDrawsAtStart, TheDrawsAreShownAndEverySaveSaysWhyNot) {
    if (MainWindow() != nullptr) MainWindow()->DestroyNow();
    Settle();
    const std::string bytes = ReadBytes(path_);
    for (const std::string& place : {path_, fs::path(path_).parent_path().string()}) {
        SCOPED_TRACE(place);
        const ReadOnlyPlace readOnly(place);
        if (!readOnly.Made()) GTEST_SKIP() << "this file system cannot make " << place << " read-only";
        messages_.clear();
        const std::optional<std::string> notice = StartProgram();
        ASSERT_TRUE(notice.has_value());
        EXPECT_NE(notice->find(path_), std::string::npos) << *notice;
        EXPECT_NE(notice->find("read-only"), std::string::npos) << *notice;
        EXPECT_NE(notice->find("no change to the draws can be saved"), std::string::npos) << *notice;
        main_ = ConstructMainWindow();
        main_->Create();
        Settle();
        EXPECT_EQ(Program().Draws.TotalDraws, 210);
        EXPECT_EQ(Program().Draws.DrawArchive[209], kSaved);
        EXPECT_EQ(Program().Draws.DrawArchive[100], (DrawRow{7, 8, 9, 10, 11, 12}));

        DrawEntryScreen* entry = OpenEntry(100);
        ASSERT_NE(entry, nullptr);
        const DrawStore before = Program().Draws;
        EnterAndSave(*entry, {13, 14, 15, 16, 17, 18});
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].Caption, "Saved Draws");
        EXPECT_NE(messages_[0].Text.find("read-only"), std::string::npos) << messages_[0].Text;
        EXPECT_NE(messages_[0].Text.find("the entry stays on the screen"), std::string::npos) << messages_[0].Text;
        EXPECT_EQ(Program().ScreenId, screen::kDrawEntry);
        EXPECT_EQ(Program().EntrySlots.Ascending(), (DrawRow{13, 14, 15, 16, 17, 18}));
        EXPECT_TRUE(Program().Draws.DrawArchive == before.DrawArchive);
        EXPECT_EQ(ReadBytes(path_), bytes);
        Click(*entry, command::kExitFollowOn);
        Click(Front(), command::kExit);
        MainWindow()->DestroyNow();
        Settle();
    }
    // Writable again, the same file takes the save.
    Restart();
    DrawEntryScreen* entry = OpenEntry(100);
    ASSERT_NE(entry, nullptr);
    messages_.clear();
    const int archiveIndex = Program().Draws.EntryArchiveIndex(100);
    EnterAndSave(*entry, {13, 14, 15, 16, 17, 18});
    EXPECT_TRUE(messages_.empty()) << messages_.front().Text;
    DrawStore stored = DrawStore::Shipped();
    ASSERT_EQ(SavedDraws(path_).Load(stored), std::nullopt);
    EXPECT_EQ(stored.DrawArchive[static_cast<std::size_t>(archiveIndex)], (DrawRow{13, 14, 15, 16, 17, 18}));
}

}  // namespace
}  // namespace zt::testing
