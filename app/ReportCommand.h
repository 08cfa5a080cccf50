// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The terminal's questions about the running time: tempik --report from the data folder's
// files, and the running program's answer to tempik --status as text. Neither writes a file
// nor needs a display.

#include "app/RunReport.h"
#include "platform/InstanceRequest.h"

#include <QByteArray>
#include <QString>

// What a command prints on stdout and stderr, and its exit code.
struct TerminalAnswer {
    QByteArray out;
    QString err; // lines, each ended by "\n"
    int exitCode = 0;
};

struct ReportSource {
    QString dataFolder;
    QDateTime now;
    bool programRuns = false; // a program runs for the folder: its checkpoint is a live run
    QLocale locale;
    QTimeZone zone;
    QString computer; // the hostname: this computer's name unless Sdileni.txt names it
    QString machineIdFile = QStringLiteral("/etc/machine-id");
};

// The report of the history (Historie.txt) and the current run (Beh.txt: the live run of a
// running program, carried on to `now`; else a run that ended without its exit save, which
// the next start recovers). A history that cannot be read is an error naming the file (exit
// 1); lines that are no run lines are counted on stderr and, in JSON, in skipped_lines.
// With `options.computers`, the other computers of the shared folder (Sdileni.txt) are read
// too; a name no computer there has is an error naming it (exit 2).
TerminalAnswer reportAnswer(const ReportSource& source, const ReportOptions& options);

// The running program's state for people, in the session's language.
QString statusText(const InstanceStatus& status, const QLocale& locale);
