#pragma once

#include <boost/math/distributions/chi_squared.hpp>

namespace zt::statistics {

// Below this expected count a bin's chi-square term is far from normal: a
// fit merges such bins with their neighbours before it is scored.
inline constexpr double kSmallestExpectedCount = 5.0;

// Scores a goodness-of-fit whose Bins (each with Observed and Expected) are
// already merged: the chi-square sum, one degree of freedom fewer than there
// are bins, and the upper tail of that chi-square law. Leaves a fit of fewer
// than two bins as it is, with no test.
template <typename Fit>
void ScoreBins(Fit& fit) {
    if (fit.Bins.size() < 2) return;
    double chiSquare = 0.0;
    for (const auto& bin : fit.Bins) {
        const double deviation = bin.Observed - bin.Expected;
        chiSquare += deviation * deviation / bin.Expected;
    }
    fit.ChiSquare = chiSquare;
    fit.DegreesOfFreedom = static_cast<int>(fit.Bins.size()) - 1;
    const boost::math::chi_squared_distribution<double> law(fit.DegreesOfFreedom);
    fit.PValue = boost::math::cdf(boost::math::complement(law, chiSquare));
}

}  // namespace zt::statistics
