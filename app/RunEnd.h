// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a run ended: closed by the user or the program (the exit save), ended with the system
// (log-off, shutdown), recovered at the next start from its checkpoint (a crash, a power
// cut), or still running. Unknown for runs kept before the history said.
enum class RunEnd { Unknown, Closed, SystemEnd, Recovered, Running };
