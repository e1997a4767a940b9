#include "analyses/bar_chart.h"

#include <string>

#include "shell/drawing.h"

namespace zt {

void DrawUprightNumber(platform::DeviceContext& dc, int n) {
    const std::string digits = FormatInt(n, 2);
    DrawText(dc, NumberLabelX(n), 363, std::string_view(digits).substr(0, 1));
    DrawText(dc, NumberLabelX(n), 376, std::string_view(digits).substr(1, 1));
}

void DrawHorizontalAxis(platform::DeviceContext& dc) {
    DrawLine(dc, 38, 357, 630, 357, PenStyle::Solid, 3, palette::DarkGreen);
}

void DrawVerticalAxis(platform::DeviceContext& dc) {
    DrawLine(dc, 40, 5, 40, 356, PenStyle::Solid, 3, palette::DarkGreen);
}

}  // namespace zt
