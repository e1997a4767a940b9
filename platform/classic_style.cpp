#include "platform/classic_style.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace platform::look {

QString WithoutMnemonic(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

void PaintPixelExact(QWidget& widget, const std::function<void(QPainter&)>& draw) {
    QImage picture(widget.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        draw(painter);
    }
    // Without smooth transformation the raster engine samples the nearest
    // pixel, so a whole-number scale repeats each pixel exactly.
    QPainter screen(&widget);
    screen.setRenderHint(QPainter::SmoothPixmapTransform, false);
    screen.drawImage(QRect(QPoint(0, 0), widget.size()), picture);
}

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
        case PM_MenuBarPanelWidth:
        case PM_MenuBarItemSpacing:
        case PM_MenuBarHMargin:
        case PM_MenuBarVMargin:
        case PM_MenuHMargin:
        case PM_MenuVMargin:
        case PM_MenuDesktopFrameWidth:
        case PM_MenuTearoffHeight:
        case PM_MenuScrollerHeight: return 0;
        // A sub-menu's border lies on its parent's border.
        case PM_MenuPanelWidth:
        case PM_SubMenuOverlap: return kMenuBorder;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize ClassicStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                     const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    switch (type) {
        case CT_MenuBar:
        case CT_Menu: return size;
        case CT_MenuBarItem:
        case CT_MenuItem: {
            if (item == nullptr || widget == nullptr) break;
            if (item->menuItemType == QStyleOptionMenuItem::Separator) return {size.width(), kMenuSeparatorHeight};
            const int text = QFontMetrics(widget->font()).horizontalAdvance(WithoutMnemonic(item->text));
            if (type == CT_MenuBarItem) return {text + 2 * kMenuTitlePadding, kMenuTitleHeight};
            return {text + kMenuItemLeftMargin + kMenuItemRightMargin, kMenuItemHeight};
        }
        default: break;
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int ClassicStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    switch (hint) {
        case SH_DrawMenuBarSeparator:
        case SH_MenuBar_AltKeyNavigation:
        case SH_Menu_MouseTracking:
        case SH_Menu_SpaceActivatesItem:
        case SH_UnderlineShortcut: return 1;
        case SH_MenuBar_MouseTracking:
        case SH_Menu_AllowActiveAndDisabled:
        case SH_Menu_FlashTriggeredItem:
        case SH_Menu_FadeOutOnHide:
        case SH_Menu_Scrollable:
        case SH_Menu_SupportsSections:
        case SH_Menu_KeyboardSearch: return 0;
        default: return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

}  // namespace platform::look
