// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <sys/types.h>

// Starts the program for a command from the terminal that finds none running: the
// program's plain start, hidden in the tray, which the command is then sent to.
class ProgramStarter {
public:
    enum class Start {
        Started,
        NoDisplay, // the terminal has no desktop to start a program with a tray icon on
        Failed,
    };
    virtual ~ProgramStarter() = default;
    virtual Start start() = 0;
    // Whether the started program has ended already: it could not open its display, or it
    // handed over to another start that came first.
    virtual bool hasEnded() = 0;
};

// Starts the executable with no arguments in a session of its own (closing the terminal
// does not end it), in the home folder, with its input and output on /dev/null: its later
// messages are not the terminal's any more. The start inherits the environment, so it
// opens the terminal's desktop.
class HiddenProgramStarter : public ProgramStarter {
public:
    explicit HiddenProgramStarter(const QString& executable) : executable_(executable) {}
    Start start() override;
    bool hasEnded() override;

private:
    QString executable_;
    pid_t pid_ = 0;
    bool ended_ = false;
};
