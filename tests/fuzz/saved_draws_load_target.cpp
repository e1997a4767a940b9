// The start-up's load of a file of saved draws, on any bytes as the file.
// Whatever the bytes, the load leaves the file as it was and makes nothing
// beside it; a file it refuses leaves the history as built in, and the
// message names the file; a file it takes gives a history of valid draws
// that is the built-in one with the file's draws, as another reading of the
// file finds them, put on top.

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "draw_history/draw_store.h"
#include "draw_history/saved_draws.h"
#include "fuzz/fuzz_target.h"

namespace {

using zt::fuzz::IsValidDraw;
using zt::fuzz::Require;

bool SameHistory(const zt::DrawStore& a, const zt::DrawStore& b) {
    return a.Ring.NewestSlot == b.Ring.NewestSlot && a.Ring.CycleCount == b.Ring.CycleCount &&
           a.Ring.Slots == b.Ring.Slots && a.DrawArchive == b.DrawArchive;
}

// The history every screen can show: the archive from the first draw to at
// most the end of the calendar, six different numbers from 1 to 42 in each
// draw, and the ring holding the last 208 of them.
void RequireSoundHistory(const zt::DrawStore& store) {
    const std::size_t count = store.DrawArchive.size();
    Require(count >= zt::kShippedDrawCount && count <= zt::kLastCalendarIndex + 1, "the history has a valid length");
    Require(store.RingDrawCount() == static_cast<int>(count), "the ring has taken in every draw of the archive");
    for (std::size_t index = 0; index < count; ++index) {
        Require(IsValidDraw(store.DrawArchive[index]), "every draw is six different numbers from 1 to 42");
        if (index + zt::kRingSlots >= count)
            Require(store.Ring.Slots[index % zt::kRingSlots + 1] == store.DrawArchive[index],
                    "the ring holds the newest draws of the archive");
    }
}

// The history the file stands for, read by a connection of the target's own
// on a copy of it; nothing when that reading fails. SQLite itself finds the
// draw table, however the file's schema writes its name and type.
std::optional<zt::DrawStore> HistoryInFile(const std::filesystem::path& file, const std::filesystem::path& copy) {
    std::filesystem::copy_file(file, copy);
    sqlite3* db = nullptr;
    std::optional<zt::DrawStore> store;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        store = zt::DrawStore::Shipped();
        if (sqlite3_prepare_v2(db, "SELECT archive_index, n1, n2, n3, n4, n5, n6 FROM draw ORDER BY 1", -1, &statement,
                               nullptr) == SQLITE_OK) {
            int result = SQLITE_ERROR;
            while (store && (result = sqlite3_step(statement)) == SQLITE_ROW) {
                zt::DrawRow numbers{};
                for (std::size_t i = 0; i < numbers.size(); ++i)
                    numbers[i] = static_cast<std::uint8_t>(sqlite3_column_int(statement, static_cast<int>(i) + 1));
                if (!store->PutDraw(sqlite3_column_int(statement, 0), numbers)) store.reset();
            }
            if (result != SQLITE_DONE) store.reset();
        } else if (!std::string_view(sqlite3_errmsg(db)).starts_with("no such table")) {
            store.reset();
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zt::fuzz::ScratchFolder folder;
    folder.Empty();
    const std::filesystem::path file = folder.Path() / "saved-draws.db";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    zt::fuzz::WriteBytes(file, bytes);

    zt::DrawStore store = zt::DrawStore::Shipped();
    std::optional<std::string> problem;
    {
        zt::SavedDraws savedDraws(file.string());
        problem = savedDraws.Load(store);
    }
    Require(zt::fuzz::ReadBytes(file) == bytes, "the file is left byte for byte as it was");
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        Require(entry.path() == file, "nothing is made beside the file");

    if (problem) {
        Require(SameHistory(store, zt::DrawStore::Shipped()), "a file that is refused leaves the built-in history");
        Require(problem->find(file.string()) != std::string::npos, "the message names the file");
        return 0;
    }
    RequireSoundHistory(store);
    const std::optional<zt::DrawStore> inFile = HistoryInFile(file, folder.Path() / "copy.db");
    Require(inFile.has_value(), "a file that is taken can be read again");
    Require(SameHistory(store, *inFile), "a file that is taken gives the history it holds");
    return 0;
}
