#pragma once

#include <span>
#include <string>

#include "statistics/backtest.h"
#include "statistics/gaps.h"
#include "statistics/number_table.h"
#include "statistics/pairs.h"
#include "statistics/report_table.h"
#include "statistics/uniformity.h"

namespace zt::statistics {

// The report's and the back-test's figures as output tables (keys in
// brackets), each with the notes a reader needs to read it.

// [numbers] number, count, expected, band_low, band_high, p_value,
// holm_p_value, outside_after_holm.
Table NumbersTable(std::span<const NumberRow> rows, std::string title);

// [uniformity] draws, chi_square_sum, scaled, degrees_of_freedom, p_value.
Table UniformityTable(const UniformityResult& result, std::string title);

// [pairs] first, second, count, expected, p_value, bh_p_value.
Table PairsTable(std::span<const PairRow> rows, std::string title);

// [gaps] number, gap, never_drawn, overdue_rating (only when ratings are
// given, indexed by number 1 to 42), chance_of_gap.
Table GapsTable(std::span<const NumberGap> gaps, std::span<const double> overdueRatings, std::string title);

// [backtest] strategy, draws, total_matches, mean, mean_low, mean_high,
// expected_mean, chance_random_at_least; one row a strategy, names in order.
Table BacktestTable(std::span<const std::string> strategies, std::span<const BacktestSummary> summaries,
                    std::string title);

// [match_distribution] strategy, matches, draws, expected_draws; 0 to 6
// matches for every strategy.
Table MatchDistributionTable(std::span<const std::string> strategies, std::span<const BacktestSummary> summaries,
                             std::string title);

}  // namespace zt::statistics
