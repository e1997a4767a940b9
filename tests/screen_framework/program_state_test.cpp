// The program's state and start: the seed the clock gives, the one reset, and
// the draw history rebuilt from the built-in draws and the saved-draws file.
#include "screen_framework/program_state.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "draw_history/draw_store.h"
#include "draw_history/saved_draws.h"
#include "platform/clock.h"
#include "screen_framework/command_ids.h"
#include "screens/skipping/skipping_screen.h"
#include "support/saved_draws_files.h"
#include "support/scoped_environment.h"

namespace zt::testing {
namespace {

using platform::TimeOfDay;

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { platform::SetTimeOfDaySource({}); }
};

TEST_F(ClockTest, TheSeedIsTheTimeOfDayInHundredths) {
    const struct {
        TimeOfDay Time;
        std::uint32_t Seed;
    } cases[] = {
        {{0, 0, 0, 0}, 0},      {{0, 0, 0, 1}, 1},           {{0, 0, 1, 0}, 100},         {{0, 1, 0, 0}, 6000},
        {{1, 0, 0, 0}, 360000}, {{10, 20, 30, 40}, 3723040}, {{23, 59, 59, 99}, 8639999},
    };
    for (const auto& c : cases) {
        platform::SetTimeOfDaySource([&c] { return c.Time; });
        EXPECT_EQ(RandomSeedFromClock(), c.Seed) << c.Seed;
    }
}

TEST_F(ClockTest, TheResetStartsEverythingAfreshWithTheSetOfItsSeed) {
    ProgramState& state = Program();
    state.ScreenId = screen::kSkipping;
    state.TestedNumber = 17;
    state.PeriodIndex = 6;
    state.DrawCursor = 3;
    state.CursorLimit = 300;
    state.EntryPosition = 5;
    state.EntryAnchor = 300;
    state.EntrySlots.Slots = {1, 2, 3, 4, 5, 6};
    state.Reset(4286400);
    EXPECT_EQ(state.ScreenId, screen::kMainWindowOnly);
    EXPECT_EQ(state.TestedNumber, 1);
    EXPECT_EQ(state.PeriodIndex, 1);
    EXPECT_EQ(state.DrawCursor, 0);
    EXPECT_EQ(state.CursorLimit, 209);
    EXPECT_EQ(state.EntryPosition, 208);
    EXPECT_EQ(state.EntryAnchor, 209);
    EXPECT_EQ(state.EntrySlots, DrawEntry{});
    EXPECT_EQ(state.RandomSet, GenerateRandomSet(4286400));

    platform::SetTimeOfDaySource([] { return TimeOfDay{11, 54, 24, 0}; });
    StartProgram();
    EXPECT_EQ(state.RandomSet, GenerateRandomSet(4286400));
}

TEST(ProgramStateTest, StartsOnTheBuiltInHistoryAndAResetKeepsTheHistoryAndItsFile) {
    ProgramState state;
    const DrawStore shipped = DrawStore::Shipped();
    EXPECT_EQ(state.Draws.DrawArchive, shipped.DrawArchive);
    EXPECT_EQ(state.Draws.Ring.NewestSlot, shipped.Ring.NewestSlot);
    EXPECT_EQ(state.Draws.Ring.CycleCount, shipped.Ring.CycleCount);
    EXPECT_EQ(state.Draws.Ring.Slots, shipped.Ring.Slots);
    EXPECT_EQ(state.MainWindow, nullptr);

    state.Draws.DrawArchive.push_back(DrawRow{1, 2, 3, 4, 5, 6});
    state.Saved = SavedDraws("/nonexistent/saved-draws.db");
    state.TestedNumber = 17;
    state.Reset(4286400);
    EXPECT_EQ(state.TestedNumber, 1);
    EXPECT_EQ(state.Draws.DrawArchive.size(), shipped.DrawArchive.size() + 1);
    EXPECT_EQ(state.Saved.Path(), "/nonexistent/saved-draws.db");
}

// The program's draw history with a data folder of the test's own.
class DrawHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dataHome_.isValid());
        dataHomeVariable_.emplace("XDG_DATA_HOME", dataHome_.path().toStdString());
    }
    void TearDown() override {
        dataHomeVariable_.reset();
        Program().Saved = SavedDraws(DefaultSavedDrawsPath());
        ReloadDrawHistory();
        Program().FollowHistory(Program().Draws);
    }

    QTemporaryDir dataHome_;
    std::optional<testing::ScopedEnvironment> dataHomeVariable_;
};

TEST_F(DrawHistoryTest, WithoutAFileTheStoreHoldsTheBuiltInDrawsPrepared) {
    EXPECT_EQ(ReloadDrawHistory(), std::nullopt);
    const DrawStore& store = Program().Draws;
    EXPECT_EQ(store.TotalDraws, 209);
    EXPECT_EQ(store.DrawArchive.size(), 209u);
    EXPECT_EQ(store.TwoYearTable[208], (DrawRow{4, 10, 16, 18, 26, 29}));
    EXPECT_EQ(Program().Saved.Path(), DefaultSavedDrawsPath());
}

TEST_F(DrawHistoryTest, AReloadWhileRunningTakesInTheDrawsTheFileGainedMeanwhile) {
    ASSERT_EQ(ReloadDrawHistory(), std::nullopt);
    {
        // Another writer of the same file, as an import would be.
        SavedDraws other(DefaultSavedDrawsPath());
        ASSERT_EQ(other.Save(209, DrawRow{1, 2, 3, 4, 5, 6}), std::nullopt);
        ASSERT_EQ(other.Save(100, DrawRow{7, 8, 9, 10, 11, 12}), std::nullopt);
    }
    EXPECT_EQ(Program().Draws.TotalDraws, 209);

    EXPECT_EQ(ReloadDrawHistory(), std::nullopt);
    const DrawStore& store = Program().Draws;
    EXPECT_EQ(store.TotalDraws, 210);
    EXPECT_EQ(store.TwoYearTable[208], (DrawRow{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(store.DrawArchive[100], (DrawRow{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(store.TwoYearTable[kNewDrawRow], DrawRow{});
    // And the program saves to the file again after it.
    EXPECT_EQ(Program().Saved.Save(210, DrawRow{13, 14, 15, 16, 17, 18}), std::nullopt);
}

TEST_F(DrawHistoryTest, TheStartPutsTheDateScreensOnTheHistoryItRead) {
    ASSERT_EQ(SavedDraws(DefaultSavedDrawsPath()).Save(209, DrawRow{1, 2, 3, 4, 5, 6}), std::nullopt);
    ASSERT_EQ(StartProgram(), std::nullopt);
    EXPECT_EQ(Program().CursorLimit, 210);
    EXPECT_EQ(Program().EntryAnchor, 210);
    EXPECT_EQ(Program().EntryPosition, kRingSlots);
}

TEST_F(DrawHistoryTest, AFileItCannotUseLeavesTheBuiltInDrawsAndTheFileAlone) {
    const std::string bytes = std::string(4096, '\x01') + "damaged";
    WriteBytes(DefaultSavedDrawsPath(), bytes);
    const std::optional<std::string> problem = ReloadDrawHistory();
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find(DefaultSavedDrawsPath()), std::string::npos) << *problem;
    EXPECT_EQ(Program().Draws.TotalDraws, 209);
    EXPECT_EQ(ReadBytes(DefaultSavedDrawsPath()), bytes);
}

}  // namespace
}  // namespace zt::testing
