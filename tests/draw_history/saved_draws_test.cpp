// Writing draws into the store, and the file of saved draws that carries
// them from one run of the program to the next.
#include "draw_history/saved_draws.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "draw_history/draw_store.h"
#include "support/saved_draws_files.h"

namespace zt {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::Sql;
using testing::WriteBytes;

constexpr DrawRow kDrawA{3, 5, 9, 17, 22, 40};
constexpr DrawRow kDrawB{1, 2, 3, 4, 5, 6};
constexpr DrawRow kDrawC{37, 38, 39, 40, 41, 42};

DrawStore PreparedShipped() {
    DrawStore store = DrawStore::Shipped();
    store.PrepareDrawStore();
    return store;
}

// A different valid draw for every index, so that a draw written to the
// wrong place shows.
DrawRow DrawFor(int index) {
    const auto first = static_cast<std::uint8_t>(index % 37 + 1);
    return DrawRow{first,
                   static_cast<std::uint8_t>(first + 1),
                   static_cast<std::uint8_t>(first + 2),
                   static_cast<std::uint8_t>(first + 3),
                   static_cast<std::uint8_t>(first + 4),
                   static_cast<std::uint8_t>(first + 5)};
}

// The master record and the archive; TwoYearTable and TotalDraws follow from them.
void ExpectSameHistory(const DrawStore& actual, const DrawStore& expected) {
    EXPECT_EQ(actual.Ring.NewestSlot, expected.Ring.NewestSlot);
    EXPECT_EQ(actual.Ring.CycleCount, expected.Ring.CycleCount);
    EXPECT_TRUE(actual.Ring.Slots == expected.Ring.Slots) << "ring slots differ";
    EXPECT_TRUE(actual.DrawArchive == expected.DrawArchive) << "archives differ";
}

// ---------------------------------------------------------------------------
// The draw store takes a saved draw.

TEST(StoreDraw, AnOldDrawChangesTheArchiveTheTableAndItsRingSlot) {
    struct Case {
        int position;
        int archiveIndex;
        int slot;
    };
    // Shipped: NewestSlot 1, row k is archive index k.
    for (const Case c : {Case{1, 1, 2}, Case{41, 41, 42}, Case{207, 207, 208}, Case{208, 208, 1}}) {
        SCOPED_TRACE(c.position);
        DrawStore store = PreparedShipped();
        const DrawStore before = store;
        ASSERT_TRUE(store.StoreDraw(c.position, kDrawA));
        EXPECT_EQ(store.DrawArchive[static_cast<std::size_t>(c.archiveIndex)], kDrawA);
        EXPECT_EQ(store.TwoYearTable[static_cast<std::size_t>(c.position)], kDrawA);
        EXPECT_EQ(store.Ring.Slots[static_cast<std::size_t>(c.slot)], kDrawA);
        EXPECT_EQ(store.TotalDraws, 209);
        EXPECT_EQ(store.DrawArchive.size(), 209u);
        EXPECT_EQ(store.Ring.NewestSlot, 1);
        // Nothing else moved.
        DrawStore expected = before;
        expected.DrawArchive[static_cast<std::size_t>(c.archiveIndex)] = kDrawA;
        expected.Ring.Slots[static_cast<std::size_t>(c.slot)] = kDrawA;
        ExpectSameHistory(store, expected);
        expected.PrepareDrawStore();
        EXPECT_TRUE(store.TwoYearTable == expected.TwoYearTable);
    }
}

TEST(StoreDraw, ANewDrawBecomesTheNewestAndTheTableIsRebuilt) {
    DrawStore store = PreparedShipped();
    const DrawStore before = store;
    ASSERT_TRUE(store.StoreDraw(kNewDrawRow, kDrawA));

    EXPECT_EQ(store.TotalDraws, 210);
    ASSERT_EQ(store.DrawArchive.size(), 210u);
    EXPECT_EQ(store.DrawArchive[209], kDrawA);
    EXPECT_EQ(store.Ring.NewestSlot, 2);
    EXPECT_EQ(store.Ring.CycleCount, 1);
    EXPECT_EQ(store.Ring.Slots[2], kDrawA);
    // The table moved up by one: the oldest row went, the new draw is row 208.
    EXPECT_EQ(store.TwoYearTable[208], kDrawA);
    EXPECT_EQ(store.TwoYearTable[207], before.TwoYearTable[208]);
    EXPECT_EQ(store.TwoYearTable[1], before.TwoYearTable[2]);
    EXPECT_EQ(store.TwoYearTable[209], (DrawRow{0, 0, 0, 0, 0, 0}));
    for (int row = 1; row <= kRingSlots; ++row)
        EXPECT_EQ(store.TwoYearTable[static_cast<std::size_t>(row)],
                  store.DrawArchive[static_cast<std::size_t>(store.EntryArchiveIndex(row))])
            << "row " << row;
}

TEST(StoreDraw, TwoNewDrawsInARowFollowEachOther) {
    DrawStore store = PreparedShipped();
    ASSERT_TRUE(store.StoreDraw(kNewDrawRow, kDrawA));
    ASSERT_TRUE(store.StoreDraw(kNewDrawRow, kDrawB));
    EXPECT_EQ(store.TotalDraws, 211);
    EXPECT_EQ(store.DrawArchive[209], kDrawA);
    EXPECT_EQ(store.DrawArchive[210], kDrawB);
    EXPECT_EQ(store.TwoYearTable[207], kDrawA);
    EXPECT_EQ(store.TwoYearTable[208], kDrawB);
    EXPECT_EQ(store.Ring.Slots[3], kDrawB);
}

TEST(StoreDraw, ANewDrawAfterSlot208WrapsToSlot1AndCompletesACycle) {
    DrawStore store = PreparedShipped();
    for (int index = 209; index < 416; ++index) ASSERT_TRUE(store.StoreDraw(kNewDrawRow, DrawFor(index)));
    ASSERT_EQ(store.Ring.NewestSlot, 208);
    ASSERT_EQ(store.Ring.CycleCount, 1);
    ASSERT_EQ(store.TotalDraws, 416);

    ASSERT_TRUE(store.StoreDraw(kNewDrawRow, kDrawC));
    EXPECT_EQ(store.Ring.NewestSlot, 1);
    EXPECT_EQ(store.Ring.CycleCount, 2);
    EXPECT_EQ(store.Ring.Slots[1], kDrawC);
    EXPECT_EQ(store.TotalDraws, 417);
    EXPECT_EQ(store.DrawArchive[416], kDrawC);
    EXPECT_EQ(store.TwoYearTable[208], kDrawC);
    EXPECT_EQ(store.TwoYearTable[1], DrawFor(209));

    // An old draw of the wrapped ring lands in slot ((NewestSlot + position - 1) mod 208) + 1.
    ASSERT_TRUE(store.StoreDraw(100, kDrawA));
    EXPECT_EQ(store.Ring.Slots[101], kDrawA);
    EXPECT_EQ(store.DrawArchive[308], kDrawA);
}

TEST(StoreDraw, RefusesPositionsOutsideTheTableAndANewDrawPastTheCalendar) {
    DrawStore store = PreparedShipped();
    const DrawStore before = store;
    EXPECT_FALSE(store.StoreDraw(0, kDrawA));
    EXPECT_FALSE(store.StoreDraw(210, kDrawA));
    EXPECT_FALSE(store.StoreDraw(-5, kDrawA));
    ExpectSameHistory(store, before);

    // A store that was never prepared does not know where its rows lie.
    DrawStore unprepared = DrawStore::Shipped();
    EXPECT_FALSE(unprepared.StoreDraw(208, kDrawA));
    EXPECT_FALSE(unprepared.StoreDraw(kNewDrawRow, kDrawA));

    DrawStore full = DrawStore::Shipped();
    for (int index = kShippedDrawCount; index <= kLastCalendarIndex; ++index)
        ASSERT_TRUE(full.PutDraw(index, DrawFor(index)));
    full.PrepareDrawStore();
    ASSERT_EQ(full.TotalDraws, kLastCalendarIndex + 1);
    const DrawStore fullBefore = full;
    EXPECT_FALSE(full.CanStoreDraw(kNewDrawRow));
    EXPECT_FALSE(full.StoreDraw(kNewDrawRow, kDrawA));
    EXPECT_FALSE(full.PutDraw(kLastCalendarIndex + 1, kDrawA));
    ExpectSameHistory(full, fullBefore);
    // The last draws can still be changed.
    EXPECT_TRUE(full.StoreDraw(208, kDrawA));
    EXPECT_EQ(full.DrawArchive[kLastCalendarIndex], kDrawA);
}

TEST(PutDraw, WritesByArchiveIndexAndOnlyTheNextIndexAppends) {
    DrawStore store = DrawStore::Shipped();
    // Index 0 is no longer in the ring: only the archive holds it.
    ASSERT_TRUE(store.PutDraw(0, kDrawA));
    EXPECT_EQ(store.DrawArchive[0], kDrawA);
    for (std::size_t slot = 1; slot <= kRingSlots; ++slot) EXPECT_NE(store.Ring.Slots[slot], kDrawA) << slot;

    EXPECT_FALSE(store.PutDraw(210, kDrawB));
    EXPECT_FALSE(store.PutDraw(-1, kDrawB));
    EXPECT_EQ(store.DrawArchive.size(), 209u);
    ASSERT_TRUE(store.PutDraw(209, kDrawB));
    EXPECT_EQ(store.RingDrawCount(), 210);
    EXPECT_EQ(store.Ring.Slots[2], kDrawB);
}

// ---------------------------------------------------------------------------
// The file of saved draws.

std::int64_t QueryNumber(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::int64_t value = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            value = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

std::optional<DrawRow> StoredDraw(const std::string& path, int archiveIndex) {
    sqlite3* db = nullptr;
    std::optional<DrawRow> row;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT n1, n2, n3, n4, n5, n6 FROM draw WHERE archive_index = ?", -1, &statement,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_int(statement, 1, archiveIndex);
            if (sqlite3_step(statement) == SQLITE_ROW) {
                row = DrawRow{};
                for (int i = 0; i < 6; ++i)
                    (*row)[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(sqlite3_column_int(statement, i));
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return row;
}

// The draw table as another copy of this program writes it, for files the
// tests put together by hand.
const std::string kOurHeader =
    "PRAGMA application_id = 1515475780; PRAGMA user_version = 1;"
    "CREATE TABLE draw (archive_index INTEGER PRIMARY KEY, n1, n2, n3, n4, n5, n6);";

class SavedDrawsFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zt-saved-draws-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
        folder_ = scratch_ + "/zorvanta-analyzer";
        path_ = folder_ + "/saved-draws.db";
    }
    void TearDown() override {
        std::error_code error;
        fs::permissions(folder_, fs::perms::owner_all, error);
        fs::remove_all(scratch_, error);
    }

    // What a fresh start of the program finds in the file.
    DrawStore LoadedStore(std::optional<std::string>* problem = nullptr) {
        DrawStore store = DrawStore::Shipped();
        SavedDraws file(path_);
        std::optional<std::string> result = file.Load(store);
        EXPECT_FALSE(result.has_value() && problem == nullptr) << *result;
        if (problem != nullptr) *problem = result;
        store.PrepareDrawStore();
        return store;
    }

    std::string scratch_;
    std::string folder_;
    std::string path_;
};

TEST_F(SavedDrawsFile, WithNoFileTheBuiltInHistoryStandsAndNothingIsMade) {
    DrawStore store = DrawStore::Shipped();
    SavedDraws file(path_);
    EXPECT_EQ(file.Load(store), std::nullopt);
    ExpectSameHistory(store, DrawStore::Shipped());
    EXPECT_FALSE(fs::exists(folder_));
}

TEST_F(SavedDrawsFile, TheFirstSaveMakesTheFolderAndAFileOfThisProgram) {
    SavedDraws file(path_);
    DrawStore store = DrawStore::Shipped();
    ASSERT_EQ(file.Load(store), std::nullopt);
    ASSERT_EQ(file.Save(208, kDrawA), std::nullopt);

    // Committed before Save returned: a connection of its own sees it.
    EXPECT_EQ(StoredDraw(path_, 208), kDrawA);
    EXPECT_EQ(QueryNumber(path_, "PRAGMA application_id"), 0x5A545344);
    EXPECT_EQ(QueryNumber(path_, "PRAGMA user_version"), 1);
    EXPECT_EQ(QueryNumber(path_, "SELECT count(*) FROM draw"), 1);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(SavedDrawsFile, ChangedAndNewDrawsComeBackAtTheNextStart) {
    {
        SavedDraws file(path_);
        DrawStore store = DrawStore::Shipped();
        ASSERT_EQ(file.Load(store), std::nullopt);
        ASSERT_EQ(file.Save(100, kDrawA), std::nullopt);
        ASSERT_EQ(file.Save(0, kDrawB), std::nullopt);
        ASSERT_EQ(file.Save(209, kDrawB), std::nullopt);
        ASSERT_EQ(file.Save(210, kDrawC), std::nullopt);
        // Saving a draw again replaces it.
        ASSERT_EQ(file.Save(100, kDrawC), std::nullopt);
    }
    const DrawStore store = LoadedStore();
    EXPECT_EQ(store.TotalDraws, 211);
    EXPECT_EQ(store.DrawArchive[0], kDrawB);
    EXPECT_EQ(store.DrawArchive[100], kDrawC);
    EXPECT_EQ(store.DrawArchive[209], kDrawB);
    EXPECT_EQ(store.DrawArchive[210], kDrawC);
    EXPECT_EQ(store.TwoYearTable[208], kDrawC);
    EXPECT_EQ(store.TwoYearTable[207], kDrawB);
    EXPECT_EQ(store.TwoYearTable[98], kDrawC);  // index 100 of 211 draws
    EXPECT_EQ(store.Ring.Slots[101], kDrawC);
    EXPECT_EQ(store.Ring.NewestSlot, 3);
    // Everything not saved is the built-in history.
    const DrawStore shipped = DrawStore::Shipped();
    for (std::size_t index = 1; index < 209; ++index)
        if (index != 100) {
            EXPECT_EQ(store.DrawArchive[index], shipped.DrawArchive[index]) << index;
        }
}

TEST_F(SavedDrawsFile, ANewDrawAtSlot208WrapsTheRingAfterARestart) {
    {
        SavedDraws file(path_);
        for (int index = 209; index <= 416; ++index) ASSERT_EQ(file.Save(index, DrawFor(index)), std::nullopt);
    }
    const DrawStore store = LoadedStore();
    EXPECT_EQ(store.Ring.NewestSlot, 1);
    EXPECT_EQ(store.Ring.CycleCount, 2);
    EXPECT_EQ(store.TotalDraws, 417);
    EXPECT_EQ(store.TwoYearTable[208], DrawFor(416));
    EXPECT_EQ(store.TwoYearTable[1], DrawFor(209));
    EXPECT_EQ(store.Ring.Slots[208], DrawFor(415));
}

TEST_F(SavedDrawsFile, TheWholeCalendarLoadsAndNothingPastItIsSaved) {
    std::string sql = kOurHeader + "BEGIN;";
    for (int index = 209; index <= kLastCalendarIndex; ++index) {
        const DrawRow d = DrawFor(index);
        sql += "INSERT INTO draw VALUES (" + std::to_string(index);
        for (std::uint8_t n : d) sql += ", " + std::to_string(n);
        sql += ");";
    }
    Sql(path_, sql + "COMMIT;");
    DrawStore store = DrawStore::Shipped();
    SavedDraws file(path_);
    ASSERT_EQ(file.Load(store), std::nullopt);
    store.PrepareDrawStore();
    EXPECT_EQ(store.TotalDraws, kLastCalendarIndex + 1);
    EXPECT_EQ(store.DrawArchive.back(), DrawFor(kLastCalendarIndex));

    EXPECT_NE(file.Save(kLastCalendarIndex + 1, kDrawA), std::nullopt);
    EXPECT_EQ(StoredDraw(path_, kLastCalendarIndex + 1), std::nullopt);
    EXPECT_EQ(file.Save(kLastCalendarIndex, kDrawA), std::nullopt);
}

TEST_F(SavedDrawsFile, ANewDrawThatDoesNotFollowTheStoredOnesIsNotSaved) {
    SavedDraws file(path_);
    const std::optional<std::string> problem = file.Save(210, kDrawA);
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find(path_), std::string::npos) << *problem;
    EXPECT_EQ(StoredDraw(path_, 210), std::nullopt);
    // The file still loads, and the right order works.
    ASSERT_EQ(file.Save(209, kDrawA), std::nullopt);
    ASSERT_EQ(file.Save(210, kDrawB), std::nullopt);
    EXPECT_EQ(LoadedStore().TotalDraws, 211);
}

TEST_F(SavedDrawsFile, AnInvalidDrawIsNeverWritten) {
    SavedDraws file(path_);
    for (const DrawRow& bad : {DrawRow{0, 1, 2, 3, 4, 5}, DrawRow{1, 2, 3, 4, 5, 43}, DrawRow{1, 2, 3, 4, 5, 5}})
        EXPECT_NE(file.Save(100, bad), std::nullopt);
    EXPECT_NE(file.Save(-1, kDrawA), std::nullopt);
    EXPECT_EQ(StoredDraw(path_, 100), std::nullopt);
}

TEST_F(SavedDrawsFile, AnEmptyFileLeftByAFailedFirstSaveIsUsable) {
    WriteBytes(path_, "");
    const DrawStore store = LoadedStore();
    EXPECT_EQ(store.TotalDraws, 209);
    SavedDraws file(path_);
    DrawStore again = DrawStore::Shipped();
    ASSERT_EQ(file.Load(again), std::nullopt);
    ASSERT_EQ(file.Save(209, kDrawA), std::nullopt);
    EXPECT_EQ(LoadedStore().TotalDraws, 210);
}

// Files that the start-up must not use. Each is left exactly as it is, the
// store keeps the built-in history, the message names the file and says why,
// and a save in the same run writes nothing to it.
struct UnusableFile {
    const char* name;
    std::string sql;    // run on a fresh file, when not empty
    std::string bytes;  // written as the file otherwise
    const char* reason;
};

void PrintTo(const UnusableFile& c, std::ostream* os) { *os << c.name; }

std::string Row(int index, const std::string& numbers) {
    return "INSERT INTO draw VALUES (" + std::to_string(index) + ", " + numbers + ");";
}

class UnusableSavedDraws : public SavedDrawsFile, public ::testing::WithParamInterface<UnusableFile> {};

TEST_P(UnusableSavedDraws, IsLeftAsItIsAndTheBuiltInHistoryIsUsed) {
    const UnusableFile& c = GetParam();
    if (!c.sql.empty())
        Sql(path_, c.sql);
    else
        WriteBytes(path_, c.bytes);
    const std::string before = ReadBytes(path_);

    DrawStore store = DrawStore::Shipped();
    SavedDraws file(path_);
    const std::optional<std::string> problem = file.Load(store);
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find(path_), std::string::npos) << *problem;
    EXPECT_NE(problem->find(c.reason), std::string::npos) << *problem;
    ExpectSameHistory(store, DrawStore::Shipped());

    const std::optional<std::string> refused = file.Save(100, kDrawA);
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->find(path_), std::string::npos) << *refused;
    const std::optional<std::string> refusedNew = file.Save(209, kDrawA);
    EXPECT_TRUE(refusedNew.has_value());

