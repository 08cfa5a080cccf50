// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Everyone's runs from the shared folder, merged: what the chart and the report show of
// "all my computers".
//
// Reading takes <folder>/Tempik/<id>/ of every other computer as untrusted input (see
// app/SharedFiles.h): no symbolic link is followed, files past the size limit and names past
// the counts are skipped and counted, sync tools' temporary files are not looked at.
// Merging takes conflict copies as more copies of the same computer's files: its runs are
// united, and a run seen twice (the same start, end and running time) counts once, also
// when two computers publish it (a copied data folder): it stays with this computer, else
// with the first computer in the snapshot's order. A computer's current run goes once the
// same run is among its finished ones; a computer that has written nothing for
// kStaleSeconds has no current run any more (shut down, or its sync stopped): that run
// counts as ended where it was last published. Time is measured on this computer's clock
// once a computer's file has been seen to change, so a computer whose clock is off by
// minutes neither stays running nor turns stale early.

#include "app/HistoryLineReader.h"
#include "app/SharedFiles.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <map>
#include <vector>

struct SharedComputer {
    QString id;
    QString name;
    bool thisComputer = false;
    qint64 totalSeconds = 0;
    QDateTime updated;            // its last write; invalid for this computer
    std::vector<HistoryRun> runs; // finished runs and the current one (ended Running), oldest first
};

struct SharedSnapshot {
    std::vector<SharedComputer> computers; // this computer first, then by name
    int skippedLines = 0;                  // lines and files of other computers that did not read
    QDateTime readAt;
    // When another computer's current run turns stale if nothing changes before: the snapshot
    // is to be made again then. Invalid: no such run.
    QDateTime recheckAt;
};

namespace SharedRuns {

inline constexpr qint64 kStaleSeconds = 600;

// What was read of one other computer's folder, before merging.
struct ComputerRead {
    QString id;
    std::vector<SharedFiles::ComputerInfo> infos; // pocitac.txt and its conflict copies
    std::vector<HistoryRun> runs;                 // every run file's runs, copies included
};

struct FolderRead {
    std::vector<ComputerRead> computers;
    int skipped = 0; // lines and files that did not read, or were over a limit
    // Empty, or why the folder could not be read (names it; translated).
    QString problem;
};

// Reads <folder>/Tempik/ but the folder `ownId`.
FolderRead readFolder(const QString& folder, const QString& ownId);

// A file's bytes when it is a regular file (no symbolic link) of at most `maxBytes`; empty
// otherwise.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes);

// When this computer first saw each other computer's `updated`, by id, kept from one merge to
// the next.
struct Seen {
    QDateTime updated;
    QDateTime seenAt;
    bool changedSince = false; // seen to change while watched: this computer's clock counts
};
using SeenUpdates = QHash<QString, Seen>;

// The snapshot of `self` (this computer: its runs, its current run last) and the others as
// read, at `now`.
SharedSnapshot merge(SharedComputer self, FolderRead read, const QDateTime& now, SeenUpdates& seen);

// Each day's running time on each computer of the snapshot (by its index there), for the
// chart's "all computers" (their sum) and "by computer": a run within one day counts whole
// on it, one across midnight is cut as RunHistoryDays cuts it. Times are local times of
// `zone`, or of their own offset from UTC (another computer's day is its own).
std::map<QDate, std::vector<qint64>> dayTotals(const SharedSnapshot& snapshot,
                                               const QTimeZone& zone);

} // namespace SharedRuns
