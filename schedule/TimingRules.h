// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// The timing shared by the alarm and the shutdown timer. Both measure against the time of
// day that the clock tick last decoded, combined with today's date, and never count down by
// subtraction: the time left is recomputed from the target every time.

struct TimeOfDay {
    quint16 hour = 0;
    quint16 minute = 0;
    quint16 second = 0;
};

// The whole seconds of a QTime, and back.
TimeOfDay timeOfDay(const QTime& time);
QTime toQTime(TimeOfDay time);

struct CountdownTarget {
    TimeOfDay time;
    bool tomorrow = false; // the target date is today + 1
};

// now + duration in 16-bit unsigned arithmetic, one carry per field; past 23 hours the
// target moves to tomorrow.
CountdownTarget countdownTarget(TimeOfDay now, TimeOfDay duration);

struct TimeLeft {
    qint32 hours = 0;   // floor of the difference in hours; negative once the target passed
    qint32 minutes = 0; // 0..59
    qint32 seconds = 0; // 0..59
    bool isZero() const { return hours == 0 && minutes == 0 && seconds == 0; }
    bool isPast() const { return hours < 0; }
};

TimeLeft remainingTime(TimeOfDay target, const QDate& targetDate, TimeOfDay now,
                       const QDate& today);

// "00" pictures joined by ":": 00:30:00, 123:04:05, -01:59:59.
QString remainingTimeText(const TimeLeft& left);
