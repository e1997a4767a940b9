#pragma once

// The clock and the summary the benchmarks of the draws share.

#include <algorithm>
#include <chrono>
#include <vector>

namespace zt::bench {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace zt::bench
