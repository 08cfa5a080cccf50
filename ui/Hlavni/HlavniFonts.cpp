// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Hlavni/HlavniFonts.h"

#include "platform/Fonts.h"
#include "ui/ReadableColours.h"

#include <QWidget>

namespace hlavni {

namespace {
// Maps each letter of the window's design to a font and a text colour, and puts both on a control
// in one call. The two switches are independent, so a new letter needs a look at both: the colour
// falls back to black by default, while the font switch has no default.
const QColor kNavy(0, 0, 128);
}

QFont fontOf(Font f) {
    QFont font;
    switch (f) {
    case Font::A:
        return arialFont(11);
    case Font::B:
        return arialFont(13);
    case Font::C:
        font = verdanaFont(15);
        font.setBold(true);
        return font;
    case Font::D:
        font = verdanaFont(16);
        break;
    case Font::E:
        font = verdanaFont(13);
        break;
    case Font::F:
        return arialFont(32);
    case Font::G:
        return arialFont(11);
    case Font::H:
        return tahomaFont(11);
    case Font::I:
        font = verdanaFont(13);
        break;
    case Font::J:
        return arialFont(11);
    case Font::K:
        return arialFont(9);
    }
    font.setBold(true);
    font.setItalic(true);
    return font;
}

QColor colourOf(Font f) {
    switch (f) {
    case Font::A:
    case Font::F:
        return kNavy;
    case Font::I:
    case Font::J:
        return QColor();
    default:
        return Qt::black;
    }
}

void setFontOf(QWidget* w, Font f) {
    w->setFont(fontOf(f));
    form::setTextColour(w, colourOf(f));
}

} // namespace hlavni
