// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A picture button whose caption comes from the translations: the picture carries no text,
// and the caption is drawn over it here, so the button reads in the session's language.

#include <QColor>
#include <QFont>
#include <QImage>

class QLabel;

// `caption` centred over `picture` in `font` and `colour`, the font made smaller, down to
// a legible least, until the caption fits inside the picture's rounded edge; a caption too
// long even then is elided. Drawn at `scale` device pixels per pixel (the screen's).
QImage captionedPicture(const QImage& picture, const QString& caption, QFont font,
                        const QColor& colour, qreal scale = 1.0);

// The pixel size at which captionedPicture() sets `caption` over a picture `width` wide.
int captionPixelSize(const QString& caption, const QFont& font, int width);

// Shows the picture of `resource` (a JPEG of the program's resources) on `label` with
// `caption` drawn over it; where the picture cannot be read, the caption alone as text.
void showCaptionedPicture(QLabel* label, const QString& resource, const QString& caption);