    EXPECT_EQ(ReadBytes(path_), before);
    EXPECT_FALSE(fs::exists(path_ + "-journal"));
    EXPECT_FALSE(fs::exists(path_ + "-wal"));
}

INSTANTIATE_TEST_SUITE_P(
    SavedDraws, UnusableSavedDraws,
    ::testing::Values(
        UnusableFile{"Garbage", "", std::string(5000, '\x5a') + "not a database", "damaged or is not a database"},
        UnusableFile{"ForeignApplicationId",
                     "PRAGMA application_id = 305419896; PRAGMA user_version = 1;"
                     "CREATE TABLE draw (archive_index INTEGER PRIMARY KEY, n1, n2, n3, n4, n5, n6);" +
                         Row(100, "1, 2, 3, 4, 5, 6"),
                     "", "belongs to another program"},
        UnusableFile{"AnotherProgramsDatabase", "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('x');", "",
                     "belongs to another program"},
        UnusableFile{"NewerSchema", "PRAGMA application_id = 1515475780; PRAGMA user_version = 2; CREATE TABLE t (x);",
                     "", "newer version"},
        UnusableFile{"NoSchemaVersion", "PRAGMA application_id = 1515475780; CREATE TABLE t (x);", "", "damaged"},
        UnusableFile{"NoDrawTable", "PRAGMA application_id = 1515475780; PRAGMA user_version = 1; CREATE TABLE t (x);",
                     "", "damaged"},
        UnusableFile{"NumberZero", kOurHeader + Row(100, "0, 2, 3, 4, 5, 6"), "", "archive index 100"},
        UnusableFile{"NumberAbove42", kOurHeader + Row(5, "1, 2, 3, 4, 5, 43"), "", "archive index 5"},
        UnusableFile{"RepeatedNumber", kOurHeader + Row(208, "1, 2, 3, 4, 6, 6"), "", "six different numbers"},
        UnusableFile{"TextNumber", kOurHeader + Row(208, "1, 2, 3, 4, 5, 'x'"), "", "not made of whole numbers"},
        UnusableFile{"FractionNumber", kOurHeader + Row(208, "1, 2, 3, 4, 5, 6.5"), "", "not made of whole numbers"},
        UnusableFile{"IndexBeforeTheFirstDraw", kOurHeader + Row(-1, "1, 2, 3, 4, 5, 6"), "", "before the first"},
        UnusableFile{"GapAfterTheHistory", kOurHeader + Row(209, "1, 2, 3, 4, 5, 6") + Row(211, "1, 2, 3, 4, 5, 7"), "",
                     "do not follow"},
        UnusableFile{"NewDrawsStartLate", kOurHeader + Row(210, "1, 2, 3, 4, 5, 6"), "", "do not follow"},
        UnusableFile{"IndexPastTheCalendar", kOurHeader + Row(10958, "1, 2, 3, 4, 5, 6"), "", "end of the calendar"},
        // A good draw before the bad one must not reach the store either.
        UnusableFile{"GoodThenBad", kOurHeader + Row(3, "1, 2, 3, 4, 5, 6") + Row(209, "1, 2, 3, 4, 5, 99"), "",
                     "archive index 209"}),
    [](const ::testing::TestParamInfo<UnusableFile>& test) { return std::string(test.param.name); });

