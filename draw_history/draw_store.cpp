#include "draw_history/draw_store.h"

#include <cstddef>

namespace zt {
namespace {

constexpr int kShippedDrawCount = 209;

// Wednesday March 1, 1995 to Wednesday February 26, 1997 by archive index.
constexpr std::array<DrawRow, kShippedDrawCount> kShippedArchive{{
#include "draw_history/shipped_draws.inc"
}};

}  // namespace

void DrawStore::PrepareDrawStore() {
    TotalDraws = static_cast<std::int16_t>(Ring.CycleCount * kRingSlots + Ring.NewestSlot);
    int slot = Ring.NewestSlot;
    for (int row = 1; row <= kRingSlots; ++row) {
        slot = slot + 1;
        if (slot > kRingSlots) {
            slot = 1;
        }
        const DrawRow& source = Ring.Slots[static_cast<std::size_t>(slot)];
        DrawRow& target = TwoYearTable[static_cast<std::size_t>(row)];
        for (std::size_t position = 0; position < target.size(); ++position) {
            target[position] = source[position];
        }
    }
    TwoYearTable[kNewDrawRow].fill(0);
}

DrawStore DrawStore::Shipped() {
    DrawStore store;
    store.DrawArchive.assign(kShippedArchive.begin(), kShippedArchive.end());
    store.Ring.NewestSlot = 1;
    store.Ring.CycleCount = 1;
    store.Ring.Slots[1] = kShippedArchive[kShippedDrawCount - 1];
    for (std::size_t slot = 2; slot <= kRingSlots; ++slot) {
        store.Ring.Slots[slot] = kShippedArchive[slot - 1];
    }
    return store;
}

DrawStore& ProgramDrawStore() {
    static DrawStore store = DrawStore::Shipped();
    return store;
}

}  // namespace zt
