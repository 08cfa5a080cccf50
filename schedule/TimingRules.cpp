// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schedule/TimingRules.h"

// Does the arithmetic of a time of day: splits a QTime into whole-second fields and back, adds a
// duration to now, and measures the time left to a dated target. Sums and differences go field by
// field with a carry or borrow, and remainingTimeText prints what remainingTime returns, sign
// included.
TimeOfDay timeOfDay(const QTime& time) {
    return {quint16(time.hour()), quint16(time.minute()), quint16(time.second())};
}

QTime toQTime(TimeOfDay time) {
    return QTime(time.hour, time.minute, time.second);
}

CountdownTarget countdownTarget(TimeOfDay now, TimeOfDay duration) {
    CountdownTarget target;
    quint16 second = quint16(now.second + duration.second);
    quint16 minute = quint16(now.minute + duration.minute);
    quint16 hour = quint16(now.hour + duration.hour);
    if (second >= 60) {
        second = quint16(second - 60);
        minute = quint16(minute + 1);
    }
    if (minute >= 60) {
        minute = quint16(minute - 60);
        hour = quint16(hour + 1);
    }
    // One subtraction is enough for valid times of day: the largest sum is 23 + 23 + 1 = 47 hours.
    if (hour >= 24) {
        hour = quint16(hour - 24);
        target.tomorrow = true;
    }
    target.time = {hour, minute, second};
    return target;
}

TimeLeft remainingTime(TimeOfDay target, const QDate& targetDate, TimeOfDay now,
                       const QDate& today) {
    TimeLeft left;
    left.seconds = qint32(target.second) - qint32(now.second);
    // The borrow is read before the seconds are lifted by 60 below. From 10:59:50 to 11:00:10:
    // seconds -40, minutes 0 - 59 - 1 = -60, hours 0, hence 00:00:20.
    left.minutes = qint32(target.minute) - qint32(now.minute) - (left.seconds < 0 ? 1 : 0);
    left.hours = qint32(target.hour) - qint32(now.hour) - (left.minutes < 0 ? 1 : 0);
    if (left.seconds < 0)
        left.seconds += 60;
    if (left.minutes < 0)
        left.minutes += 60;
    left.hours += qint32(24 * today.daysTo(targetDate));
    return left;
}

namespace {

QString picture00(qint32 value) {
    const QString digits = QString::number(qAbs(qint64(value))).rightJustified(2, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

} // namespace

QString remainingTimeText(const TimeLeft& left) {
    return picture00(left.hours) + QLatin1Char(':') + picture00(left.minutes) + QLatin1Char(':') +
           picture00(left.seconds);
}
