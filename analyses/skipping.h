#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "draw_history/draw_store.h"

namespace zt {

// Bin s (0 to 98) counts how often a number came back after exactly s draws
// without it; bin 99 counts the comebacks after 99 draws or more.
inline constexpr int kSkipBinCount = 100;
using SkipBins = std::array<std::int16_t, kSkipBinCount>;

// The skips of `testedNumber` over `draws`, every draw the table counts
// oldest first (archive indexes 0 to TotalDraws - 1).
// A drawing is counted when it lies in the last L draws of `period` (1 to 5:
// 208, 104, 52, 26, 12; 6: every draw), its skip measured from the drawing
// before it even when that one lies outside the period. The current run since
// the latest drawing (or since the first draw, for a number never drawn) is
// counted for every period unless the number was drawn in the newest draw.
SkipBins CountSkips(std::span<const DrawRow> draws, int testedNumber, int period);

// The archive indexes the table counts: 0 to TotalDraws - 1, never past the
// stored draws.
int SkippingDrawCount(const DrawStore& store);

// Those draws, oldest first, as CountSkips takes them.
std::span<const DrawRow> SkippingDraws(const DrawStore& store);

}  // namespace zt
