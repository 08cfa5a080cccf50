// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's fonts and their text colours, by the letters of its design.

#include <QColor>
#include <QFont>

class QWidget;

namespace hlavni {

enum class Font { A, B, C, D, E, F, G, H, I, J, K };

QFont fontOf(Font f);

// Navy for A and F, the desktop's window-text colour (an invalid colour) for I and J, black
// otherwise.
QColor colourOf(Font f);

// The font and its colour on the control.
void setFontOf(QWidget* w, Font f);

} // namespace hlavni
