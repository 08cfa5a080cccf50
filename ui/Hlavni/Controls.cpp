// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Hlavni/Controls.h"

#include "ui/TickLabel.h"

#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QShortcut>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTabWidget>

// Gives the main window controls that Qt lacks, and free helpers that act on widgets made
// elsewhere. The controls hold little state of their own: the radio group keeps its selection in a
// QButtonGroup whose ids are the item indexes, and the calendar derives its accent colours from
// the palette. Mouse, keyboard and screen reader input on the picture button all end in the same
// clicked signal. Code that sets the radio group's index raises its signal just as a user's choice
// does, so a handler must expect both.
RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    // Items share the height under the caption, evenly spaced.
    const int top = 16;
    // Shares out the 53 pixels left between the caption and the bottom margin: two items get 26
    // each, three get 17. The test for an empty list avoids a division by zero.
    const int step = items.isEmpty() ? 0 : (73 - top - 4) / int(items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        button->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(i));
        button->setGeometry(8, top + i * step, 420, step);
        // The id is the item's index, which is what lets ItemIndex() and setItemIndex() work
        // without a table of their own.
        buttons_->addButton(button, i);
    }
    // An item that becomes selected, however that happens: a click, the arrow keys, a screen
    // reader's toggle action or setChecked(). Picking the item already selected changes
    // nothing and runs nothing.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // A change of selection toggles two buttons, the old one off and the new one on; only the
        // second counts, so one change gives one signal.
        if (checked)
            emit clicked();
    });
}

void setLabelText(QLabel* label, const QString& text) {
    if (label->text() == text)
        return;
    // Length stands in for width: "12:00:01" to "12:00:02" keeps the label's size, "9:59:59" to
    // "10:00:00" makes it fit itself anew. Must be read before the text is replaced.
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
    // -1 while no item is selected.
    return buttons_->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    // An index without a button, such as -1, leaves the selection as it is.
    if (QAbstractButton* button = buttons_->button(index))
        button->setChecked(true);
}

namespace {

// What a screen reader is told of a ClickableImage: a button, which its press action clicks.
class ClickableImageAccessible : public QAccessibleWidget {
public:
    explicit ClickableImageAccessible(ClickableImage* image)
        : QAccessibleWidget(image, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<ClickableImage*>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* controlsAccessible(const QString& className, QObject* object) {
    // Qt asks installed factories by class name, so the name must match before the cast; null
    // leaves other objects to Qt's own handling.
    if (className == QLatin1String("ClickableImage"))
        return new ClickableImageAccessible(static_cast<ClickableImage*>(object));
    return nullptr;
}

} // namespace

ClickableImage::ClickableImage(QWidget* parent) : QLabel(parent) {
    // A static local is initialised once, so the factory is installed with the first image and not
    // again for each further one.
    static const bool factoryInstalled = (QAccessible::installFactory(controlsAccessible), true);
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
}

void ClickableImage::click() {
    emit clicked();
}

void ClickableImage::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the picture is no click, so a press can be taken back by dragging off it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickableImage::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // A key held down clicks once. Its repeats are still accepted below, so they don't travel
        // on to the parent.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

// The picture fills the control, so the frame is drawn over its edge, whenever the control
// has the focus, however it came by it.
void ClickableImage::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    // Some styles draw the frame only after keyboard navigation; this state makes them draw it
    // after a mouse click too.
    frame.state |= QStyle::State_KeyboardFocusChange;
    frame.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

void turnPagesByKeyboard(QTabWidget* pages) {
    auto turn = [pages](int step) {
        const int count = pages->count();
        // Starts one step away and stops short of a full round, so disabled pages are skipped and
        // nothing happens when no other page is enabled.
        for (int i = 1; i < count; ++i) {
            // C++ keeps the sign in %, hence the added count: from page 0 of 4 with step -1, -1 %
            // 4 is -1, plus 4 gives 3, the last page.
            const int index = ((pages->currentIndex() + step * i) % count + count) % count;
            if (pages->isTabEnabled(index)) {
                pages->setCurrentIndex(index);
                return;
            }
        }
    };
    const QList<std::pair<QKeySequence, int>> keys{
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [key, step] : keys) {
        auto* shortcut = new QShortcut(key, pages);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, pages,
                         [turn, step = step] { turn(step); });
    }
}

void alertOn(QWidget* target, const QString& text) {
    // Set before the focus moves, so the description is already there when a screen reader
    // announces the control.
    target->setAccessibleDescription(text);
    target->setFocus(Qt::OtherFocusReason);
    QAccessibleEvent alert(target, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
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
    form::setMonthArrowColour(this, Qt::black); // on the sky blue bar, whatever the palette
    // The table of days takes the focus for the calendar; the month and year buttons say
    // their month and year, the arrows what they do.
    setAccessibleName(tr("Kalendář"));
    // Object names Qt gives the calendar's inner widgets; one that isn't found is passed over
    // below.
    const std::pair<const char*, QString> names[] = {
        {"qt_calendar_calendarview", tr("Kalendář")},
        {"qt_calendar_prevmonth", tr("Předchozí měsíc")},
        {"qt_calendar_nextmonth", tr("Následující měsíc")},
        {"qt_calendar_yearedit", tr("Rok")},
    };
    for (const auto& [part, name] : names)
        if (auto* w = findChild<QWidget*>(QLatin1String(part)))
            w->setAccessibleName(name);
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
        // Starts from the day's present format, so only its text colour changes.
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
    // The pen is put back afterwards, so this colour doesn't carry over into the cells painted
    // next.
    painter->save();
    painter->setPen(neighbourDayColour());
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    painter->restore();
}
