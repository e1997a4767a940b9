#include "platform/system_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace platform {
namespace {

QFont MakeFont(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setKerning(false);
    return font;
}

QFont LoadSystemFont() {
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(ZT_SYSTEM_FONT_PATH));
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        std::fprintf(stderr, "zorvanta-analyzer: cannot load the system font %s; using DejaVu Sans Bold instead\n",
                     ZT_SYSTEM_FONT_PATH);
        return MakeFont(QStringLiteral("DejaVu Sans"), 12);
    }
    return MakeFont(families.front(), 16);
}

}  // namespace

const QFont& SystemFont() {
    static const QFont font = LoadSystemFont();
    return font;
}

int TextWidth(std::string_view text) {
    const QFontMetrics metrics(SystemFont());
    return metrics.horizontalAdvance(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

int TextHeight() {
    const QFontMetrics metrics(SystemFont());
    return metrics.height();
}

}  // namespace platform
