#pragma once

#include "platform/device_context.h"

class QPainter;

namespace platform {

// Draws with a QPainter that is already active on its target, following the
// pixel rules of DeviceContext. The caller keeps the painter: its clip region
// limits everything drawn here, and it must stay active while this context is
// used. The context sets the painter's font, pen and brush as it draws and
// does not put them back.
class PainterDeviceContext : public DeviceContext {
public:
    explicit PainterDeviceContext(QPainter& painter);

    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void TextOut(int x, int y, std::string_view text, int count) override;
    Rgb SetTextColor(Rgb colour) override;
    Rgb SetBkColor(Rgb colour) override;
    void CopyBitmap(int x, int y, const Bitmap& bitmap) override;

private:
    void ThinLine(int x1, int y1, int x2, int y2, bool dotted);
    void WideLine(int x1, int y1, int x2, int y2);
    void DottedBorder(int left, int top, int lastX, int lastY);

    QPainter& painter_;
    Pen pen_{};
    Brush brush_{};
    Rgb textColour_{0, 0, 0};
    Rgb bkColour_{255, 255, 255};
    int x_ = 0;
    int y_ = 0;
};

}  // namespace platform
