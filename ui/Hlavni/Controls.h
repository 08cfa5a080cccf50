// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small controls the main window needs that Qt does not have as such.

#include <QGroupBox>
#include <QLabel>

class QButtonGroup;
class QListWidget;

// Sets a label's text; the label sizes itself to it, as labels of the window do. A TickLabel
// (ui/TickLabel.h) given a text of the same length repaints only what changed.
void setLabelText(QLabel* label, const QString& text);

// The texts of a list box's items, top first: the lines of the file behind it.
QStringList itemTexts(const QListWidget* list);

// A group box of radio buttons, one below the other, with the index of the selected one.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent);
    int ItemIndex() const;
    void setItemIndex(int index);

signals:
    // Another item became the selected one.
    void clicked();

private:
    QButtonGroup* buttons_;
};

// A picture that is a button: a click of the left mouse button, or Space or Enter while it
// has the focus. Tab reaches it, a focus frame shows it has the focus, and a screen reader
// knows it as a button it can press.
class ClickableImage : public QLabel {
    Q_OBJECT
public:
    explicit ClickableImage(QWidget* parent = nullptr);
    // As a click does.
    void click();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

class QTabWidget;

// Ctrl+Tab and Ctrl+PgDown turn to the next page, Ctrl+Shift+Tab and Ctrl+PgUp to the one
// before, round the ends, from any control of the window: also from a date or time box,
// which would take Ctrl+Tab for its own fields.
void turnPagesByKeyboard(QTabWidget* pages);

// A change the user waits for while the window shows: `target` takes the focus (a screen
// reader says it, with `text` as its description) and assistive technology is told of an
// alert. Pressing the target is the user's answer to it.
void alertOn(QWidget* target, const QString& text);

#include <QCalendarWidget>

// A month calendar whose title bar is sky blue and whose days of the neighbouring months are
// drawn in the highlight colour. On a dark palette that colour and the red of the weekends
// give way to lighter ones of their hue, so the days read there too.
class MonthCalendarWidget : public QCalendarWidget {
    Q_OBJECT
public:
    explicit MonthCalendarWidget(QWidget* parent = nullptr);

    // The colour of the days of the neighbouring months on the current palette.
    QColor neighbourDayColour() const;

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    void changeEvent(QEvent* event) override;

private:
    // `designed` as it stands on a light palette, its readable counterpart on a dark one.
    QColor accent(const QColor& designed) const;
    void colourWeekends();
};
