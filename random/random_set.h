#pragma once

#include <array>
#include <cstdint>

namespace zt {

// Six distinct numbers 1 to 42, in drawing order until a paint sorts them.
inline std::array<std::uint8_t, 6> RandomSet{};

// Seeds the source from the time of day, once for the whole set, and draws six
// distinct numbers; a repeat is drawn again for the same position. Two sets
// made at the same hundredth of a second are equal.
void GenerateRandomSet();

}  // namespace zt
