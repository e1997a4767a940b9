#pragma once

// The Qt side of a window object. The platform, the developer tools, the bench
// and the tests include this; the program's own code sees only window.h.

#include <QImage>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QWidget>

#include <map>
#include <vector>

#include "platform/window.h"

namespace platform {

class ClientWidget;

// The top-level widget: menu bar above, client area below.
class FrameWidget : public QWidget {
public:
    explicit FrameWidget(Window& owner);
    Window& owner;
    bool hasSystemMenu = false;

protected:
    void closeEvent(QCloseEvent* event) override;
};

// The client area. Everything the program draws goes into `surface`, in the
// paint cycle and outside it; the widget shows the surface.
class ClientWidget : public QWidget {
public:
    ClientWidget(Window& owner, QWidget* parent);
    Window& owner;
    QImage surface;
    QRegion pendingPaint;
    QRegion pendingErase;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

struct WindowNative {
    FrameWidget* frame = nullptr;
    ClientWidget* client = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenuBar* helpBar = nullptr;
    std::map<int, QAction*> actions;
    std::map<int, QPushButton*> buttons;
    std::vector<Window*> ownedWindows;
    bool created = false;
};

// The window object a widget belongs to, or null.
Window* WindowOfWidget(QWidget* widget);

}  // namespace platform
