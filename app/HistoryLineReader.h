// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reads a run back from its history line:
//   start date---start time ||| end date---end time ||| total ||| run
// The program writes the dates as dd.MM.yyyy and the times in the locale's long time format,
// but a history may have been kept under another locale or by an earlier version, which
// wrote the locale's short date. So a date is read in the first of these forms it fits:
// the current locale's short date (four-digit year), dd.MM.yyyy, M/d/yyyy, yyyy-MM-dd; a date
// that fits two forms is thus read the current locale's way. A time is hours, minutes and
// seconds, with an AM/PM mark where the locale that wrote it has one.

#include "app/RunEnd.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <QTimeZone>

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

// A run as its history line records it. The reader gives the times of a day on which the
// clocks do not change as fixed offsets from UTC (the zone's own offset that day, which is
// far cheaper to make); the times of a day on which they change carry the zone itself.
struct HistoryRun {
    QDateTime start;
    QDateTime end;
    qint64 measuredSeconds = 0;          // the line's run field; an empty field (no tick yet) is 0
    std::optional<qint64> asleepSeconds; // unknown for runs kept before the time asleep was
    RunEnd ended = RunEnd::Unknown;
    // Known together with asleepSeconds (app/RunFacts.h fills them from HistorieBehu.txt).
    // The run field holds awake + asleep, or only awake where the time asleep was not counted
    // as running.
    std::optional<qint64> awakeSeconds;
    std::vector<std::pair<QDate, qint64>> asleepByDay; // oldest first, days with sleep only
};

class HistoryLineReader {
public:
    // The times of the lines are local times of `zone`.
    HistoryLineReader(const QLocale& locale, const QTimeZone& zone);

    // Empty when the line is no run line.
    std::optional<HistoryRun> read(QStringView line) const;

    std::optional<QDate> readDate(QStringView text) const;
    std::optional<QTime> readTime(QStringView text) const;

private:
    // The moment of a local date and time of the zone; empty when the zone has no such time.
    std::optional<QDateTime> momentOf(const QDate& date, const QTime& time) const;
    // The zone's offset from UTC all through the local day, or none when the clocks change
    // on it or next to it.
    std::optional<int> steadyOffset(const QDate& date) const;
    int offsetAtUtcMidnight(qint64 julianDay) const;

    // Three numbers in the order of `order` ("dmy", "mdy", "ymd"), the separators between
    // them and the text after the last one; the year has four digits.
    struct DateForm {
        QString order;
        QString separator1;
        QString separator2;
        QString tail;
        std::optional<QDate> match(QStringView text) const;
    };
    static std::optional<DateForm> formOf(const QString& format);

    // The parts of a time format in order: 'h', 'm', 's' a number, 'a' an AM/PM mark, 'l' the
    // literal text.
    struct TimePart {
        char kind;
        QString literal;
    };
    static std::vector<TimePart> timeFormOf(const QString& format);
    std::optional<QTime> matchLocaleTime(QStringView text) const;
    std::optional<QTime> matchPlainTime(QStringView text) const;
    // The hour of a 12-hour clock with its mark; empty when the mark is none.
    std::optional<int> markedHour(int hour, QStringView mark) const;
    // The time of the hours, minutes and seconds read, the hour taken through its AM/PM mark.
    std::optional<QTime> timeOf(const int (&values)[3], QStringView mark) const;

    std::vector<DateForm> dateForms_;
    std::vector<TimePart> timeForm_; // the locale's long time; empty when it has none of use
    QTimeZone zone_;
    // A long history holds thousands of runs a month: the zone is asked once per day.
    mutable std::unordered_map<qint64, int> utcMidnightOffsets_;
    mutable std::unordered_map<qint64, std::optional<int>> steadyOffsets_;
    QString am_;
    QString pm_;
};
