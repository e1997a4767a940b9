#pragma once

#include <string>
#include <string_view>

#include "analyses/periods.h"

namespace zt {

// "Past 2 Years - 208 Draws" and the like, with `separator` between name and count.
inline std::string PeriodCaption(const Period& period, std::string_view separator, std::string_view after = "") {
    return std::string(period.Name)
        .append(separator)
        .append(std::to_string(period.DrawCount))
        .append(" Draws")
        .append(after);
}

}  // namespace zt
