#pragma once

#include <array>
#include <string>
#include <vector>

namespace zt::tools {

// Six numbers of one shipped draw in stored order.
using ShippedRow = std::array<int, 6>;

// The 209 shipped draws by archive index. The rows are random draws from a
// fixed seed, repaired so that the counts over all of them run from exactly
// 20 to exactly 37; the four rows the program quotes are fixed. The same rows
// come out on every machine and every standard library.
std::vector<ShippedRow> GenerateShippedDraws();

// The whole text of draw_history/shipped_draws.inc for those rows.
std::string GenerateShippedDrawsFile();

}  // namespace zt::tools
