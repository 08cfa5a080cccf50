// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the program knows of a run beyond its history line: the time it was awake, the time
// it slept (suspend, hibernation) by local day, and how it ended.
//
// Historie.txt keeps its line of eleven pieces for every run, as every version reads and
// rewrites it: a version that knows nothing of these facts shows and keeps every line. The
// facts go into a file of their own beside it, HistorieBehu.txt, one line per run:
//   awake seconds;asleep seconds;end;day=seconds,day=seconds ||| the run's history line
// e.g. "21600;7200;closed;2005-09-18=3600,2005-09-19=3600 ||| 18.09.2005---21:00:00 ||| ..."
// A run's facts belong to its history line letter for letter, so a run that an earlier
// version added (or a line edited by hand) has none and reads as asleep unknown, never as
// zero. The file is rewritten whole, newest first; lines it cannot read are kept as they are.

#include "app/HistoryLineReader.h"
#include "app/RunEnd.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

struct RunFacts {
    qint64 awakeSeconds = 0;
    qint64 asleepSeconds = 0;
    RunEnd ended = RunEnd::Unknown;
    // The time asleep by local day, oldest first; days without sleep are left out. Its sum
    // is asleepSeconds.
    std::vector<std::pair<QDate, qint64>> asleepByDay;
    bool operator==(const RunFacts&) const = default;
};

namespace RunFactsText {
// "closed", "system", "recovered", "running"; empty for Unknown.
QString endCode(RunEnd end);
RunEnd endFromCode(QStringView code);
// "awake;asleep;end;day=seconds,..." and back; empty when the text is not that.
QString toText(const RunFacts& facts);
std::optional<RunFacts> fromText(QStringView text);
} // namespace RunFactsText

// The file HistorieBehu.txt in memory.
class RunFactsFile {
public:
    explicit RunFactsFile(const QStringList& lines = {});

    // The facts of the run with this history line; null when none are kept.
    const RunFacts* find(const QString& historyLine) const;
    // Keeps the facts of a run: a new run goes on top, a known one gets them replaced.
    void set(const QString& historyLine, const RunFacts& facts);
    // The file's lines, newest first, the unreadable ones last.
    QStringList lines() const;
    // Lines that were not a run's facts (kept as they were).
    int skippedLines() const { return int(unreadable_.size()); }
    // No run has facts kept: a history that earlier versions wrote.
    bool isEmpty() const { return facts_.isEmpty(); }

    // The run read from `historyLine` gets its facts, when they are kept.
    void fill(const QString& historyLine, HistoryRun& run) const;

private:
    QStringList order_; // history lines, newest first
    QHash<QString, RunFacts> facts_;
    QStringList unreadable_;
};

// For the user: how a run ended ("ukončen uživatelem", ...); empty for Unknown.
QString runEndText(RunEnd end);
// A history line as the history tab shows it: the line, then the time asleep (or that it is
// not known) and how the run ended.
QString historyDisplayText(const QString& historyLine, const RunFacts* facts);
