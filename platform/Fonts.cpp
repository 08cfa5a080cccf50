#include "platform/Fonts.h"

#include <QFontDatabase>

namespace {

QFont fontOf(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

void registerApplicationFonts() {
    static const char* const files[] = {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"};
    for (const char* file : files)
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/") +
                                          QLatin1String(file));
}

QFont arialFont(int pixelSize) {
    return fontOf(QStringLiteral("Liberation Sans"), pixelSize);
}
QFont verdanaFont(int pixelSize) {
    return fontOf(QStringLiteral("DejaVu Sans"), pixelSize);
}
QFont tahomaFont(int pixelSize) {
    return fontOf(QStringLiteral("Tahoma"), pixelSize);
}
QFont msSansSerifFont(int pixelSize) {
    return fontOf(QStringLiteral("MS Sans Serif"), pixelSize);
}
