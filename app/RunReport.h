// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The running time as a report for the terminal (tempik --report): from the history's lines
// and the current run, a row per day, per month or per run, as a table for people, CSV or
// JSON. Days are cut as the chart cuts them (RunHistoryDays): a run across midnight gives
// each day its share of the measured time, and the time asleep is shared out the same way.
// A run kept before the time asleep was recorded has it unknown, and so has every day and
// month it touches.
//
// The JSON and CSV keys are stable and English: date, start, end, running_s, awake_s,
// asleep_s, runs (not in run rows), ended, computer. Seconds are integers; times are ISO 8601
// with their offset from UTC; what is unknown is null (an empty CSV field).

#include "app/HistoryLineReader.h"
#include "app/RunFacts.h"
#include "app/RunHistoryDays.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <QTimeZone>

#include <array>
#include <optional>
#include <vector>

enum class ReportGrouping { Day, Month, Run };
enum class ReportFormat { Text, Csv, Json };

struct ReportOptions {
    ReportGrouping by = ReportGrouping::Day;
    std::optional<QDate> from; // the first day reported; none: from the first run
    std::optional<QDate> to;   // the last day reported, included; none: to the last run
    ReportFormat format = ReportFormat::Text;
    QString computers; // empty: this computer; "all": every computer; else one by its name
};

// How many of a row's runs ended each way, by RunEnd.
using RunEndCounts = std::array<int, 5>;

struct ReportRow {
    QDate date;      // the day, the month's first day, or the run's first day
    QDateTime start; // the first start within the row
    QDateTime end;   // the last end within the row (midnight for a run that goes on)
    qint64 runningSeconds = 0;
    std::optional<qint64> asleepSeconds;
    int runs = 0;
    RunEndCounts ended{};
    QString computer;

    // Known with the time asleep; where the time asleep was not counted as running, the
    // whole running time.
    std::optional<qint64> awake;
    std::optional<qint64> awakeSeconds() const { return awake; }
};

class RunReport {
    Q_DECLARE_TR_FUNCTIONS(RunReport)
public:
    // Times are local times of `zone`; `computer` is this computer's name, put on every row.
    RunReport(const QLocale& locale, const QTimeZone& zone, const QString& computer);

    // The history's lines, newest first. A line that is no run line is skipped and counted;
    // an empty one is left out.
    void addHistory(const QStringList& lines);
    void addHistoryLine(QStringView line);
    // The runs' time awake and asleep and how they ended (HistorieBehu.txt), for the history
    // lines added from now on; it must outlive them.
    void setRunFacts(const RunFactsFile* facts) { facts_ = facts; }
    // Room for this many runs, so a long history is not moved again and again as it grows.
    void reserve(std::size_t runs) { runs_.reserve(runs); }
    // One run more, such as the one going on.
    void addRun(const HistoryRun& run);
    // Another computer's runs (from the shared folder), its name on their rows.
    void addComputer(const QString& name, const std::vector<HistoryRun>& runs);
    int skippedLines() const { return skipped_; }

    // Whether `options.computers` names computers this report has: empty (this computer),
    // "all", or a computer's name.
    bool knowsComputers(const QString& computers) const;
    // A data folder copied from another computer: this computer's runs before `since` were
    // the other's, and a report of all computers leaves them to it.
    void setOwnRunsSince(const QDateTime& since) { ownSince_ = since; }
    // The computers' names, this computer first.
    const QStringList& computerNames() const { return computers_; }
    QList<ReportRow> rows(const ReportOptions& options) const;

    // The rows as the chosen format writes them.
    QString text(const QList<ReportRow>& rows, ReportGrouping by) const;
    static QString csv(const QList<ReportRow>& rows, ReportGrouping by);
    // {"version": 1, "by", "skipped_lines", "rows": [...]}
    QByteArray json(const QList<ReportRow>& rows, ReportGrouping by) const;

    // The word of a run's end in CSV and JSON; empty for Unknown.
    static QString endWord(RunEnd end);

private:
    const RunFactsFile* facts_ = nullptr;
    struct Aggregate;
    QList<ReportRow> runRows(const ReportOptions& options) const;
    QList<ReportRow> periodRows(const ReportOptions& options) const;
    // Whether the run at `index` belongs to the computers `options` asks for.
    bool asked(std::size_t index, const ReportOptions& options) const;

    QLocale locale_;
    QTimeZone zone_;
    QString computer_;
    HistoryLineReader reader_;
    RunHistoryDays splitter_;
    std::vector<HistoryRun> runs_;
    std::vector<int> runComputer_; // each run's index in computers_ (none: this computer's)
    QStringList computers_;
    QDateTime ownSince_;
    int skipped_ = 0;
};
