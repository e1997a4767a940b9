#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

std::function<TimeOfDay()>& Source() {
    static std::function<TimeOfDay()> source;
    return source;
}

TimeOfDay SystemTimeOfDay() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    const int hundredths =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count() / 10);
    return {local.tm_hour, local.tm_min, local.tm_sec, hundredths};
}

}  // namespace

TimeOfDay CurrentTimeOfDay() { return Source() ? Source()() : SystemTimeOfDay(); }

void SetTimeOfDaySource(std::function<TimeOfDay()> source) { Source() = std::move(source); }

}  // namespace platform
