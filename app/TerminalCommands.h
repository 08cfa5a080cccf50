// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/CommandLine.h"

class ProgramStarter;

// Answers --report, --status and the commands for the alarm and the shutdown timer in the
// terminal, with no display: the report from the data folder's files, the others from the
// program that runs for the folder over its channel. When none runs, an alarm or a shutdown
// timer is sent to one that `starter` starts hidden for the folder; --status says that none
// runs, and --cancel that nothing is armed. Nothing waits longer than a few seconds.
// Prints the answer and returns the exit code: 0, 1 for a failure, 2 for a wrong value, 3
// for --status, or a command that cannot start a program (no display), when none runs.
int answerFromTerminal(const CommandLine& line, const QString& dataFolder, ProgramStarter& starter);
