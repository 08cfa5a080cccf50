// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which of the main window's timers wakes when, from one reading of the wall clock: the
// clock's tick while someone can see the clock, the alarm and the shutdown timer for the
// next second they act on, the run's checkpoint while the tick sleeps. A target held is an
// armed timer; a timer with nothing ahead of it does not run.

#include <QDateTime>

#include <optional>

struct WakeInputs {
    QDateTime now;
    bool watched = false; // the window, a tip that shows, or a tray that keeps a copy of it
    std::optional<QDateTime> alarm;        // the alarm's second, while it is armed
    std::optional<QDateTime> shutdown;     // the shutdown's second, while it is armed
    std::optional<quint64> msToCheckpoint; // while the run is kept in its checkpoint
    // While nobody watches the seconds but a tray keeps a copy of a tip that tells the run to
    // the minute: when that tip needs its next text.
    std::optional<quint64> msToTipText;
};

// Milliseconds to each wake-up; empty: that timer stops.
struct WakePlan {
    std::optional<int> tick;
    std::optional<int> alarm;
    std::optional<int> shutdown;
    std::optional<int> checkpoint;

    bool operator==(const WakePlan&) const = default;
};

namespace WakeTimes {

// A target in the second `now` shows has not been acted on (the tick of that second fires
// it and lets it go), so it wakes at once; a missed one wakes nothing.
WakePlan planWakes(const WakeInputs& in);

} // namespace WakeTimes
