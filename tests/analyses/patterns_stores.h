#pragma once

// A hand-made draw store for the Patterns screen.

#include "draw_history/draw_store.h"
#include "support/two_year_store.h"

namespace zt::testing {

// Rows without 42, except rows 3 and 208, which hold it.
inline DrawStore FortyTwoInRows3And208() {
    DrawStore store = TwoYearStore(RowWithout42);
    store.TwoYearTable[3] = DrawRow{1, 2, 42, 3, 4, 5};
    store.TwoYearTable[208] = DrawRow{6, 7, 8, 9, 10, 42};
    return store;
}

}  // namespace zt::testing
