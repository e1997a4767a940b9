#pragma once

// What the saver tells the checker, one line at a time on its standard
// output, written before and after each step so that the checker knows, after
// a kill, which save was under way:
//
//   ready COUNT DIGEST      the file was loaded; the history has COUNT draws
//   save INDEX N1 ... N6    a save of this draw begins
//   saved                   that save returned, committed
//   failed MESSAGE          the file could not be loaded or a save failed

#include <cstdint>
#include <map>
#include <optional>

#include "draw_history/draw_store.h"

namespace zt::crash {

// The draws in a file of saved draws, by archive index.
using SavedState = std::map<int, DrawRow>;

// A digest of the history a store holds: its archive and its ring.
inline std::uint64_t HistoryDigest(const DrawStore& store) {
    std::uint64_t digest = 14695981039346656037u;
    const auto add = [&digest](std::uint8_t byte) {
        digest ^= byte;
        digest *= 1099511628211u;
    };
    add(store.Ring.NewestSlot);
    add(store.Ring.CycleCount);
    for (const DrawRow& row : store.Ring.Slots)
        for (const std::uint8_t n : row) add(n);
    for (const DrawRow& row : store.DrawArchive)
        for (const std::uint8_t n : row) add(n);
    return digest;
}

// The built-in history with the saved draws applied, as the program starts.
// Empty when a draw does not fit.
inline std::optional<DrawStore> HistoryWith(const SavedState& state) {
    DrawStore store = DrawStore::Shipped();
    for (const auto& [index, numbers] : state)
        if (!store.PutDraw(index, numbers)) return std::nullopt;
    return store;
}

}  // namespace zt::crash
