// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a run ended. Unknown for the runs kept before the program recorded it.
//   Closed     the user ended the program (its menu, the window, tempik --quit)
//   SystemEnd  the session ended or the computer was shut down or restarted
//   Recovered  killed, crashed or the power was lost: the next start recorded the run from
//              its checkpoint
//   Running    the run going on now
enum class RunEnd { Unknown, Closed, SystemEnd, Recovered, Running };
