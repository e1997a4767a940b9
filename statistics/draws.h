#pragma once

#include <array>
#include <span>

#include "draw_history/draw_store.h"

namespace zt::statistics {

// The game every figure assumes: six distinct numbers from 1 to 42 a draw.
inline constexpr int kNumberCount = 42;
inline constexpr int kNumbersPerDraw = 6;
// The chance that a given number is in a fair draw, 6/42 = 1/7.
inline constexpr double kNumberShare = 6.0 / 42.0;

// How often each number was drawn, indexed by the number (index 0 unused).
using NumberCounts = std::array<int, kNumberCount + 1>;

// Whether the row holds six distinct numbers from 1 to 42, in any order.
bool IsValidDraw(const DrawRow& draw);

// Throws std::invalid_argument, naming the first bad row's position in the
// list, when a row is not a valid draw. Every computation over a list of
// draws checks it first, so no figure is ever made from a damaged row.
void RequireValidDraws(std::span<const DrawRow> draws);

// The count of every number over the draws.
NumberCounts CountNumbers(std::span<const DrawRow> draws);

// Throws std::invalid_argument unless the counts of numbers 1 to 42 add up to
// six a draw over `draws` draws (and counter 0 is 0).
void RequireCountsOfDraws(const NumberCounts& counts, int draws);

// Whether the number is one of the draw's six.
bool DrawHolds(const DrawRow& draw, int number);

}  // namespace zt::statistics
