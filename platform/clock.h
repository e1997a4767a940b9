#pragma once

#include <functional>

namespace platform {

// The time of day: hours, minutes, seconds and hundredths of a second.
struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
};

TimeOfDay CurrentTimeOfDay();

// Tests set the clock the program reads; an empty function restores the real one.
void SetTimeOfDaySource(std::function<TimeOfDay()> source);

}  // namespace platform
