// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The timeline of the chart window: one row per calendar day of the period, newest on top, a
// 0–24 h axis, and a bar for every piece of a run in that day. It paints only the rows in
// sight, so ten years of days cost no more than a month. The hour axis stays at the top of
// what is in sight while the rows scroll under it.

#include "app/RunHistoryDays.h"

#include <QWidget>

class TimelineView : public QWidget {
    Q_OBJECT
public:
    explicit TimelineView(const QLocale& locale, QWidget* parent = nullptr);

    // What to draw: the days of `range` from `days`, which must outlive the view (or the
    // next call).
    void setDays(const RunHistoryDays* days, const PeriodRange& range);

    // The runs of a day as words: "8:00–12:30, 22:15–24:00 (běží)".
    static QString runsText(const QList<DayPiece>& pieces);

    static constexpr int kRowHeight = 18;
    static constexpr int kAxisHeight = 20;

    QSize sizeHint() const override;
    // The day of the row at `y` of the view; invalid outside the rows.
    QDate dayAt(int y) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QString dayText(const QDate& day) const;
    int barLeft() const;
    int barWidth() const;

    QLocale locale_;
    const RunHistoryDays* days_ = nullptr;
    PeriodRange range_;
    mutable int labelWidth_ = -1; // measured at the first need, in the view's font
};
