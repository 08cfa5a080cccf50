// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/RunReport.h"
#include "platform/InstanceRequest.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDate>
#include <QStringList>

#include <cstdio>
#include <optional>

// The program's command line. Started without options (the menu and the autostart entry),
// it runs hidden in the tray; the options ask for one thing each:
//   -h, --help      the options, then exit 0
//   -v, --version   the name and version, then exit 0
//   --show          the window of the program that runs for the data folder, or a start
//                   with the window shown
//   --quit          the program that runs for the data folder ends with its exit save; the
//                   call waits until it has
//   --report        the running time from the history and the current run, printed with no
//                   display and no file written; --by, --from, --to, --format, --computers
//   --status        the running program's state; --format text or json
//   --alarm, --alarm-in, --shutdown-at, --shutdown-in (with --action), --cancel
//                   arm or cancel the running program's alarm or shutdown timer
//   --shared-folder the shared folder of all the user's computers for the data folder, or
//                   none; a running program follows
// Anything else is an error: a line that names the option and the value, and the usage,
// exit 2. Qt's own options (-platform, -style, ...) are let through for QApplication.
//
// The texts are translated when the object is made, so one made before the translations are
// installed speaks Czech: parse once to learn what is asked, and again after installing them
// to print it.
class CommandLine {
public:
    enum class Action {
        Run,
        Show,
        Quit,
        Help,
        Version,
        Report,
        Status,
        Command,
        SharedFolder,
        Error
    };

    // arguments: the whole command line, the program's name first. `today` gives the dates
    // of the words today, yesterday, this-month and last-month.
    explicit CommandLine(const QStringList& arguments, const QDate& today = QDate::currentDate());

    Action action() const { return action_; }
    // Whether the action is answered in the terminal alone, with no window and no data.
    bool answeredInTerminal() const {
        return action_ == Action::Help || action_ == Action::Version || action_ == Action::Error;
    }
    // --report: what to report and how.
    const ReportOptions& reportOptions() const { return report_; }
    // --status and the commands: the request for the running program.
    const InstanceRequest& request() const { return request_; }
    // --shared-folder: the folder as an absolute path; empty for none (stop sharing).
    const QString& sharedFolder() const { return sharedFolder_; }
    // --status: JSON rather than text.
    bool statusAsJson() const { return report_.format == ReportFormat::Json; }

    // The usage and the options, as --help prints them.
    QString helpText() const;
    // The one line that says what is wrong with the command line; empty when nothing is.
    QString errorText() const { return error_; }
    static QString versionText();

    // Prints the answer to --help, --version or a wrong command line (help and version to
    // `out`, an error and the usage to `err`) and returns the program's exit code.
    int printAnswer(std::FILE* out, std::FILE* err) const;

    static constexpr int kUsageError = 2;
    // --status, or a command, with no program running for the data folder.
    static constexpr int kNoneRuns = 3;

private:
    QString check(const QDate& today);
    QString checkReport(const QDate& today);
    QString checkCommand();

    QCommandLineParser parser_;
    QList<QCommandLineOption> options_;
    Action action_ = Action::Run;
    ReportOptions report_;
    InstanceRequest request_;
    QString sharedFolder_;
    QString error_;
};

// A countdown as written on the command line: hours, minutes and seconds, each a number
// with its unit and in that order, any of them left out: 25m, 1h30m, 90s, 2h. From one
// second to 23h59m59s, as the window's countdown. Empty for anything else.
std::optional<QTime> parseCountdown(QStringView text);
// A time of day: H:MM or H:MM:SS, 24-hour. Empty for anything else.
std::optional<QTime> parseClockTime(QStringView text);
// A date of --from or --to: YYYY-MM-DD, today, yesterday, or this-month and last-month, which
// mean the month's first day, or its last when `periodEnd`.
std::optional<QDate> parseReportDate(QStringView text, const QDate& today, bool periodEnd);
