// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Fonts.h"

#include <QFontDatabase>

namespace {

QFont fontOf(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

// Adding a font sets up the system's whole font configuration, which a start hidden in the
// tray does without: the fonts are added when a window first asks for Tahoma.
void registerApplicationFonts() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    static const char* const files[] = {"tahoma.ttf", "tahomabd.ttf"};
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
    registerApplicationFonts();
    return fontOf(QStringLiteral("Tahoma"), pixelSize);
}
// fonts-wine's "MS Sans Serif" is no help here: it holds bitmaps of 13, 16 and 20 pixels
// only, so 11 pixels come out as 13, and its "í" sits two pixels right of where "i" does
// ("informac í"). Tahoma, the face that took its place as the dialog font, has every Czech
// letter at any size.
QFont msSansSerifFont(int pixelSize) {
    return tahomaFont(pixelSize);
}
