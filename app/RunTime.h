// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The arithmetic and texts of the run-time meter (RunMeter): durations as texts
// "000 : 00 : 00 : 00" (days with at least three digits, then hours, minutes, seconds), the
// total over all runs, the time of day and the history line of a run.

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>

struct Duration {
    qint32 days = 0;
    qint32 hours = 0;
    qint32 minutes = 0;
    qint32 seconds = 0;
    bool operator==(const Duration&) const = default;
};

QString durationText(const Duration& d);

// Takes a duration text apart at its " : " separators, so totals of 1000 days or more read
// right. Empty when the text is not a duration text.
std::optional<Duration> parseDurationText(const QString& text);

// Whole days, hours, minutes and seconds of a span of milliseconds; the milliseconds left
// over are dropped.
Duration durationOf(quint64 ms);

// The duration in seconds; fields past their range (minutes over 59, say) count as they are.
qint64 secondsOf(const Duration& d);

// saved + run, field by field, then one carry per field: seconds, minutes, hours.
Duration addRunToTotal(const Duration& saved, const Duration& run);

// The locale's long time text with "0" in front below 10 o'clock (09:05:03).
QString timeOfDayText(const QTime& time, const QLocale& locale);

// A run's history line: start date---start time ||| end date---end time ||| total ||| run.
QString historyLine(const QString& startDateText, const QString& startTimeText,
                    const QDate& endDate, const QString& endTimeText, const QString& totalRunText,
                    const QString& todayRunText);

// "dd.MM.yyyy", the same in every locale.
QString historyDateText(const QDate& date);
