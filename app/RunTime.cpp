// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RunTime.h"

#include "platform/LocaleTexts.h"

#include <QStringList>

namespace {

// Converts spans of milliseconds into days, hours, minutes and seconds, sums them into totals, and
// writes and reads them as text. What durationText writes, parseDurationText reads back, provided
// the fields are in range and the days have at most nine digits. The functions share no changing
// state, so they can be called in any order.
constexpr quint64 kMsPerDay = 86400000;
constexpr quint64 kMsPerHour = 3600000;
constexpr quint64 kMsPerMinute = 60000;
constexpr quint64 kMsPerSecond = 1000;

// Pads but never cuts: 7 at width 3 gives 007, while 1234 keeps its four digits.
QString padded(qint32 value, int width) {
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

} // namespace

QString durationText(const Duration& d) {
    static const QString sep = QStringLiteral(" : ");
    return padded(d.days, 3) + sep + padded(d.hours, 2) + sep + padded(d.minutes, 2) + sep +
           padded(d.seconds, 2);
}

std::optional<Duration> parseDurationText(const QString& text) {
    const QStringList parts = text.split(QStringLiteral(" : "));
    if (parts.size() != 4)
        return std::nullopt;
    qint32 values[4];
    const int limits[4] = {0, 23, 59, 59};
    for (int i = 0; i < 4; ++i) {
        const QString& part = parts.at(i);
        // Nine digits at most keep toInt within qint32. Days may have fewer than three digits; the
        // other fields need exactly two.
        if (part.isEmpty() || part.size() > 9 || (i > 0 && part.size() != 2))
            return std::nullopt;
        // toInt alone would also accept a sign or surrounding spaces.
        for (QChar c : part)
            if (c < u'0' || c > u'9')
                return std::nullopt;
        values[i] = part.toInt();
        if (i > 0 && values[i] > limits[i])
            return std::nullopt;
    }
    return Duration{values[0], values[1], values[2], values[3]};
}

qint64 secondsOf(const Duration& d) {
    // Widened before multiplying, since 32 bits would overflow from 24856 days on.
    return ((qint64(d.days) * 24 + d.hours) * 60 + d.minutes) * 60 + d.seconds;
}

Duration durationOf(quint64 ms) {
    quint64 r = ms % kMsPerDay;
    Duration d;
    d.days = qint32(ms / kMsPerDay);
    d.hours = qint32(r / kMsPerHour);
    r %= kMsPerHour;
    d.minutes = qint32(r / kMsPerMinute);
    r %= kMsPerMinute;
    d.seconds = qint32(r / kMsPerSecond);
    return d;
}

Duration addRunToTotal(const Duration& saved, const Duration& run) {
    Duration t{saved.days + run.days, saved.hours + run.hours, saved.minutes + run.minutes,
               saved.seconds + run.seconds};
    // Seconds go first so that carries ripple upwards: 23:59:59 plus one second becomes one day.
    // One carry suffices for in-range fields, whose sum is at most 59 + 59 + 1 = 119.
    if (t.seconds > 59) {
        t.minutes += 1;
        t.seconds -= 60;
    }
    if (t.minutes > 59) {
        t.hours += 1;
        t.minutes -= 60;
    }
    if (t.hours > 23) {
        t.days += 1;
        t.hours -= 24;
    }
    return t;
}

QString timeOfDayText(const QTime& time, const QLocale& locale) {
    const QString text = longTimeText(time, locale);
    // Formats that already pad the hour (HH:mm:ss) must not get a second zero.
    const bool padded = text.size() >= 2 && text.at(0).isDigit() && text.at(1).isDigit();
    // Tests the 24-hour value, so a 12-hour text for 21:05 stays unpadded.
    return time.hour() < 10 && !padded ? QLatin1Char('0') + text : text;
}

QString historyDateText(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString historyLine(const QString& startDateText, const QString& startTimeText,
                    const QDate& endDate, const QString& endTimeText, const QString& totalRunText,
                    const QString& todayRunText) {
    static const QString bars = QStringLiteral(" ||| ");
    static const QString dashes = QStringLiteral("---");
    return startDateText + dashes + startTimeText + bars + historyDateText(endDate) + dashes +
           endTimeText + bars + totalRunText + bars + todayRunText;
}
