#include "tools/shipped_draws_generator.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>

namespace zt::tools {
namespace {

constexpr int kDrawCount = 209;
constexpr int kHighestNumber = 42;
constexpr int kMostDrawnCount = 37;
constexpr int kLeastDrawnCount = 20;
// With this seed the random draws already meet the counts, so the repair
// below leaves them as drawn; it only acts if the seed or a fixed row changes.
constexpr std::uint32_t kSeed = 19950342;

struct FixedRow {
    int ArchiveIndex;
    ShippedRow Numbers;
};

// Rows the program quotes. Index 41 is kept in the order it was entered in.
constexpr std::array<FixedRow, 4> kFixedRows{{
    {0, {9, 11, 19, 22, 29, 42}},
    {1, {8, 11, 16, 22, 26, 33}},
    {41, {11, 15, 14, 36, 39, 40}},
    {208, {4, 10, 16, 18, 26, 29}},
}};

using NumberCounts = std::array<int, kHighestNumber + 1>;

// Uniform integers from a fully specified engine. The mapping to a range is
// done here by rejection, so the results do not depend on the library's
// distributions.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    // Uniform in 0..n-1.
    int Below(int n) {
        const std::uint64_t span = std::uint64_t{1} << 32;
        const std::uint64_t limit = span - span % static_cast<std::uint64_t>(n);
        for (;;) {
            const std::uint64_t value = engine_();
            if (value < limit) {
                return static_cast<int>(value % static_cast<std::uint64_t>(n));
            }
        }
    }

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(Below(i + 1))]);
        }
    }

private:
    std::mt19937 engine_;
};

ShippedRow RandomDraw(Dice& dice) {
    std::array<int, kHighestNumber> pool{};
    for (int n = 0; n < kHighestNumber; ++n) {
        pool[static_cast<std::size_t>(n)] = n + 1;
    }
    ShippedRow row{};
    for (std::size_t j = 0; j < row.size(); ++j) {
        const auto k = j + static_cast<std::size_t>(dice.Below(kHighestNumber - static_cast<int>(j)));
        std::swap(pool[j], pool[k]);
        row[j] = pool[j];
    }
    std::sort(row.begin(), row.end());
    return row;
}

bool Holds(const ShippedRow& row, int number) { return std::find(row.begin(), row.end(), number) != row.end(); }

NumberCounts CountNumbers(const std::vector<ShippedRow>& rows) {
    NumberCounts counts{};
    for (const ShippedRow& row : rows) {
        for (int number : row) {
            ++counts[static_cast<std::size_t>(number)];
        }
    }
    return counts;
}

// Rebalances the random rows until the counts over all rows run from exactly
// kLeastDrawnCount to exactly kMostDrawnCount. Each step moves one drawing of
// a number `from` to a number `to` in a random free row that holds `from` and
// not `to`, so every row stays six distinct numbers.
class Repair {
public:
    Repair(std::vector<ShippedRow>& rows, const std::vector<bool>& fixed, Dice& dice)
        : rows_(rows), fixed_(fixed), dice_(dice) {}

    void Run() {
        ClampCounts();
        RaiseMostDrawn();
        LowerLeastDrawn();
        const NumberCounts counts = CountNumbers(rows_);
        const auto [least, most] = std::minmax_element(counts.begin() + 1, counts.end());
        if (*least != kLeastDrawnCount || *most != kMostDrawnCount) {
            throw std::logic_error("shipped draws could not be balanced");
        }
    }

private:
    // Every number once, in random order, then ordered by count so that ties
    // fall in random order.
    std::vector<int> ByCount(const NumberCounts& counts, bool highestFirst) {
        std::vector<int> numbers;
        for (int n = 1; n <= kHighestNumber; ++n) {
            numbers.push_back(n);
        }
        dice_.Shuffle(numbers);
        std::stable_sort(numbers.begin(), numbers.end(), [&](int a, int b) {
            const int countA = counts[static_cast<std::size_t>(a)];
            const int countB = counts[static_cast<std::size_t>(b)];
            return highestFirst ? countA > countB : countA < countB;
        });
        return numbers;
    }

