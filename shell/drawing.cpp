#include "shell/drawing.h"

#include <charconv>
#include <cmath>
#include <string>

namespace zt {

using platform::Brush;
using platform::Pen;

void DrawLine(DeviceContext& dc, int x1, int y1, int x2, int y2, PenStyle style, int width, Rgb colour) {
    const Pen previous = dc.SelectPen(Pen{style, width, colour});
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
    dc.SelectPen(previous);
}

void DrawFilledRect(DeviceContext& dc, int left, int top, int right, int bottom, int width, Rgb colour) {
    const Pen previousPen = dc.SelectPen(Pen{PenStyle::Solid, width, colour});
    const Brush previousBrush = dc.SelectBrush(Brush{palette::LightGrey});
    dc.Rectangle(left, top, right, bottom);
    dc.SelectBrush(previousBrush);
    dc.SelectPen(previousPen);
}

void DrawFrame(DeviceContext& dc, int x1, int y1, int x2, int y2, int width, Rgb colour) {
    const Pen previous = dc.SelectPen(Pen{PenStyle::Solid, width, colour});
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y1);
    dc.LineTo(x2, y2);
    dc.LineTo(x1, y2);
    dc.LineTo(x1, y1);
    dc.SelectPen(previous);
}

void DrawText(DeviceContext& dc, int x, int y, std::string_view text) {
    dc.TextOut(x, y, text, static_cast<int>(text.size()));
}

void DrawText(DeviceContext& dc, int x, int y, std::string_view text, Rgb colour) {
    dc.SetTextColor(colour);
    dc.TextOut(x, y, text, static_cast<int>(text.size()));
}

std::string FormatInt(int value, int width) {
    return PadLeft(std::to_string(value), width > 0 ? static_cast<std::size_t>(width) : 0);
}

// The value is rounded as the shortest decimal text that reads back as the
// same double, so that 0.125 or 0.64775 round up as written even though the
// nearest doubles lie just below them.
std::string FormatFraction(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");

    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    const std::string shortest(buffer, result.ptr);
    const std::size_t point = shortest.find('.');
    std::string whole = shortest.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : shortest.substr(point + 1);

    const auto kept = static_cast<std::size_t>(decimals);
    const bool roundUp = fraction.size() > kept && fraction[kept] >= '5';
    fraction.resize(kept, '0');
    if (roundUp) {
        std::string digits = whole + fraction;
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
        whole = digits.substr(0, digits.size() - kept);
        fraction = digits.substr(digits.size() - kept);
    }

    std::string text = value < 0 ? "-" : "";
    text += whole;
    if (kept > 0) text += "." + fraction;
    return text;
}

std::string PadLeft(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

}  // namespace zt