TEST_F(SavedDrawsFile, ADamagedPageFailsTheCheckWhenOpened) {
    {
        SavedDraws file(path_);
        for (int index = 0; index < 200; ++index) ASSERT_EQ(file.Save(index, DrawFor(index)), std::nullopt);
    }
    std::string bytes = ReadBytes(path_);
    const std::size_t pageSize = static_cast<std::size_t>(QueryNumber(path_, "PRAGMA page_size"));
    ASSERT_GE(bytes.size(), 2 * pageSize);
    // Scrambles the second page, the table's b-tree page, past its header.
    for (std::size_t i = pageSize + 8; i < 2 * pageSize; ++i) bytes[i] = static_cast<char>(i * 7);
    WriteBytes(path_, bytes);

    std::optional<std::string> problem;
    const DrawStore store = LoadedStore(&problem);
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("damaged"), std::string::npos) << *problem;
    EXPECT_EQ(store.TotalDraws, 209);
    EXPECT_EQ(ReadBytes(path_), bytes);
}

// A file held by another program is in use, not damaged; it is not used for
// the run, and a save that meets the lock leaves nothing behind.
TEST_F(SavedDrawsFile, ALockedFileIsReportedInUseNotDamaged) {
    {
        SavedDraws file(path_);
        ASSERT_EQ(file.Save(100, kDrawA), std::nullopt);
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE draw SET n1 = n1;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);

    std::optional<std::string> problem;
    const DrawStore store = LoadedStore(&problem);
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("in use"), std::string::npos) << *problem;
    EXPECT_EQ(problem->find("damaged"), std::string::npos) << *problem;
    EXPECT_EQ(store.DrawArchive[100], DrawStore::Shipped().DrawArchive[100]);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST_F(SavedDrawsFile, ASaveThatMeetsALockFailsAndTheNextOneWorks) {
    SavedDraws file(path_);
    ASSERT_EQ(file.Save(100, kDrawA), std::nullopt);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    const std::optional<std::string> problem = file.Save(101, kDrawB);
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("in use"), std::string::npos) << *problem;
    EXPECT_NE(problem->find(path_), std::string::npos) << *problem;

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(StoredDraw(path_, 101), std::nullopt);
    ASSERT_EQ(file.Save(101, kDrawB), std::nullopt);
    EXPECT_EQ(StoredDraw(path_, 101), kDrawB);
    EXPECT_EQ(StoredDraw(path_, 100), kDrawA);
}

