#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace zt {

using RandomNumbers = std::array<std::uint8_t, 6>;

// Six distinct numbers 1 to 42, in drawing order until a paint sorts them.
inline RandomNumbers RandomSet{};

// Seeds the source from the time of day, once for the whole set, and draws six
// distinct numbers; a repeat is drawn again for the same position. Two sets
// made at the same hundredth of a second are equal.
void GenerateRandomSet();

// Fills positions 0 to 5 in order with draw() + 1, where draw() gives a value
// 0 to 41; a value equal to an earlier position is drawn again for the same
// position before the next one is drawn.
RandomNumbers DrawDistinctNumbers(const std::function<int()>& draw);

}  // namespace zt
