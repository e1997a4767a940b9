#pragma once

// Lines of files of draws, made the way the export writes them.

#include <cstdint>
#include <string>

#include "draw_files/draw_dates.h"
#include "draw_history/draw_store.h"

namespace zt::testing {

inline std::string Line(int archiveIndex, const DrawRow& numbers) {
    std::string line = IsoDate(archiveIndex);
    for (const int n : numbers) line += "," + std::to_string(n);
    return line + "\n";
}

// A different valid draw for every index, so that a draw put in the wrong
// place shows.
inline DrawRow DrawFor(int index) {
    const auto first = static_cast<std::uint8_t>(index % 37 + 1);
    return DrawRow{static_cast<std::uint8_t>(first + 5), first,
                   static_cast<std::uint8_t>(first + 1), static_cast<std::uint8_t>(first + 2),
                   static_cast<std::uint8_t>(first + 3), static_cast<std::uint8_t>(first + 4)};
}

}  // namespace zt::testing
