// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// When the clock tick and the timers that act on a second of the wall clock wake. Each is
// armed afresh from a reading of the wall clock for the start of the second it acts on, so
// it wakes with that second just begun, and a late or early wake-up is set right by the
// next arming. The milliseconds are real ones: a change to or from summer time on the way
// counts.

#include <QDateTime>

#include <optional>

namespace WakeTimes {

// The longest delay a timer takes (QTimer counts in int milliseconds): about 24 days. A
// timer armed for later wakes then, finds nothing due and is armed again.
constexpr int kLongestMs = 2147483647;

// Milliseconds from `now` to the start of the next second of the wall clock: 1 to 1000.
int msToNextSecond(const QDateTime& now);

// Milliseconds from `now` to the start of the second `at`, at most kLongestMs. Empty when
// `at` is the second `now` shows or an earlier one: that one is being acted on or was missed.
std::optional<int> msToSecond(const QDateTime& at, const QDateTime& now);

// The next second the shutdown timer acts on: the warning's, ShutdownWarning::kLeadSeconds
// before the target, while that is still ahead; then the target's own.
QDateTime shutdownWakeSecond(const QDateTime& target, const QDateTime& now);

} // namespace WakeTimes
