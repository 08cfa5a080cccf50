// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RunHistoryDays.h"

#include <algorithm>

namespace {

constexpr int kSecondsPerDay = 86400;
// A period longer than this shows a bar per month.
constexpr qint64 kMostDailyBars = 62;

int wallSecond(const QDateTime& at) {
    return at.time().msecsSinceStartOfDay() / 1000;
}

QString twoDigits(qint64 value) {
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

} // namespace

QString hoursText(qint64 seconds) {
    return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits(seconds % 3600 / 60) +
           QLatin1Char(':') + twoDigits(seconds % 60);
}

RunHistoryDays::RunHistoryDays(const QStringList& historyLines, const QLocale& locale,
                               const QTimeZone& zone)
    : zone_(zone) {
    const HistoryLineReader reader(locale, zone);
    runs_.reserve(historyLines.size());
    for (const QString& line : historyLines) {
        if (const std::optional<HistoryRun> run = reader.read(line))
            runs_.push_back(addRun(*run, false, days_));
        else
            ++skipped_;
    }
}

RunHistoryDays::Run RunHistoryDays::addRun(const HistoryRun& run, bool current, Days& days) const {
    const QDateTime start = run.start.toTimeZone(zone_);
    QDateTime end = run.end.toTimeZone(zone_);
    if (end < start) // the clock was set back during the run: the measured time holds
        end = start.addSecs(run.measuredSeconds);
    const qint64 wall = start.secsTo(end);

    Run out{start, start.date(), start.date(), run.measuredSeconds};
    QDateTime pieceStart = start;
    QDate day = start.date();
    qint64 wallSoFar = 0;
    qint64 sharedOut = 0;
    for (;;) {
        const QDateTime midnight = day.addDays(1).startOfDay(zone_);
        const bool last = end <= midnight;
        const QDateTime pieceEnd = last ? end : midnight;
        wallSoFar += pieceStart.secsTo(pieceEnd);
        // Rounded shares of the running sum, so the pieces add up to the measured time.
        const qint64 due =
            wall > 0 ? qint64((__int128(run.measuredSeconds) * wallSoFar + wall / 2) / wall)
                     : run.measuredSeconds;
        DayPiece piece;
        piece.fromSecond = pieceStart == start ? wallSecond(start) : 0;
        piece.toSecond = pieceEnd == midnight ? kSecondsPerDay : wallSecond(pieceEnd);
        piece.measuredSeconds = due - sharedOut;
        piece.current = current;
        sharedOut = due;
        Day& entry = days[day];
        entry.seconds += piece.measuredSeconds;
        entry.pieces.push_back(piece);
        out.lastDay = day;
        if (last)
            break;
        day = day.addDays(1);
        pieceStart = midnight;
    }
    return out;
}

std::vector<std::pair<QDate, DayPiece>> RunHistoryDays::piecesOf(const HistoryRun& run) const {
    Days days;
    addRun(run, false, days);
    std::vector<std::pair<QDate, DayPiece>> pieces;
    pieces.reserve(days.size());
    for (const auto& [day, entry] : days)
        pieces.emplace_back(day, entry.pieces.front());
    return pieces;
}

void RunHistoryDays::setCurrentRun(const QDateTime& start, qint64 measuredSeconds,
                                   const QDateTime& now) {
    currentDays_.clear();
    currentRun_ =
        addRun({start, now, measuredSeconds, std::nullopt, RunEnd::Running}, true, currentDays_);
    hasCurrent_ = true;
}

qint64 RunHistoryDays::daySeconds(const QDate& day) const {
    qint64 seconds = 0;
    for (const Days* days : {&days_, &currentDays_}) {
        const auto found = days->find(day);
        if (found != days->end())
            seconds += found->second.seconds;
    }
    return seconds;
}

QList<DayPiece> RunHistoryDays::dayPieces(const QDate& day) const {
    QList<DayPiece> pieces;
    for (const Days* days : {&days_, &currentDays_}) {
        const auto found = days->find(day);
        if (found != days->end())
            pieces.append(
                QList<DayPiece>(found->second.pieces.begin(), found->second.pieces.end()));
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const DayPiece& a, const DayPiece& b) {
        return a.fromSecond < b.fromSecond;
    });
    return pieces;
}

PeriodRange RunHistoryDays::range(ChartPeriod period, const QDate& today) const {
    PeriodRange r{today, today, false};
    switch (period) {
    case ChartPeriod::Days7:
        r.first = today.addDays(-6);
        break;
    case ChartPeriod::Days30:
        r.first = today.addDays(-29);
        break;
    case ChartPeriod::Months12:
        r.first = QDate(today.year(), today.month(), 1).addMonths(-11);
        break;
    case ChartPeriod::Everything:
        for (const Days* days : {&days_, &currentDays_}) {
            if (days->empty())
                continue;
            r.first = std::min(r.first, days->begin()->first);
            r.last = std::max(r.last, days->rbegin()->first);
        }
        break;
    }
    r.byMonth = r.dayCount() > kMostDailyBars;
    return r;
}

QList<ChartBar> RunHistoryDays::bars(const PeriodRange& range) const {
    QList<ChartBar> out;
    for (QDate first = range.first; first <= range.last;) {
        QDate last = first;
        if (range.byMonth)
            last = std::min(range.last, QDate(first.year(), first.month(), first.daysInMonth()));
        ChartBar bar{first, last, 0};
        for (QDate day = first; day <= last; day = day.addDays(1))
            bar.seconds += daySeconds(day);
        out.append(bar);
        first = last.addDays(1);
    }
    return out;
}

PeriodSums RunHistoryDays::sums(const PeriodRange& range) const {
    PeriodSums sums;
    for (QDate day = range.first; day <= range.last; day = day.addDays(1)) {
        const qint64 seconds = daySeconds(day);
        if (seconds <= 0)
            continue;
        sums.totalSeconds += seconds;
        ++sums.daysWithRun;
        if (seconds > sums.busiestDaySeconds) {
            sums.busiestDaySeconds = seconds;
            sums.busiestDay = day;
        }
    }
    if (sums.daysWithRun > 0)
        sums.averageSeconds = (sums.totalSeconds + sums.daysWithRun / 2) / sums.daysWithRun;

    const auto consider = [&](const Run& run) {
        if (run.lastDay < range.first || run.firstDay > range.last)
            return;
        if (!sums.longestRunStart.isValid() || run.measuredSeconds > sums.longestRunSeconds) {
            sums.longestRunSeconds = run.measuredSeconds;
            sums.longestRunStart = run.start;
        }
    };
    if (hasCurrent_)
        consider(currentRun_);
    for (const Run& run : runs_)
        consider(run);
    return sums;
}

QStringList RunHistoryDays::csvLines(const PeriodRange& range) const {
    // The same header in every language, so that a report reads the same everywhere.
    QStringList lines{QStringLiteral("Datum;Doba běhu;Sekund")}; // untranslated: file format
    for (QDate day = range.first; day <= range.last; day = day.addDays(1)) {
        const qint64 seconds = daySeconds(day);
        lines.append(day.toString(Qt::ISODate) + QLatin1Char(';') + hoursText(seconds) +
                     QLatin1Char(';') + QString::number(seconds));
    }
    return lines;
}
