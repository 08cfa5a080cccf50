// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Hlavni/Controls.h"

#include "ui/TickLabel.h"

#include <QButtonGroup>
#include <QListWidget>
#include <QMouseEvent>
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
