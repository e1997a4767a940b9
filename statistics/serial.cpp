#include "statistics/serial.h"

#include <algorithm>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

#include "statistics/chi_square_fit.h"

namespace zt::statistics {
namespace {

// The variance of one draw's shares: 6 (6/42) (36/42) (36/41).
constexpr double kDrawn = kNumbersPerDraw;
constexpr double kNumbers = kHighestNumber;
constexpr double kSharedVariance =
    kDrawn * (kDrawn / kNumbers) * ((kNumbers - kDrawn) / kNumbers) * ((kNumbers - kDrawn) / (kNumbers - 1.0));

// P(total <= matches) summed from the low end, exact however small.
double ChanceAtMost(const MatchTotalDistribution& law, std::int64_t matches) {
    const double above = law.ChanceAtLeast(matches + 1);
    if (above < 0.5) return 1.0 - above;
    double sum = 0.0;
    for (std::int64_t t = matches; t >= 0; --t) {
        const double p = law.Probability(t);
        sum += p;
        if (p == 0.0 && t < matches) break;
    }
    return std::min(1.0, sum);
}

}  // namespace

SerialResult SerialTest(std::span<const DrawRow> draws) {
    RequireValidDraws(draws);
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    SerialResult result;
    result.Comparisons = draws.empty() ? 0 : static_cast<int>(draws.size()) - 1;
    std::int64_t total = 0;
    for (std::size_t index = 1; index < draws.size(); ++index) {
        const int shared = CountMatches(draws[index], draws[index - 1]);
        ++result.Observed[static_cast<std::size_t>(shared)];
        total += shared;
    }
    const MatchProbabilities chance = MatchDistribution();
    for (std::size_t k = 0; k < chance.size(); ++k) result.Expected[k] = result.Comparisons * chance[k];
    result.ChiSquare = result.PValue = result.TotalPValue = kNaN;
    result.MeanShared = kNaN;
    if (result.Comparisons == 0) return result;
    result.MeanShared = static_cast<double>(total) / result.Comparisons;

    if (result.Comparisons <= kMostComparedExactly) {
        const MatchTotalDistribution totals(result.Comparisons);
        result.TotalPValue = std::min(1.0, 2.0 * std::min(ChanceAtMost(totals, total), totals.ChanceAtLeast(total)));
    } else {
        // The total of many independent shares is close to normal; with the
        // half-unit continuity correction, as the total is whole.
        const double mean = kExpectedMatches * result.Comparisons;
        const boost::math::normal_distribution<double> normal(mean, std::sqrt(kSharedVariance * result.Comparisons));
        const double atMost = boost::math::cdf(normal, static_cast<double>(total) + 0.5);
        const double atLeast = boost::math::cdf(boost::math::complement(normal, static_cast<double>(total) - 0.5));
        result.TotalPValue = std::min(1.0, 2.0 * std::min(atMost, atLeast));
    }

    // Single bins from 0 shared up while they and all above them expect
    // enough; the rest one bin.
    double above = 0.0;
    for (const double e : result.Expected) above += e;
    int observedAbove = result.Comparisons;
    for (int k = 0; k <= kMostMatches; ++k) {
        const auto i = static_cast<std::size_t>(k);
        above -= result.Expected[i];
        observedAbove -= result.Observed[i];
        if (result.Expected[i] >= kSmallestExpectedCount && above >= kSmallestExpectedCount) {
            result.Bins.push_back({k, k, result.Observed[i], result.Expected[i]});
            continue;
        }
        result.Bins.push_back({k, kMostMatches, result.Observed[i] + observedAbove, result.Expected[i] + above});
        break;
    }
    ScoreBins(result);
    return result;
}

}  // namespace zt::statistics
