// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TickLabel.h"

#include <QFrame>
#include <QPaintEvent>
#include <QPainter>

// Sets and draws a label's text while repainting as little as possible. changeText() finds the
// first character that differs and schedules only the strip from there to the right edge;
// paintEvent() then draws the glyphs reaching into that strip. Both rely on setGlyphs(), which
// caches one glyph and position per character for the current font and text. WA_OpaquePaintEvent
// carries the backdrop decision from paintOwnBackdrop() to paintEvent(), which checks it again
// before painting.
void TickLabel::changeText(const QString& text) {
    const QString old = this->text();
    if (testAttribute(Qt::WA_UpdatesDisabled) || old.size() != text.size() || !setGlyphs()) {
        setText(text);
        return;
    }
    // The glyphs are still the old text's here. From "12:34:58" to "12:34:59" first ends at 7, so
    // painting starts two pixels left of the eighth glyph; for an equal text it ends past the last
    // glyph and the strip is empty.
    qsizetype first = 0;
    while (first < old.size() && old.at(first) == text.at(first))
        ++first;
    const int from = first < glyphs_.positions().size()
                         ? contentsRect().left() + int(glyphs_.positions().at(first).x()) - 2
                         : width();
    // QLabel repaints the whole label for a new text; the part before the first change
    // stays as it stands (a glyph's overhang is covered by the two pixels to spare).
    paintOwnBackdrop();
    // With updates off, the full repaint that setText() asks for is dropped. The attribute is set
    // directly because setUpdatesEnabled(true) would itself repaint the whole label.
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    update(QRect(from, 0, width() - from, height()));
}

bool TickLabel::setGlyphs() {
    if (rawFontOf_ != font() || !rawFont_.isValid()) {
        rawFont_ = QRawFont::fromFont(font());
        rawFontOf_ = font();
        // Otherwise an unchanged text would keep the glyphs of the previous font.
        glyphsOf_.clear();
    }
    if (glyphsOf_ == text() && !glyphs_.isEmpty())
        return true;
    const QList<quint32> indexes = rawFont_.glyphIndexesForString(text());
    // Index 0 is the font's missing glyph. Equal sizes guarantee one glyph per QChar, which lets
    // changeText() use a character index as a position index.
    if (!rawFont_.isValid() || indexes.size() != text().size() || indexes.contains(0u))
        return false;
    const QList<QPointF> advances =
        rawFont_.advancesForGlyphIndexes(indexes, QRawFont::KernedAdvances);
    QList<QPointF> positions;
    positions.reserve(indexes.size());
    // Each glyph starts where the advances before it end: advances 7, 7, 4 give x = 0, 7, 14.
    QPointF pen;
    for (const QPointF& advance : advances) {
        positions.append(pen);
        pen += advance;
    }
    glyphs_.setRawFont(rawFont_);
    glyphs_.setGlyphIndexes(indexes);
    glyphs_.setPositions(positions);
    glyphsOf_ = text();
    return true;
}

bool TickLabel::onPlainBackdrop() const {
    const QWidget* parent = parentWidget();
    if (!parent || autoFillBackground() || !parent->autoFillBackground() ||
        parent->testAttribute(Qt::WA_StyleSheet) || testAttribute(Qt::WA_StyleSheet))
        return false;
    const QBrush fill = parent->palette().brush(parent->backgroundRole());
    if (fill.style() != Qt::SolidPattern || !fill.isOpaque())
        return false;
    // A label reaching over the parent's frame border would need that border painted beneath it.
    const auto* frame = qobject_cast<const QFrame*>(parent);
    if (!(frame ? frame->contentsRect() : parent->rect()).contains(geometry()))
        return false;
    // Nothing of the parent's under the label but its fill.
    for (const QObject* child : parent->children()) {
        // Children are listed from bottom to top, so siblings after this one lie above the label
        // and don't matter.
        if (child == this)
            break;
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling && sibling->isVisible() && !sibling->isWindow() &&
            sibling->geometry().intersects(geometry()))
            return false;
    }
    return true;
}

void TickLabel::paintOwnBackdrop() {
    const bool own = onPlainBackdrop();
    if (testAttribute(Qt::WA_OpaquePaintEvent) != own)
        setAttribute(Qt::WA_OpaquePaintEvent, own);
}

void TickLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        paintOwnBackdrop();
}

void TickLabel::paintEvent(QPaintEvent* event) {
    const bool ownBackdrop = testAttribute(Qt::WA_OpaquePaintEvent);
    if (ownBackdrop && !onPlainBackdrop()) {
        // Something came to lie under the label: its parent paints under it again.
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        // Nothing is drawn in this pass; the next one comes with the parent's painting already
        // underneath.
        update();
        return;
    }
    const QBrush backdrop =
        ownBackdrop ? parentWidget()->palette().brush(parentWidget()->backgroundRole()) : QBrush();
    // The plain case of the window's labels; anything else as QLabel draws it.
    if (!isEnabled() || textFormat() == Qt::RichText || wordWrap() || margin() != 0 ||
        indent() != -1 || alignment() != (Qt::AlignLeft | Qt::AlignVCenter) || frameWidth() != 0 ||
        !pixmap().isNull() || font().underline() || !setGlyphs()) {
        // Qt paints nothing beneath an opaque widget, so the fill is needed before QLabel draws
        // too.
        if (ownBackdrop)
            QPainter(this).fillRect(event->rect(), backdrop);
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (ownBackdrop)
        painter.fillRect(event->rect(), backdrop);
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    const qreal lineHeight = rawFont_.ascent() + rawFont_.descent();
    // Centres the line vertically: height 24, ascent 12 and descent 4 put the baseline 16 below
    // the top.
    const qreal baseline = area.top() + (area.height() - lineHeight) / 2 + rawFont_.ascent();
    // Only the glyphs that reach into what is painted: a tick paints the last digits alone.
    const QList<QPointF> positions = glyphs_.positions();
    const qreal overhang = rawFont_.pixelSize() / 2 + 2;
    const qreal left = event->rect().left() - area.left() - overhang;
    const qreal right = event->rect().right() + 1 - area.left() + overhang;
    // Glyphs at 0, 8, 16, 24, 32 with left = 24 give first = 3, as the glyph at 24 may still reach
    // into the strip.
    qsizetype first = 0;
    while (first + 1 < positions.size() && positions.at(first + 1).x() <= left)
        ++first;
    qsizetype end = first;
    while (end < positions.size() && positions.at(end).x() < right)
        ++end;
    if (first == 0 && end == positions.size()) {
        painter.drawGlyphRun(QPointF(area.left(), baseline), glyphs_);
        return;
    }
    QGlyphRun part;
    part.setRawFont(rawFont_);
    part.setGlyphIndexes(glyphs_.glyphIndexes().mid(first, end - first));
    // The positions keep their offsets from the start of the text, so the part is drawn from the
    // same origin as the whole run.
    part.setPositions(positions.mid(first, end - first));
    painter.drawGlyphRun(QPointF(area.left(), baseline), part);
}
