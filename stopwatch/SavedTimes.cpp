// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stopwatch/SavedTimes.h"

#include <QCoreApplication>

namespace {

// Nine hour digits at most: base hours + measured hours + a carry stay inside 32 bits.
constexpr qsizetype kMaxHourDigits = 9;

bool allDigits(QStringView text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool isBlankOrBar(QChar c) {
    return c == u' ' || c == u'|';
}

// A date or time that holds the separator, or ends in its start ("1.1.  |||||"), would run
// into the separator written after it and split elsewhere when read back: a separator inside
// becomes one blank, and the blanks and bars that would join the one after it go.
QString clearOfSeparator(QString field) {
    const qsizetype sepLength = kSavedTimeSeparator.size();
    for (;;) {
        const qsizetype at = (field + kSavedTimeSeparator).indexOf(kSavedTimeSeparator);
        if (at == field.size())
            return field;
        if (at + sepLength <= field.size()) {
            field.replace(at, sepLength, QStringLiteral(" "));
            continue;
        }
        while (!field.isEmpty() && isBlankOrBar(field.back()))
            field.chop(1);
    }
}

} // namespace

QString savedTimeLine(const QString& date, const QString& time, const QString& note) {
    return clearOfSeparator(date) + kSavedTimeSeparator + clearOfSeparator(time) +
           kSavedTimeSeparator + note;
}

SavedTimeEntry splitSavedTimeLine(const QString& line) {
    const qsizetype sepLength = kSavedTimeSeparator.size();
    SavedTimeEntry entry;
    const qsizetype first = line.indexOf(kSavedTimeSeparator);
    if (first < 0) {
        entry.date = line;
        return entry;
    }
    entry.date = line.left(first);
    const qsizetype timeStart = first + sepLength;
    const qsizetype second = line.indexOf(kSavedTimeSeparator, timeStart);
    if (second < 0) {
        entry.time = line.mid(timeStart);
        return entry;
    }
    entry.time = line.mid(timeStart, second - timeStart);
    entry.note = line.mid(second + sepLength);
    return entry;
}

QString savedTimeDateText(const QDate& date) {
    return QStringLiteral("%1.%2.%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

StopwatchTimeParse parseStopwatchTime(const QString& field) {
    StopwatchTimeParse result;
    const QString text = field.trimmed();
    const qsizetype colon = text.indexOf(u':');
    // After the hours: ":MM:SS,T", exactly eight characters.
    const bool shaped = colon > 0 && text.size() - colon == 8 && text.at(colon + 3) == u':' &&
                        text.at(colon + 6) == u',';
    if (shaped) {
        const QStringView view(text);
        const QStringView h = view.left(colon);
        const QStringView m = view.mid(colon + 1, 2);
        const QStringView s = view.mid(colon + 4, 2);
        const QStringView t = view.mid(colon + 7, 1);
        if (allDigits(h) && allDigits(m) && allDigits(s) && allDigits(t) &&
            h.size() <= kMaxHourDigits) {
            const StopwatchTime time{h.toInt(), m.toInt(), s.toInt(), t.toInt()};
            if (time.minutes < 60 && time.seconds < 60) {
                result.time = time;
                return result;
            }
        }
    }
    result.error =
        QCoreApplication::translate("SavedTimes", "Čas \"%1\" není platný čas stopek (HH:MM:SS,T).")
            .arg(field);
    return result;
}
