#include "statistics/multiple_testing.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <stdexcept>

namespace zt::statistics {
namespace {

// Positions of the p-values, smallest p-value first.
std::vector<std::size_t> AscendingOrder(std::span<const double> pValues) {
    for (const double p : pValues)
        if (!(p >= 0.0 && p <= 1.0)) throw std::invalid_argument("p-value outside 0 to 1");
    std::vector<std::size_t> order(pValues.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return pValues[a] < pValues[b]; });
    return order;
}

}  // namespace

std::vector<double> HolmAdjusted(std::span<const double> pValues) {
    const std::vector<std::size_t> order = AscendingOrder(pValues);
    const auto tests = static_cast<double>(pValues.size());
    std::vector<double> adjusted(pValues.size());
    double running = 0.0;
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const double scaled = std::min(1.0, (tests - static_cast<double>(rank)) * pValues[order[rank]]);
        running = std::max(running, scaled);
        adjusted[order[rank]] = running;
    }
    return adjusted;
}

std::vector<double> BenjaminiHochbergAdjusted(std::span<const double> pValues) {
    const std::vector<std::size_t> order = AscendingOrder(pValues);
    const auto tests = static_cast<double>(pValues.size());
    std::vector<double> adjusted(pValues.size());
    double running = 1.0;
    for (std::size_t rank = order.size(); rank-- > 0;) {
        const double scaled = std::min(1.0, tests * pValues[order[rank]] / static_cast<double>(rank + 1));
        running = std::min(running, scaled);
        adjusted[order[rank]] = running;
    }
    return adjusted;
}

}  // namespace zt::statistics
