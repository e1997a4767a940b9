#pragma once

// The Windows 3.x look of the platform's own controls: its colours, its
// measures, the style that gives Qt's menus those measures, and the rule by
// which every control is painted at one pixel per logical pixel. Only
// platform code and tests include this.

#include <QProxyStyle>
#include <QRgb>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace platform::look {

// The colours of the look, by palette word.
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kLightGrey = qRgb(192, 192, 192);
inline constexpr QRgb kDarkGrey = qRgb(128, 128, 128);
inline constexpr QRgb kNavy = qRgb(0, 0, 128);
inline constexpr QRgb kRed = qRgb(255, 0, 0);
inline constexpr QRgb kYellow = qRgb(255, 255, 0);

// The menu bar: a row of titles, then a black line under them.
inline constexpr int kMenuTitleHeight = 20;
inline constexpr int kMenuBarHeight = kMenuTitleHeight + 1;
// Space left and right of a title's text, inside its highlight.
inline constexpr int kMenuTitlePadding = 8;

// A dropdown: a 1-pixel black border around items of this height.
inline constexpr int kMenuItemHeight = 18;
inline constexpr int kMenuItemLeftMargin = 8;
// Room right of an item's text, where a sub-menu's arrow stands.
inline constexpr int kMenuItemRightMargin = 20;
inline constexpr int kMenuSeparatorHeight = 8;
inline constexpr int kMenuBorder = 1;

// The text as shown: a single '&' marks the next letter as the mnemonic and is
// left out; "&&" shows one '&'.
QString WithoutMnemonic(const QString& text);

// Paints `draw` into an image of the widget's size at one device pixel per
// logical pixel, starting from transparent, and shows it on the widget with
// every pixel drawn as a k by k block at a whole-number scale factor k.
void PaintPixelExact(QWidget& widget, const std::function<void(QPainter&)>& draw);

// Fusion with the measures and manners of the look: menu bar titles and
// dropdown items of fixed heights, a title after a separator at the right end
// of the bar, Alt for the keyboard, no hover highlight on the bar. It draws
// nothing itself: the platform's widgets paint their own pictures.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

}  // namespace platform::look
