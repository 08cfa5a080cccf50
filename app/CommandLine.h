// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

// The program's command line. Started without options (the menu and the autostart entry),
// it runs hidden in the tray; the options ask for one thing each:
//   -h, --help      the options, then exit 0
//   -v, --version   the name and version, then exit 0
//   --show          the window of the program that runs for the data folder, or a start
//                   with the window shown
//   --quit          the program that runs for the data folder ends with its exit save; the
//                   call waits until it has
// Anything else is an error: a line that says what is wrong and the usage, exit 2. Qt's own
// options (-platform, -style, ...) are let through for QApplication.
//
// The texts are translated when the object is made, so one made before the translations are
// installed speaks Czech: parse once to learn what is asked, and again after installing them
// to print it.
class CommandLine {
public:
    enum class Action { Run, Show, Quit, Help, Version, Error };

    // arguments: the whole command line, the program's name first.
    explicit CommandLine(const QStringList& arguments);

    Action action() const { return action_; }
    // Whether the action is answered in the terminal alone, with no window and no data.
    bool answeredInTerminal() const {
        return action_ == Action::Help || action_ == Action::Version || action_ == Action::Error;
    }
    // The usage and the options, as --help prints them.
    QString helpText() const;
    // The one line that says what is wrong with the command line; empty when nothing is.
    QString errorText() const { return error_; }
    static QString versionText();

    // Prints the answer to --help, --version or a wrong command line (help and version to
    // `out`, an error and the usage to `err`) and returns the program's exit code.
    int printAnswer(std::FILE* out, std::FILE* err) const;

    static constexpr int kUsageError = 2;

private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption show_;
    QCommandLineOption quit_;
    Action action_ = Action::Run;
    QString error_;
};
