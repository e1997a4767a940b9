#include "analyses/patterns.h"

#include "analyses/number_counts.h"
#include "analyses/number_text.h"

namespace zt {
namespace {

constexpr int kBandHeight = 8;

}  // namespace

std::vector<PatternMark> PatternMarks(const DrawStore& store, int indicatedNumber) {
    std::vector<PatternMark> marks;
    for (int r = 1; r <= kRingSlots; ++r)
        for (std::uint8_t n : store.TwoYearTable[static_cast<std::size_t>(r)])
            if (n >= 1 && n <= kHighestNumber) marks.push_back({r, n, n == indicatedNumber});
    return marks;
}

int PatternNumberAt(int y) { return (y - kPatternFirstBandY) / kBandHeight + 1; }

std::string IndicatedNumberText(int number) { return FormatInt(number, 2) + " "; }

}  // namespace zt
