#pragma once

// Qt's widgets with pictures of the Windows 3.x look. Each keeps its Qt
// behaviour (clicks, focus, keyboard, menus of QActions) and only paints
// itself, at one pixel per logical pixel, scaled by whole pixels. Only
// platform code and tests include this.

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace platform {

// A push button: light-grey face, black outline without its corner pixels,
// a white highlight and a dark-grey shadow two pixels wide; pressed, the
// label moves one pixel right and down; the focus is a dotted rectangle
// around the label.
class PushButton : public QPushButton {
public:
    PushButton(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The menu bar: white, a black line under it, black titles; the selected
// title navy with white text. Titles after a separator stand at the right
// end. F10 selects the first title as Alt does.
class MenuBar : public QMenuBar {
public:
    explicit MenuBar(QWidget* parent);

    // As a tap of Alt: selects the first title, or leaves the bar when it is
    // already selected.
    void ToggleKeyboardSelection();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A dropdown or sub-menu: white inside a black border; the selected item
// navy with white text, greyed items dark grey, a black arrow for a sub-menu.
class MenuPopup : public QMenu {
public:
    MenuPopup(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A static text or an icon of a dialog, drawn without antialiasing at one
// pixel per logical pixel. Text wraps at word boundaries and, for a word
// longer than the width, anywhere.
class PixelLabel : public QLabel {
public:
    explicit PixelLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
