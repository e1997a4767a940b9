#include "platform/classic_widgets.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QTextOption>

#include "platform/classic_style.h"
#include "platform/system_font.h"

namespace platform {
namespace {

using namespace look;

void Fill(QPainter& painter, int x, int y, int width, int height, QRgb colour) {
    if (width > 0 && height > 0) painter.fillRect(QRect(x, y, width, height), QColor(colour));
}

// One pixel in two along the border of `rect`, in a pattern fixed to the
// widget's pixels.
void DottedRectangle(QPainter& painter, const QRect& rect, QRgb colour) {
    auto dot = [&](int x, int y) {
        if ((x + y) % 2 == 0) Fill(painter, x, y, 1, 1, colour);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        dot(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        dot(rect.right(), y);
    }
}

// Text with its top-left corner at (x, y), the mnemonic letter underlined.
void DrawText(QPainter& painter, int x, int y, const QString& text, QRgb colour) {
    painter.setPen(QColor(colour));
    const QFontMetrics metrics(painter.font());
    const QRect room(x, y, metrics.horizontalAdvance(WithoutMnemonic(text)) + 1, metrics.height());
    painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextDontClip, text);
}

void PaintButton(QPainter& painter, const PushButton& button) {
    const int w = button.width();
    const int h = button.height();
    const bool down = button.isDown();
    Fill(painter, 1, 1, w - 2, h - 2, kLightGrey);
    Fill(painter, 1, 0, w - 2, 1, kBlack);
    Fill(painter, 1, h - 1, w - 2, 1, kBlack);
    Fill(painter, 0, 1, 1, h - 2, kBlack);
    Fill(painter, w - 1, 1, 1, h - 2, kBlack);
    if (down) {
        Fill(painter, 1, 1, w - 2, 1, kDarkGrey);
        Fill(painter, 1, 1, 1, h - 2, kDarkGrey);
    } else {
        // Two rings, the highlight and the shadow meeting on the diagonals.
        for (int i = 0; i < 2; ++i) {
            Fill(painter, 1, 1 + i, w - 3 - i, 1, kWhite);
            Fill(painter, 1 + i, 1, 1, h - 3 - i, kWhite);
            Fill(painter, 1 + i, h - 2 - i, w - 2 - i, 1, kDarkGrey);
            Fill(painter, w - 2 - i, 1 + i, 1, h - 2 - i, kDarkGrey);
        }
    }
    painter.setFont(button.font());
    const QFontMetrics metrics(button.font());
    const QString label = button.text();
    const int textWidth = metrics.horizontalAdvance(WithoutMnemonic(label));
    const int shift = down ? 1 : 0;
    const int x = (w - textWidth) / 2 + shift;
    const int y = (h - metrics.height()) / 2 + shift;
    DrawText(painter, x, y, label, button.isEnabled() ? kBlack : kDarkGrey);
    if (button.hasFocus()) {
        const QRect inside(3, 3, w - 6, h - 6);
        DottedRectangle(painter, QRect(x - 2, y - 1, textWidth + 4, metrics.height() + 2) & inside, kBlack);
    }
}

// A solid triangle pointing right, seven pixels high, its widest column at x.
void SubMenuArrow(QPainter& painter, int x, int centreY, QRgb colour) {
    for (int column = 0; column < 4; ++column)
        Fill(painter, x + column, centreY - 3 + column, 1, 7 - 2 * column, colour);
}

}  // namespace

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setAutoDefault(false);
    setDefault(false);
}

void PushButton::paintEvent(QPaintEvent*) {
    PaintPixelExact(*this, [this](QPainter& painter) { PaintButton(painter, *this); });
}

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent) {
    setNativeMenuBar(false);
    setFont(SystemFont());
    setFixedHeight(kMenuBarHeight);
}

void MenuBar::ToggleKeyboardSelection() {
    // The bar follows Alt itself: a press of Alt alone, then its release. A
    // key event of Alt reports its own modifier flipped: given none, the
    // press says Alt is held; given Alt, the release says nothing is.
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(window(), &release);
}

void MenuBar::paintEvent(QPaintEvent*) {
    PaintPixelExact(*this, [this](QPainter& painter) {
        Fill(painter, 0, 0, width(), height(), kWhite);
        Fill(painter, 0, height() - 1, width(), 1, kBlack);
        painter.setFont(font());
        const QFontMetrics metrics(font());
        for (QAction* action : actions()) {
            const QRect title = actionGeometry(action);
            if (action->isSeparator() || !action->isVisible() || title.isEmpty()) continue;
            const bool selected = action == activeAction();
            if (selected) painter.fillRect(title, QColor(kNavy));
            const QRgb colour = !action->isEnabled() ? kDarkGrey : selected ? kWhite : kBlack;
            DrawText(painter, title.x() + kMenuTitlePadding, title.y() + (title.height() - metrics.height()) / 2,
                     action->text(), colour);
        }
    });
}

MenuPopup::MenuPopup(const QString& title, QWidget* parent) : QMenu(title, parent) {
    setFont(SystemFont());
    setSeparatorsCollapsible(false);
}

void MenuPopup::paintEvent(QPaintEvent*) {
    PaintPixelExact(*this, [this](QPainter& painter) {
        const int w = width();
        const int h = height();
        Fill(painter, 0, 0, w, h, kWhite);
        Fill(painter, 0, 0, w, kMenuBorder, kBlack);
        Fill(painter, 0, h - kMenuBorder, w, kMenuBorder, kBlack);
        Fill(painter, 0, 0, kMenuBorder, h, kBlack);
        Fill(painter, w - kMenuBorder, 0, kMenuBorder, h, kBlack);
        painter.setFont(font());
        const QFontMetrics metrics(font());
        for (QAction* action : actions()) {
            const QRect item = actionGeometry(action);
            if (!action->isVisible() || item.isEmpty()) continue;
            if (action->isSeparator()) {
                Fill(painter, item.x(), item.y() + item.height() / 2, item.width(), 1, kBlack);
                continue;
            }
            const bool selected = action == activeAction() && action->isEnabled();
            if (selected) painter.fillRect(item, QColor(kNavy));
            const QRgb colour = !action->isEnabled() ? kDarkGrey : selected ? kWhite : kBlack;
            DrawText(painter, item.x() + kMenuItemLeftMargin, item.y() + (item.height() - metrics.height()) / 2,
                     action->text(), colour);
            if (action->menu() != nullptr)
                SubMenuArrow(painter, item.right() - kMenuItemRightMargin / 2 - 1, item.y() + item.height() / 2,
                             selected ? kWhite : colour);
        }
    });
}

PixelLabel::PixelLabel(QWidget* parent) : QLabel(parent) {}

void PixelLabel::paintEvent(QPaintEvent*) {
    PaintPixelExact(*this, [this](QPainter& painter) {
        if (const QPixmap shown = pixmap(); !shown.isNull()) {
            painter.drawPixmap(0, 0, shown);
            return;
        }
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        QTextOption layout(alignment());
        layout.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        painter.drawText(QRectF(contentsRect()), text(), layout);
    });
}

}  // namespace platform
