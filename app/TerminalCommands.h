// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/CommandLine.h"

// Answers --report, --status and the commands for the alarm and the shutdown timer in the
// terminal, with no display: the report from the data folder's files, the others from the
// program that runs for the folder over its channel. Nothing waits longer than a few seconds.
// Prints the answer and returns the exit code: 0, 1 for a failure, 2 for a wrong value, 3
// when no program runs for the folder.
int answerFromTerminal(const CommandLine& line, const QString& dataFolder);
