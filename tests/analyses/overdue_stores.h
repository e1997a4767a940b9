#pragma once

// Hand-made draw stores for the 'OVERDUE' Chart: draws at the edges of the
// five bands, and equal ratings.

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "analyses/overdue.h"
#include "draw_history/draw_store.h"
#include "support/two_year_store.h"

namespace zt::testing {

inline DrawStore EmptyStoreWith(const std::map<int, DrawRow>& rows) {
    DrawStore store = TwoYearStore(EmptyRow);
    for (const auto& [r, row] : rows) store.TwoYearTable[static_cast<std::size_t>(r)] = row;
    return store;
}

// A few draws at the edges of the bands: 21..26 in the last row of band 1,
// 27..32 in the first of band 2, 1 and 3 in the last of band 3, 1 and 2 in the
// first of band 4, and 1..6 in all twelve rows of band 5. Every other row is
// empty, and 7..12 and 33..42 are never drawn.
inline DrawStore BandEdgeStore() {
    std::map<int, DrawRow> rows = {
        {104, DrawRow{21, 22, 23, 24, 25, 26}},
        {105, DrawRow{27, 28, 29, 30, 31, 32}},
        {182, DrawRow{1, 3, 13, 14, 15, 16}},
        {183, DrawRow{1, 2, 17, 18, 19, 20}},
    };
    for (int r = 197; r <= 208; ++r) rows[r] = DrawRow{1, 2, 3, 4, 5, 6};
    return EmptyStoreWith(rows);
}

// Every number drawn the same number of times in each band (14, 7, 3, 2 and
// 1 times), the rows left over empty: all ratings are equal and below 0.
inline DrawStore EqualRatingsStore() {
    DrawStore store = TwoYearStore(EmptyRow);
    const int fullRows[] = {98, 49, 21, 14, 7};
    int band = 0;
    for (const OverdueBlock& block : OverdueBlocks()) {
        for (int i = 0; i < fullRows[band]; ++i) {
            DrawRow row{};
            for (int j = 0; j < 6; ++j)
                row[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>((i % 7) * 6 + j + 1);
            store.TwoYearTable[static_cast<std::size_t>(block.FirstRow + i)] = row;
        }
        ++band;
    }
    return store;
}

// Numbers 1 to 21 drawn once in band 1, six times in band 3, twice in band 4
// and once in band 5; 22 to 42 five times in band 1, 14 times in band 2 and
// once in band 3, then as 1 to 21. Their ratings are equal and below 0, but
// the two sums round apart in the last bit. Each band's draws are written
// round by round, every number of a round once, six to a row.
inline DrawStore RoundingApartStore() {
    DrawStore store = TwoYearStore(EmptyRow);
    const std::array<int, 5> low = {1, 0, 6, 2, 1};
    const std::array<int, 5> high = {5, 14, 1, 2, 1};
    std::size_t band = 0;
    for (const OverdueBlock& block : OverdueBlocks()) {
        std::vector<std::uint8_t> entries;
        for (int round = 0; round < std::max(low[band], high[band]); ++round)
            for (int n = 1; n <= 42; ++n)
                if (round < (n <= 21 ? low[band] : high[band])) entries.push_back(static_cast<std::uint8_t>(n));
        for (std::size_t i = 0; i < entries.size(); ++i)
            store.TwoYearTable[static_cast<std::size_t>(block.FirstRow) + i / 6][i % 6] = entries[i];
        ++band;
    }
    return store;
}

// The bar tops of BandEdgeStore, scale 31: 3.6, 9.5 and 13.1 pixels for 2, 3
// and 4 to 6; 312 to 323 pixels for the numbers drawn in bands 1 to 4 alone
// and those never drawn.
inline int BandEdgeTop(int n) {
    if (n <= 2) return 356;
    if (n == 3) return 347;
    if (n <= 6) return 343;
    if (n >= 13 && n <= 16) return 39;
    if (n >= 17 && n <= 20) return 43;
    return 35;
}

}  // namespace zt::testing
