#pragma once

#include <vector>

#include "platform/device_context.h"

namespace platform {

// A device-independent picture: a palette of up to 16 colours and one palette
// index per pixel, rows from the top.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, std::vector<Rgb> palette, std::vector<std::uint8_t> pixels)
        : width_(width), height_(height), palette_(std::move(palette)), pixels_(std::move(pixels)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<Rgb>& Palette() const { return palette_; }
    Rgb PixelAt(int x, int y) const { return palette_[pixels_[static_cast<std::size_t>(y * width_ + x)]]; }
    bool IsEmpty() const { return width_ == 0 || height_ == 0; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> palette_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace platform
