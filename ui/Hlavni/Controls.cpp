// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Hlavni/Controls.h"

#include <QButtonGroup>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    // Items share the height under the caption, as the radio group of the original does.
    const int top = 16;
    const int step = items.isEmpty() ? 0 : (73 - top - 4) / int(items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        button->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(i));
        button->setGeometry(8, top + i * step, 420, step);
        buttons_->addButton(button, i);
    }
    // An item that becomes selected, however that happens: a click, the arrow keys, a screen
    // reader's toggle action or setChecked(). Picking the item already selected changes
    // nothing and runs nothing.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit clicked();
    });
}

void setLabelText(QLabel* label, const QString& text) {
    if (label->text() == text)
        return;
    const bool resize = label->text().size() != text.size();
    auto* tick = dynamic_cast<TickLabel*>(label);
    if (tick && !resize) {
        tick->changeText(text);
        return;
    }
    label->setText(text);
    if (resize)
        label->adjustSize();
}

void TickLabel::changeText(const QString& text) {
    const QString old = this->text();
    if (testAttribute(Qt::WA_UpdatesDisabled) || old.size() != text.size() || !setGlyphs()) {
        setText(text);
        return;
    }
    qsizetype first = 0;
    while (first < old.size() && old.at(first) == text.at(first))
        ++first;
    const int from = first < glyphs_.positions().size()
                         ? contentsRect().left() + int(glyphs_.positions().at(first).x()) - 2
                         : width();
    // QLabel repaints the whole label for a new text; the part before the first change
    // stays as it stands (a glyph's overhang is covered by the two pixels to spare).
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    update(QRect(from, 0, width() - from, height()));
}

bool TickLabel::setGlyphs() {
    if (rawFontOf_ != font() || !rawFont_.isValid()) {
        rawFont_ = QRawFont::fromFont(font());
        rawFontOf_ = font();
        glyphsOf_.clear();
    }
    if (glyphsOf_ == text() && !glyphs_.isEmpty())
        return true;
    const QList<quint32> indexes = rawFont_.glyphIndexesForString(text());
    if (!rawFont_.isValid() || indexes.size() != text().size() || indexes.contains(0u))
        return false;
    const QList<QPointF> advances =
        rawFont_.advancesForGlyphIndexes(indexes, QRawFont::KernedAdvances);
    QList<QPointF> positions;
    positions.reserve(indexes.size());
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

void TickLabel::paintEvent(QPaintEvent* event) {
    // The plain case of the window's labels; anything else as QLabel draws it.
    if (!isEnabled() || textFormat() == Qt::RichText || wordWrap() || margin() != 0 ||
        indent() != -1 || alignment() != (Qt::AlignLeft | Qt::AlignVCenter) || frameWidth() != 0 ||
        !pixmap().isNull() || font().underline() || !setGlyphs()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    const qreal lineHeight = rawFont_.ascent() + rawFont_.descent();
    const qreal baseline = area.top() + (area.height() - lineHeight) / 2 + rawFont_.ascent();
    painter.drawGlyphRun(QPointF(area.left(), baseline), glyphs_);
}

QStringList itemTexts(const QListWidget* list) {
    QStringList texts;
    texts.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

int RadioGroup::ItemIndex() const {
    return buttons_->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    if (QAbstractButton* button = buttons_->button(index))
        button->setChecked(true);
}

void ClickableImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

#include "ui/ReadableColours.h"

#include <QPainter>
#include <QTextCharFormat>

MonthCalendarWidget::MonthCalendarWidget(QWidget* parent) : QCalendarWidget(parent) {
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    setStyleSheet(
        QStringLiteral("#qt_calendar_navigationbar { background-color: rgb(166,202,240); }"
                       "#qt_calendar_navigationbar QToolButton { color: black; }"));
    colourWeekends();
}

QColor MonthCalendarWidget::accent(const QColor& designed) const {
    const QColor base = palette().color(QPalette::Base);
    return base.lightness() < 128 ? readableOn(designed, base) : designed;
}

QColor MonthCalendarWidget::neighbourDayColour() const {
    return accent(palette().color(QPalette::Highlight));
}

void MonthCalendarWidget::colourWeekends() {
    for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        QTextCharFormat format = weekdayTextFormat(day);
        format.setForeground(accent(Qt::red));
        setWeekdayTextFormat(day, format);
    }
}

void MonthCalendarWidget::changeEvent(QEvent* event) {
    QCalendarWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        colourWeekends();
}

void MonthCalendarWidget::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    if (date.month() == monthShown()) {
        QCalendarWidget::paintCell(painter, rect, date);
        return;
    }
    painter->save();
    painter->setPen(neighbourDayColour());
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    painter->restore();
}
