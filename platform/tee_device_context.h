#pragma once

#include "platform/device_context.h"

namespace platform {

// Passes every call to the drawing context and a second one that watches it,
// typically a recorder; results come from the drawing context.
class TeeDeviceContext : public DeviceContext {
public:
    TeeDeviceContext(DeviceContext& target, DeviceContext& watcher) : target_(target), watcher_(watcher) {}

    Pen SelectPen(const Pen& pen) override {
        watcher_.SelectPen(pen);
        return target_.SelectPen(pen);
    }
    Brush SelectBrush(const Brush& brush) override {
        watcher_.SelectBrush(brush);
        return target_.SelectBrush(brush);
    }
    void MoveTo(int x, int y) override {
        watcher_.MoveTo(x, y);
        target_.MoveTo(x, y);
    }
    void LineTo(int x, int y) override {
        watcher_.LineTo(x, y);
        target_.LineTo(x, y);
    }
    void Rectangle(int left, int top, int right, int bottom) override {
        watcher_.Rectangle(left, top, right, bottom);
        target_.Rectangle(left, top, right, bottom);
    }
    void TextOut(int x, int y, std::string_view text, int count) override {
        watcher_.TextOut(x, y, text, count);
        target_.TextOut(x, y, text, count);
    }
    Rgb SetTextColor(Rgb colour) override {
        watcher_.SetTextColor(colour);
        return target_.SetTextColor(colour);
    }
    Rgb SetBkColor(Rgb colour) override {
        watcher_.SetBkColor(colour);
        return target_.SetBkColor(colour);
    }
    void CopyBitmap(int x, int y, const Bitmap& bitmap) override {
        watcher_.CopyBitmap(x, y, bitmap);
        target_.CopyBitmap(x, y, bitmap);
    }

private:
    DeviceContext& target_;
    DeviceContext& watcher_;
};

}  // namespace platform