    bool Move(int from, int to) {
        std::vector<std::size_t> candidates;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (!fixed_[i] && Holds(rows_[i], from) && !Holds(rows_[i], to)) {
                candidates.push_back(i);
            }
        }
        if (candidates.empty()) {
            return false;
        }
        ShippedRow& row = rows_[candidates[static_cast<std::size_t>(dice_.Below(static_cast<int>(candidates.size())))]];
        *std::find(row.begin(), row.end(), from) = to;
        std::sort(row.begin(), row.end());
        return true;
    }

    // Moves a drawing of `from` to the first number of `targets` that can take it.
    void MoveToFirstPossible(int from, const std::vector<int>& targets) {
        for (int to : targets) {
            if (to != from && Move(from, to)) {
                return;
            }
        }
        throw std::logic_error("no row can take the move");
    }

    // Moves a drawing to `to` from the first number of `sources` that can give it.
    void MoveFromFirstPossible(const std::vector<int>& sources, int to) {
        for (int from : sources) {
            if (from != to && Move(from, to)) {
                return;
            }
        }
        throw std::logic_error("no row can give the move");
    }

    // Brings every count into kLeastDrawnCount..kMostDrawnCount, trading
    // between the most and the least drawn numbers.
    void ClampCounts() {
        for (;;) {
            const NumberCounts counts = CountNumbers(rows_);
            const std::vector<int> highest = ByCount(counts, true);
            const std::vector<int> lowest = ByCount(counts, false);
            if (counts[static_cast<std::size_t>(highest.front())] > kMostDrawnCount) {
                MoveToFirstPossible(highest.front(), lowest);
            } else if (counts[static_cast<std::size_t>(lowest.front())] < kLeastDrawnCount) {
                MoveFromFirstPossible(highest, lowest.front());
            } else {
                return;
            }
        }
    }

    // Lifts one most drawn number to kMostDrawnCount, taking from the next
    // most drawn ones.
    void RaiseMostDrawn() {
        const int top = ByCount(CountNumbers(rows_), true).front();
        while (CountNumbers(rows_)[static_cast<std::size_t>(top)] < kMostDrawnCount) {
            MoveFromFirstPossible(ByCount(CountNumbers(rows_), true), top);
        }
    }

    // Lowers one least drawn number to kLeastDrawnCount, giving to the next
    // least drawn ones.
    void LowerLeastDrawn() {
        const int bottom = ByCount(CountNumbers(rows_), false).front();
        while (CountNumbers(rows_)[static_cast<std::size_t>(bottom)] > kLeastDrawnCount) {
            MoveToFirstPossible(bottom, ByCount(CountNumbers(rows_), false));
        }
    }

    std::vector<ShippedRow>& rows_;
    const std::vector<bool>& fixed_;
    Dice& dice_;
};

}  // namespace

std::vector<ShippedRow> GenerateShippedDraws() {
    Dice dice(kSeed);
    std::vector<ShippedRow> rows(kDrawCount);
    std::vector<bool> fixed(kDrawCount, false);
    for (const FixedRow& row : kFixedRows) {
        fixed[static_cast<std::size_t>(row.ArchiveIndex)] = true;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = RandomDraw(dice);
    }
    for (const FixedRow& row : kFixedRows) {
        rows[static_cast<std::size_t>(row.ArchiveIndex)] = row.Numbers;
    }
    Repair(rows, fixed, dice).Run();
    return rows;
}

std::string GenerateShippedDrawsFile() {
    std::string text =
        "// Generated by tools/make_shipped_draws (target zt-make-shipped-draws).\n"
        "// Do not edit by hand: change the generator and run it again.\n"
        "//\n"
        "// The shipped draws by archive index, from 0 (Wednesday March 1, 1995) to\n"
        "// 208 (Wednesday February 26, 1997), one row per draw in stored order.\n";
    for (const ShippedRow& row : GenerateShippedDraws()) {
        text += '{';
        for (std::size_t j = 0; j < row.size(); ++j) {
            if (j > 0) {
                text += ", ";
            }
            text += std::to_string(row[j]);
        }
        text += "},\n";
    }
    return text;
}

}  // namespace zt::tools
