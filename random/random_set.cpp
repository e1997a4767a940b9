#include "random/random_set.h"

#include <random>

#include "platform/clock.h"

namespace zt {

void GenerateRandomSet() {
    const platform::TimeOfDay t = platform::CurrentTimeOfDay();
    std::minstd_rand source(static_cast<std::uint32_t>(((t.hours * 60 + t.minutes) * 60 + t.seconds) * 100 + t.hundredths));
    // A uniform draw of 0..41 without the modulo bias.
    auto draw = [&source] {
        constexpr std::uint32_t range = 42;
        const std::uint32_t span = std::minstd_rand::max() - std::minstd_rand::min() + 1;
        const std::uint32_t limit = span - span % range;
        std::uint32_t value = 0;
        do value = source() - std::minstd_rand::min();
        while (value >= limit);
        return static_cast<std::uint8_t>(value % range);
    };
    for (std::size_t i = 0; i < RandomSet.size(); ++i) {
        bool repeated = true;
        while (repeated) {
            RandomSet[i] = static_cast<std::uint8_t>(draw() + 1);
            repeated = false;
            for (std::size_t j = 0; j < i; ++j) repeated = repeated || RandomSet[j] == RandomSet[i];
        }
    }
}

}  // namespace zt
