// The Regression Analyzer's analysis: the drawn flags, the least-squares fit
// of every period and the texts and line ends it gives.
#include "analyses/regression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "analyses/regression_stores.h"

namespace zt::testing {
namespace {

const RegressionPeriod& PeriodOf(const RegressionAnalysis& a, int p) {
    return a.periods[static_cast<std::size_t>(p - 1)];
}

// --- Analysis ---------------------------------------------------------------------

TEST(AnalyzeRegression, FlagsMarkExactlyTheRowsHoldingTheNumber) {
    const RegressionAnalysis a = AnalyzeRegression(StoreWithTestedIn({1, 2, 3, 4, 5, 100, 208}), kTested);
    for (int r = 0; r <= kRingSlots; ++r) {
        const bool held = r == 1 || r == 2 || r == 3 || r == 4 || r == 5 || r == 100 || r == 208;
        EXPECT_EQ(a.drawn[static_cast<std::size_t>(r)], held ? 1 : 0) << "row " << r;
    }
}

TEST(AnalyzeRegression, SixWeekWorkedCase) {
    const RegressionAnalysis a = AnalyzeRegression(StoreWithTestedIn({207, 208}), kTested);
    const RegressionPeriod& f = PeriodOf(a, 5);
    EXPECT_EQ(f.firstRow, 197);
    EXPECT_EQ(f.n, 12);
    EXPECT_DOUBLE_EQ(f.meanX, 6.5);
    EXPECT_DOUBLE_EQ(f.meanY, 1.0 / 6);
    EXPECT_NEAR(f.sxy, 10, 1e-12);
    EXPECT_NEAR(f.sxx, 143, 1e-12);
    EXPECT_NEAR(f.syy, 5.0 / 3, 1e-12);
    EXPECT_NEAR(f.slope, 10.0 / 143, 1e-12);
    EXPECT_NEAR(f.intercept, -19.0 / 66, 1e-12);
    EXPECT_NEAR(f.fittedEnd, -19.0 / 66 + 120.0 / 143, 1e-12);
    ASSERT_TRUE(f.correlated);
    EXPECT_NEAR(f.r, 0.6477502756, 1e-9);
    EXPECT_EQ(f.coefficientText, "  0.6478");
    EXPECT_EQ(f.percentText, "{41.958%}");
    EXPECT_EQ(f.factorText, "  69.93");
    EXPECT_EQ(f.frequencyText, "16.67%");
    EXPECT_EQ(f.ya, -77);
    EXPECT_EQ(f.ye, 148);
    EXPECT_EQ(f.lineLeftX, 597);
    EXPECT_EQ(f.lineLeftY, 386);
    EXPECT_EQ(f.lineRightX, 629);
    EXPECT_EQ(f.lineRightY, 161);
}

TEST(AnalyzeRegression, NumberNeverDrawnGivesPlaceholdersAndLinesAtTheBase) {
    const RegressionAnalysis a = AnalyzeRegression(StoreWithTestedIn({}), kTested);
    for (const PeriodConstants& c : kPeriods) {
        SCOPED_TRACE(c.label);
        const RegressionPeriod& f = PeriodOf(a, c.period);
        EXPECT_EQ(f.firstRow, c.firstRow);
        EXPECT_EQ(f.n, c.n);
        EXPECT_EQ(f.meanY, 0);
        EXPECT_EQ(f.slope, 0);
        EXPECT_FALSE(f.correlated);
        EXPECT_EQ(f.coefficientText, "  --.---");
        EXPECT_EQ(f.percentText, "{--.---%}");
        EXPECT_EQ(f.factorText, "   0.00");
        EXPECT_EQ(f.frequencyText, " 0.00%");
        EXPECT_EQ(f.lineLeftX, c.leftX);
        EXPECT_EQ(f.lineLeftY, c.base);
        EXPECT_EQ(f.lineRightX, 629);
        EXPECT_EQ(f.lineRightY, c.base);
    }
}

TEST(AnalyzeRegression, NumberInEveryDrawOfAPeriodHasNoCorrelation) {
    const RegressionAnalysis a = AnalyzeRegression(StoreWithTestedIn(RowRange(197, 208)), kTested);
    const RegressionPeriod& f = PeriodOf(a, 5);
    EXPECT_FALSE(f.correlated);
    EXPECT_EQ(f.coefficientText, "  --.---");
    EXPECT_EQ(f.percentText, "{--.---%}");
    EXPECT_EQ(f.factorText, "   0.00");
    EXPECT_EQ(f.frequencyText, "100.00") << "only six characters of 100.00%";
    EXPECT_EQ(f.ya, 270);
    EXPECT_EQ(f.ye, 270);
    EXPECT_EQ(f.lineLeftY, 161);
    // Over two years the same drawings give 12 of 208.
    EXPECT_TRUE(PeriodOf(a, 1).correlated);
    EXPECT_EQ(PeriodOf(a, 1).frequencyText, " 5.77%");
}

TEST(AnalyzeRegression, SixWeekTextsAndLineEnds) {
    const struct {
        std::set<int> positions;
        const char* coefficient;
        const char* percent;
        const char* factor;
        const char* frequency;
        int ya;
        int ye;
        int leftY;
    } cases[] = {
        // The drawings at the end of the period: the worked case.
        {{11, 12}, "  0.6478", "{41.958%}", "  69.93", "16.67%", -77, 148, 386},
        // Negative correlations keep their sign in front of one space.
        {{1, 2}, " -0.6478", "{41.958%}", " -69.93", "16.67%", 167, -58, -64},
        {{1, 11}, " -0.0648", "{ 0.420%}", "  -6.99", "16.67%", 57, 34, 138},
        {{3}, " -0.3057", "{ 9.345%}", " -24.48", " 8.33%", 65, -13, 83},
        {{10}, "  0.3057", "{ 9.345%}", "  24.48", " 8.33%", -20, 58, 239},
        {{3, 5, 6, 7, 8, 9}, " -0.0483", "{ 0.233%}", "  -6.99", "50.00%", 147, 124, 138},
    };
    for (const auto& c : cases) {
        const RegressionAnalysis a = AnalyzeRegression(StoreWithTestedIn(SixWeekRows(c.positions)), kTested);
        const RegressionPeriod& f = PeriodOf(a, 5);
        SCOPED_TRACE(c.coefficient);
        EXPECT_EQ(f.coefficientText, c.coefficient);
        EXPECT_EQ(f.percentText, c.percent);
        EXPECT_EQ(f.factorText, c.factor);
        EXPECT_EQ(f.frequencyText, c.frequency);
        EXPECT_EQ(f.ya, c.ya);
        EXPECT_EQ(f.ye, c.ye);
        EXPECT_EQ(f.lineLeftY, c.leftY);
        EXPECT_EQ(f.lineRightY, 161);
    }
}

TEST(AnalyzeRegression, FittedValuesAreTruncatedSeparatelyTowardZero) {
    // 270a and 270e for the tested number drawn in the given six-week positions.
    const struct {
        std::set<int> positions;
        double a270;
        double e270;
        int leftY;  // 161 + trunc(270e) - trunc(270a)
    } cases[] = {
        // -77.7 and 148.8: 225, where truncating the difference of 226.6 gives 226.
        {{11, 12}, -77.727, 148.846, 386},
        // -20.5 and 58.8: 78, where the difference gives 79 and rounding both 79.
        {{10}, -20.455, 58.846, 239},
        // 65.5 and -13.8: -78, where flooring -13.8 would give -79.
        {{3}, 65.455, -13.846, 83},
        // 147.3 and 124.6: -23, where the difference gives -22.
        {{3, 5, 6, 7, 8, 9}, 147.273, 124.615, 138},
    };
    for (const auto& c : cases) {
        const RegressionAnalysis a = AnalyzeRegression(StoreWithTestedIn(SixWeekRows(c.positions)), kTested);
        const RegressionPeriod& f = PeriodOf(a, 5);
        EXPECT_NEAR(270 * f.intercept, c.a270, 1e-3);
        EXPECT_NEAR(270 * f.fittedEnd, c.e270, 1e-3);
        EXPECT_EQ(f.lineLeftY, c.leftY) << c.a270 << " " << c.e270;
    }
}

TEST(AnalyzeRegression, ThirtyDrawingsOfTwoYears) {
    // Drawn in the first 30 of the 208 draws, none in the last year.
    const RegressionAnalysis a = AnalyzeRegression(StoreWithTestedIn(RowRange(1, 30)), kTested);
    const RegressionPeriod& f = PeriodOf(a, 1);
    EXPECT_EQ(f.frequencyText, "14.42%");
    EXPECT_EQ(f.coefficientText, " -0.6085");
    EXPECT_EQ(f.percentText, "{37.029%}");
    EXPECT_EQ(f.factorText, "  -3.56");
    EXPECT_EQ(f.ya, 139);
    EXPECT_EQ(f.ye, -60);
    EXPECT_EQ(f.lineLeftX, 9);
    EXPECT_EQ(f.lineLeftY, 98);
    EXPECT_EQ(PeriodOf(a, 2).coefficientText, "  --.---");
    EXPECT_EQ(PeriodOf(a, 2).frequencyText, " 0.00%");
}

TEST(AnalyzeRegression, NothingCarriesOverFromAnEarlierAnalysis) {
    const DrawStore store = StoreWithTestedIn({207, 208});
    AnalyzeRegression(StoreWithTestedIn(RowRange(1, 208)), kTested);
    const RegressionAnalysis again = AnalyzeRegression(store, kTested);
    EXPECT_EQ(PeriodOf(again, 5).coefficientText, "  0.6478");
    EXPECT_EQ(std::count(again.drawn.begin(), again.drawn.end(), 1), 2);
}

}  // namespace
}  // namespace zt::testing