TEST_F(SavedDrawsFile, AFolderThatCannotBeMadeFailsTheSave) {
    WriteBytes(scratch_ + "/zorvanta-analyzer", "a file where the folder belongs");
    SavedDraws file(path_);
    DrawStore store = DrawStore::Shipped();
    ASSERT_EQ(file.Load(store), std::nullopt);
    const std::optional<std::string> problem = file.Save(209, kDrawA);
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find(path_), std::string::npos) << *problem;
    EXPECT_NE(problem->find("folder cannot be made"), std::string::npos) << *problem;
    EXPECT_EQ(ReadBytes(scratch_ + "/zorvanta-analyzer"), "a file where the folder belongs");
}

TEST_F(SavedDrawsFile, ADirectoryInPlaceOfTheFileCannotBeOpened) {
    fs::create_directories(path_);
    std::optional<std::string> problem;
    const DrawStore store = LoadedStore(&problem);
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find(path_), std::string::npos) << *problem;
    EXPECT_EQ(store.TotalDraws, 209);
    EXPECT_TRUE(fs::is_directory(path_));
}

// Root passes every permission check, so the read-only cases run in a child
// process that has given up root.
constexpr uid_t kNobody = 65534;

bool CanRunAsOrdinaryUser() {
    if (geteuid() != 0) return true;
    const pid_t child = fork();
    if (child == 0) _exit(setgid(kNobody) == 0 && setuid(kNobody) == 0 ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BecomeOrdinaryUser() {
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
}

void GiveTreeTo(const std::string& root) {
    if (geteuid() != 0) return;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) FAIL() << entry.path();
    ASSERT_EQ(lchown(root.c_str(), kNobody, kNobody), 0);
}

class ReadOnlySavedDraws : public SavedDrawsFile {
protected:
    void SetUp() override {
        SavedDrawsFile::SetUp();
        if (!CanRunAsOrdinaryUser()) GTEST_SKIP() << "cannot give up root to test permissions";
    }
};

TEST_F(ReadOnlySavedDraws, AReadOnlyFolderIsLeftAsItIsAndSavesAreRefused) {
    {
        SavedDraws file(path_);
        ASSERT_EQ(file.Save(100, kDrawA), std::nullopt);
    }
    const std::string before = ReadBytes(path_);
    GiveTreeTo(scratch_);
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string path = path_;
    const auto runAsOrdinaryUser = [&] {
        BecomeOrdinaryUser();
        DrawStore store = DrawStore::Shipped();
        SavedDraws file(path);
        const std::optional<std::string> problem = file.Load(store);
        const std::optional<std::string> refused = file.Save(101, kDrawB);
        const bool ok = problem && problem->find(path) != std::string::npos &&
                        problem->find("read-only") != std::string::npos && refused &&
                        store.DrawArchive == DrawStore::Shipped().DrawArchive;
        if (!ok)
            std::fprintf(stderr, "load: %s\nsave: %s\n", problem ? problem->c_str() : "(none)",
                         refused ? refused->c_str() : "(none)");
        std::exit(ok ? 0 : 1);
    };
    EXPECT_EXIT(runAsOrdinaryUser(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadBytes(path_), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(ReadOnlySavedDraws, AReadOnlyFolderWithoutAFileRefusesTheFirstSave) {
    fs::create_directories(folder_);
    GiveTreeTo(scratch_);
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string path = path_;
    const auto runAsOrdinaryUser = [&] {
        BecomeOrdinaryUser();
        DrawStore store = DrawStore::Shipped();
        SavedDraws file(path);
        const std::optional<std::string> problem = file.Load(store);
        const std::optional<std::string> refused = file.Save(209, kDrawB);
        const bool ok = !problem && refused && refused->find(path) != std::string::npos;
        if (!ok) std::fprintf(stderr, "save: %s\n", refused ? refused->c_str() : "(none)");
        std::exit(ok ? 0 : 1);
    };
    EXPECT_EXIT(runAsOrdinaryUser(), ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(ReadOnlySavedDraws, AReadOnlyFileIsLeftAsItIs) {
    {
        SavedDraws file(path_);
        ASSERT_EQ(file.Save(100, kDrawA), std::nullopt);
    }
    const std::string before = ReadBytes(path_);
    GiveTreeTo(scratch_);
    fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string path = path_;
    const auto runAsOrdinaryUser = [&] {
        BecomeOrdinaryUser();
        DrawStore store = DrawStore::Shipped();
        SavedDraws file(path);
        const std::optional<std::string> problem = file.Load(store);
        const bool ok = problem && problem->find("read-only") != std::string::npos && file.Save(101, kDrawB) &&
                        store.DrawArchive == DrawStore::Shipped().DrawArchive;
        if (!ok) std::fprintf(stderr, "load: %s\n", problem ? problem->c_str() : "(none)");
        std::exit(ok ? 0 : 1);
    };
    EXPECT_EXIT(runAsOrdinaryUser(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadBytes(path_), before);
}

TEST(DefaultSavedDrawsPath, FollowsTheDataHomeOrElseTheHomeFolder) {
    const char* savedDataHome = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> dataHome =
        savedDataHome ? std::optional<std::string>(savedDataHome) : std::nullopt;
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";

    setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(DefaultSavedDrawsPath(), "/somewhere/data/zorvanta-analyzer/saved-draws.db");
    setenv("HOME", "/home/person", 1);
    setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(DefaultSavedDrawsPath(), "/home/person/.local/share/zorvanta-analyzer/saved-draws.db");
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(DefaultSavedDrawsPath(), "/home/person/.local/share/zorvanta-analyzer/saved-draws.db");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultSavedDrawsPath(), "/home/person/.local/share/zorvanta-analyzer/saved-draws.db");

    if (dataHome)
        setenv("XDG_DATA_HOME", dataHome->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    if (!home.empty()) setenv("HOME", home.c_str(), 1);
}

}  // namespace
}  // namespace zt
