#pragma once

#include <span>
#include <vector>

namespace zt::statistics {

// Adjusted p-values for a family of tests, in the order of the input. A test
// is significant at level a after the correction when its adjusted p-value is
// at most a. Ties in the input get equal adjusted values.

// Holm's step-down correction, which bounds the chance of any false finding
// in the family whatever the dependence between the tests: with the p-values
// sorted ascending p(1) <= ... <= p(m), adjusted p(i) is the largest of
// min(1, (m - j + 1) p(j)) over j <= i.
std::vector<double> HolmAdjusted(std::span<const double> pValues);

// The Benjamini-Hochberg step-up correction, which bounds the expected share
// of false findings among the significant ones (for independent or positively
// dependent tests): adjusted p(i) is the smallest of min(1, m p(j) / j) over
// j >= i.
std::vector<double> BenjaminiHochbergAdjusted(std::span<const double> pValues);

}  // namespace zt::statistics
