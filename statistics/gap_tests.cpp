#include "statistics/gap_tests.h"

#include <algorithm>
#include <array>
#include <boost/math/distributions/hypergeometric.hpp>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "statistics/chi_square_fit.h"

namespace zt::statistics {
namespace {

// P(a draw holds exactly k of the numbers not seen yet), when `seen` of the
// 42 have been seen: the hypergeometric law of 6 from 42 with 42 - seen marked.
using Steps = std::array<std::array<double, kNumbersPerDraw + 1>, kHighestNumber + 1>;

Steps NewNumberSteps() {
    Steps steps{};
    for (int seen = 0; seen <= kHighestNumber; ++seen) {
        const boost::math::hypergeometric_distribution<double> law(static_cast<unsigned>(kHighestNumber - seen),
                                                                   kNumbersPerDraw, kHighestNumber);
        for (int k = 0; k <= kNumbersPerDraw; ++k) {
            const bool possible = k <= kHighestNumber - seen && kNumbersPerDraw - k <= seen;
            steps[static_cast<std::size_t>(seen)][static_cast<std::size_t>(k)] =
                possible ? boost::math::pdf(law, static_cast<unsigned>(k)) : 0.0;
        }
    }
    return steps;
}

}  // namespace

double ChanceLongestGapAtLeast(int draws) {
    if (draws < 0) throw std::invalid_argument("a gap is never negative");
    static const Steps kSteps = NewNumberSteps();
    // chance[m]: P(m distinct numbers seen so far); the chance that all 42
    // are seen is not kept, so the answer is a sum of the others, free of
    // cancellation however small it is.
    std::array<double, kHighestNumber + 1> chance{};
    chance[0] = 1.0;
    for (int draw = 0; draw < draws; ++draw) {
        std::array<double, kHighestNumber + 1> next{};
        for (int seen = 0; seen < kHighestNumber; ++seen) {
            const double here = chance[static_cast<std::size_t>(seen)];
            if (here == 0.0) continue;
            for (int k = 0; k <= kNumbersPerDraw && seen + k <= kHighestNumber; ++k)
                next[static_cast<std::size_t>(seen + k)] +=
                    here * kSteps[static_cast<std::size_t>(seen)][static_cast<std::size_t>(k)];
        }
        next[kHighestNumber] = 0.0;
        chance = next;
    }
    double missing = 0.0;
    for (int seen = 0; seen < kHighestNumber; ++seen) missing += chance[static_cast<std::size_t>(seen)];
    return std::min(1.0, missing);
}

LongestGap LongestOfGaps(std::span<const NumberGap> gaps) {
    LongestGap longest;
    for (const NumberGap& gap : gaps) {
        if (gap.Gap > longest.Gap || longest.Numbers.empty()) {
            longest.Gap = gap.Gap;
            longest.Numbers.clear();
            longest.NeverDrawn = false;
        }
        if (gap.Gap == longest.Gap) {
            longest.Numbers.push_back(gap.Number);
            longest.NeverDrawn = longest.NeverDrawn || gap.NeverDrawn;
        }
    }
    std::sort(longest.Numbers.begin(), longest.Numbers.end());
    longest.ChanceOneNumber = ChanceOfGapAtLeast(longest.Gap);
    longest.ChanceAnyNumber = ChanceLongestGapAtLeast(longest.Gap);
    return longest;
}

GapFit GeometricGapFit(std::span<const DrawRow> draws) {
    RequireValidDraws(draws);
    const int window = static_cast<int>(draws.size());
    GapFit fit;
    // observed[k]: completed skips of k draws.
    std::vector<int> observed(static_cast<std::size_t>(std::max(window - 1, 0)), 0);
    std::array<int, kHighestNumber + 1> lastSeen{};
    lastSeen.fill(-1);
    for (int index = 0; index < window; ++index)
        for (const std::uint8_t number : draws[static_cast<std::size_t>(index)]) {
            int& last = lastSeen[number];
            if (last >= 0) ++observed[static_cast<std::size_t>(index - last - 1)];
            last = index;
        }
    for (const int count : observed) fit.CompletedGaps += count;

    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    fit.ChiSquare = fit.PValue = kNaN;
    if (fit.CompletedGaps == 0) return fit;
    // (W - k - 1) (6/7)^k, the expected count of skips of k up to a factor.
    std::vector<double> expected(observed.size());
    double weight = 0.0;
    double missed = 1.0;  // (6/7)^k
    for (std::size_t k = 0; k < expected.size(); ++k) {
        expected[k] = static_cast<double>(window - static_cast<int>(k) - 1) * missed;
        weight += expected[k];
        missed *= kMissShare;
    }
    for (double& e : expected) e *= fit.CompletedGaps / weight;
    std::vector<double> tail(expected.size() + 1, 0.0);
    for (std::size_t k = expected.size(); k-- > 0;) tail[k] = tail[k + 1] + expected[k];
    std::vector<int> observedTail(observed.size() + 1, 0);
    for (std::size_t k = observed.size(); k-- > 0;) observedTail[k] = observedTail[k + 1] + observed[k];
    for (std::size_t k = 0; k < expected.size(); ++k) {
        if (expected[k] >= kSmallestExpectedCount && tail[k + 1] >= kSmallestExpectedCount) {
            fit.Bins.push_back({static_cast<int>(k), static_cast<int>(k), observed[k], expected[k]});
            continue;
        }
        fit.Bins.push_back({static_cast<int>(k), -1, observedTail[k], tail[k]});
        break;
    }
    ScoreBins(fit);
    return fit;
}

}  // namespace zt::statistics
