// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The run history by calendar days, for the chart of the running time: every run of the
// history lines, and the current run, cut at local midnights into pieces of days.
//
// A piece keeps its wall-clock place in its day (where the timeline draws it) and its share
// of the run's measured time. The measured time (the run field of the line, what the program
// counted) is shared out among the days in proportion to the real time each day holds of
// the run, so a day's sum is a sum of measured times and the sums of all days add up to the
// total the program keeps. The real time of a day is what the clock of the zone made of it:
// 23 hours on the day the clocks go forward, 25 on the day they go back.
//
// Where the run's facts are kept (app/RunFacts.h), a day also gets its time asleep as the
// run recorded it by day, and its time awake shared out in proportion to the real time the
// day holds of the run less that sleep; the day's measured time is then its awake time, plus
// its time asleep where the run counted it. The measured time of a run without facts (kept
// before the program told awake from asleep) is neither: it is "not split". A run counts as
// ended on its last day, by how it ended.

#include "app/HistoryLineReader.h"
#include "app/RunFacts.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>

#include <map>
#include <vector>

enum class ChartPeriod { Days7, Days30, Months12, Everything };

// A run's part in one day.
struct DayPiece {
    int fromSecond = 0; // the wall-clock time of day where it starts, in seconds
    int toSecond = 0;   // where it ends; a piece that reaches midnight ends at 86400
    qint64 measuredSeconds = 0;
    bool current = false; // of the run that is going on
    qint64 awakeSeconds = 0;
    qint64 asleepSeconds = 0;
    qint64 unsplitSeconds = 0; // of a run whose time asleep is not known
    bool operator==(const DayPiece&) const = default;
};

// A day's (or a month's) time by what the computer did, in seconds.
struct AwakeAsleep {
    qint64 awake = 0;
    qint64 asleep = 0;
    qint64 unsplit = 0; // runs whose time asleep is not known
    AwakeAsleep& operator+=(const AwakeAsleep& o) {
        awake += o.awake;
        asleep += o.asleep;
        unsplit += o.unsplit;
        return *this;
    }
    bool operator==(const AwakeAsleep&) const = default;
};

// How many runs ended in each way, by RunEnd.
struct RunEnds {
    int closed = 0;
    int systemEnd = 0;
    int recovered = 0;
    int unknown = 0;
    int running = 0;
    void add(RunEnd end);
    RunEnds& operator+=(const RunEnds& o);
    int total() const { return closed + systemEnd + recovered + unknown + running; }
    bool operator==(const RunEnds&) const = default;
};

// The days a chosen period covers, from `first` to `last`; long periods show months.
struct PeriodRange {
    QDate first;
    QDate last;
    bool byMonth = false;
    qint64 dayCount() const { return first.daysTo(last) + 1; }
};

// One bar of the chart: a day, or the days of one month inside the period.
struct ChartBar {
    QDate first;
    QDate last;
    qint64 seconds = 0;
    AwakeAsleep split;
};

struct PeriodSums {
    qint64 totalSeconds = 0;
    int daysWithRun = 0;       // days whose sum is above zero
    qint64 averageSeconds = 0; // per day with a run, rounded
    qint64 longestRunSeconds = 0;
    QDateTime longestRunStart; // invalid when no run touches the period
    QDate busiestDay;          // invalid when no day of the period has a run
    qint64 busiestDaySeconds = 0;
    AwakeAsleep split;
    RunEnds ends; // the runs that ended in the period (and the one going on)
};

class RunHistoryDays {
public:
    // `historyLines` as the history file holds them, newest first. Dates and times are
    // read as HistoryLineReader reads them, local times of `zone`.
    // `facts` are the runs' facts (HistorieBehu.txt); runs without any are not split.
    RunHistoryDays(const QStringList& historyLines, const QLocale& locale, const QTimeZone& zone,
                   const RunFactsFile& facts = RunFactsFile());

    // Runs that come as runs, not as history lines: another computer's, from the shared
    // folder. A run that ended Running counts as going on there.
    void addRuns(const std::vector<HistoryRun>& runs);

    // Lines that were no run lines and were left out.
    int skippedLines() const { return skipped_; }

    // The run going on: started at `start`, `measuredSeconds` counted so far, and now is
    // `now`. Replaces the one set before.
    void setCurrentRun(const QDateTime& start, qint64 measuredSeconds, const QDateTime& now);
    // The same with the run's time awake and asleep (`run.end` is now).
    void setCurrentRun(const HistoryRun& run);

    // One run cut at midnights as the chart cuts it: each day it touches with its piece
    // there, oldest first.
    std::vector<std::pair<QDate, DayPiece>> piecesOf(const HistoryRun& run) const;

    // The measured seconds of a day, the current run included.
    qint64 daySeconds(const QDate& day) const;
    // The pieces of runs in a day, in the order of their start.
    QList<DayPiece> dayPieces(const QDate& day) const;
    // A day's time awake, asleep and not split, the current run included.
    AwakeAsleep daySplit(const QDate& day) const;
    // How the runs whose last day is `day` ended; the current run counts as running.
    RunEnds dayEnds(const QDate& day) const;

    // The days of a period that ends with `today`: the last 7 or 30 days, the 12 months to
    // today's (from the 1st of the month 11 months back), or everything from the first day
    // of a run. A period of more than 62 days shows months.
    PeriodRange range(ChartPeriod period, const QDate& today) const;
    QList<ChartBar> bars(const PeriodRange& range) const;
    PeriodSums sums(const PeriodRange& range) const;

    // The days of the period as a spreadsheet table: the header `Datum;Doba běhu;Sekund`,
    // then a line `YYYY-MM-DD;HH:MM:SS;seconds` for every day, oldest first. After these, the
    // day's seconds awake, asleep and not split, and its runs by how they ended (closed,
    // with the system, recovered, unknown, running).
    QStringList csvLines(const PeriodRange& range) const;

private:
    struct Run {
        QDateTime start;
        QDate firstDay;
        QDate lastDay;
        qint64 measuredSeconds = 0;
    };
    struct Day {
        qint64 seconds = 0;
        AwakeAsleep split;
        RunEnds ends;
        std::vector<DayPiece> pieces;
    };
    using Days = std::map<QDate, Day>;

    // The days of the range that hold a piece of a run, oldest first: a long period walks
    // these, not every day of it.
    std::vector<QDate> daysHeld(const PeriodRange& range) const;
    // Cuts the run at midnights into `days`; returns the run's first and last day.
    Run addRun(const HistoryRun& run, bool current, Days& days) const;

    QTimeZone zone_;
    std::vector<Run> runs_;
    Days days_;
    Run currentRun_;
    bool hasCurrent_ = false;
    Days currentDays_;
    int skipped_ = 0;
};

// A text as one field of a `;`-separated table: quoted where it holds a separator, a quote
// or a line break, and with a leading "'" where a spreadsheet would take it for a formula
// (another computer's name is whatever that computer wrote).
QString csvCell(const QString& text);

// A duration as hours, minutes and seconds, "HH:MM:SS", the hours with as many digits as
// they need.
QString hoursText(qint64 seconds);
