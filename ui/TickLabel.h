// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>

// A label whose text changes with the clock (the time, the run, the stopwatch, a countdown).
// A new text of the same length is repainted from its first changed character on, not
// whole; its digits and separators are set glyph by glyph from the font's own advances,
// which costs a fraction of laying the text out anew every second. (No Q_OBJECT: to the
// window it is a label like the others.)
class TickLabel : public QLabel {
public:
    using QLabel::QLabel;
    // The new text, repainting only what changed; setLabelText() calls it.
    void changeText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The text's glyphs from the label's font, placed on the baseline from x = 0; false
    // when the font lacks one of them (another font would stand in: left to QLabel).
    bool setGlyphs();
    // The label paints its parent's plain fill itself, so a new text does not make Qt
    // paint the parent (and its frame) under it; only where that fill is all that lies
    // behind the label.
    void paintOwnBackdrop();
    bool onPlainBackdrop() const;

    QRawFont rawFont_;
    QFont rawFontOf_;
    QGlyphRun glyphs_;
    QString glyphsOf_;
};
