// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The windows' own colours on whatever palette the desktop has. The layout sets its texts in
// black, navy and blue, meant for a light window; on a dark palette each such colour gives
// way to a lighter one of the same hue, and the colours taken from the desktop's palette are
// read again whenever the desktop switches palette.

#include <QColor>
#include <QPalette>

class QCalendarWidget;
class QWidget;

// The contrast of two colours by their relative luminance: 1 (the same) to 21 (black on
// white).
double contrastRatio(const QColor& a, const QColor& b);

// The contrast from which a text counts as readable.
constexpr double kReadableContrast = 4.5;

// `designed` where it reads on `background`; otherwise the colour of its hue and saturation,
// lightened on a dark background or darkened on a light one, that reads comfortably (7:1)
// or, where no colour of that hue does, at least at kReadableContrast.
QColor readableOn(const QColor& designed, const QColor& background);

namespace form {

// One colour for a control's text, whichever role draws it (label, button or edit box),
// while it is enabled; disabled, it keeps the desktop's greyed text and looks disabled.
// An invalid colour stands for the desktop's window text. Each role takes readableOn() its
// own background: the button face, the edit box, or for a label what lies behind it. Applied
// again whenever the control's palette changes, the desktop's switching palette included.
void setTextColour(QWidget* w, const QColor& colour);

// The control's `role` shows the desktop's `source` colour (a panel in the desktop's
// highlight of buttons, say), now and after every change of the desktop's palette.
void followDesktopRole(QWidget* w, QPalette::ColorRole role, QPalette::ColorRole source);

// The month arrows of `calendar`'s title bar drawn in `colour`, now and whenever the
// calendar would take the style's again. The style draws them in the desktop's text colour,
// which on a dark desktop all but vanishes on a light title bar.
void setMonthArrowColour(QCalendarWidget* calendar, const QColor& colour);

} // namespace form
