// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The files a computer keeps in the shared folder, under <folder>/Tempik/<its id>/, and how
// they are read back. UTF-8, lines ended by "\n", a first line naming the format:
//   pocitac.txt    "tempik-computer 1", then name=, total_s=, updated=, running=
//   behy-YYYY.txt  "tempik-runs 1", then the runs that started in year YYYY, oldest first
// A run line is "start;end;running_s;awake_s;asleep_s;ended;day=seconds,day=seconds": times
// ISO 8601 with their offset from UTC (2026-12-18T08:00:00+01:00), awake_s and asleep_s
// empty when unknown, `ended` the word of RunFactsText::endCode, the last field the time
// asleep by local day.
//
// What comes from another computer is untrusted: the readers take nothing longer than the
// limits below, no number past what a run can hold, and no name with control characters;
// a line that does not read is counted and left out. What reads back writes the same text.

#include "app/HistoryLineReader.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace SharedFiles {

inline constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
inline constexpr qsizetype kMaxLineBytes = 1024;
inline constexpr int kMaxComputers = 64;
inline constexpr int kMaxFilesPerComputer = 64;
inline constexpr qsizetype kMaxNameLength = 64;
// A run's seconds never go past ten years: more is a damaged or hostile line.
inline constexpr qint64 kMaxRunSeconds = 10LL * 366 * 86400;

inline constexpr QLatin1String kTopFolder("Tempik");
inline constexpr QLatin1String kComputerFile("pocitac.txt");
inline constexpr QLatin1String kComputerHeader("tempik-computer 1");
inline constexpr QLatin1String kRunsHeader("tempik-runs 1");

// A moment as the files write it, and back; empty when the text is not exactly that.
QString timeText(const QDateTime& at);
std::optional<QDateTime> readTime(QStringView text);

QString runLine(const HistoryRun& run);
std::optional<HistoryRun> readRunLine(QStringView line);

// A computer's pocitac.txt.
struct ComputerInfo {
    QString name;
    qint64 totalSeconds = 0;
    QDateTime updated;
    std::optional<HistoryRun> running;
    bool operator==(const ComputerInfo&) const;
};
QByteArray computerFile(const ComputerInfo& info);
// Empty when the first line is not the format's or `updated` is missing; `skipped` counts
// the lines that did not read.
std::optional<ComputerInfo> readComputerFile(const QByteArray& bytes, int& skipped);

// A behy-YYYY.txt of these runs, in the order given.
QByteArray runsFile(const std::vector<HistoryRun>& runs);
// Empty runs and every line counted when the first line is not the format's.
std::vector<HistoryRun> readRunsFile(const QByteArray& bytes, int& skipped);
QString runsFileName(int year);

// What a file name in a computer's folder is. Conflict copies that sync tools make (Syncthing's
// "x.sync-conflict-…", Nextcloud's "x (conflicted copy …)", "x_conflict-…") are copies of
// the same kind; their temporary files, and every name starting with ".", are none.
enum class FileKind { None, Computer, Runs };
struct NameKind {
    FileKind kind = FileKind::None;
    bool conflictCopy = false;
};
NameKind kindOf(const QString& fileName);

// A name for the user's eyes: control characters and the like left out, at most
// kMaxNameLength characters, trimmed.
QString cleanName(QStringView name);

} // namespace SharedFiles
