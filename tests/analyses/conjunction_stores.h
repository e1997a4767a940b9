#pragma once

// Hand-made draw stores for the Conjunction Analyzer: which numbers are drawn
// together with 42.

#include <map>

#include "draw_history/draw_store.h"
#include "support/two_year_store.h"

namespace zt::testing {

// Rows without 42, with the given rows replaced.
inline DrawStore StoreWith(const std::map<int, DrawRow>& rows) {
    DrawStore store = TwoYearStore(RowWithout42);
    for (const auto& [r, row] : rows) store.TwoYearTable[static_cast<std::size_t>(r)] = row;
    return store;
}

// `times` draws of 42 with 1 to 5 in the newest rows; no other row holds 42.
inline DrawStore FortyTwoWithOneToFive(int times) {
    std::map<int, DrawRow> rows;
    for (int i = 0; i < times; ++i) rows[kRingSlots - i] = DrawRow{1, 2, 3, 4, 42, 5};
    return StoreWith(rows);
}

// 41 draws of 42, each with five consecutive numbers of 1..41 (wrapping), so
// that every other number is drawn with 42 exactly five times; then `extra`
// draws of 42 with 1 to 5.
inline DrawStore EveryOtherNumberFiveTimesWith42(int extra) {
    std::map<int, DrawRow> rows;
    for (int k = 0; k < 41; ++k) {
        DrawRow row{42, 0, 0, 0, 0, 0};
        for (int j = 0; j < 5; ++j) row[static_cast<std::size_t>(j + 1)] = static_cast<std::uint8_t>((k + j) % 41 + 1);
        rows[10 + k] = row;
    }
    for (int i = 0; i < extra; ++i) rows[100 + i] = DrawRow{42, 1, 2, 3, 4, 5};
    return StoreWith(rows);
}

}  // namespace zt::testing
