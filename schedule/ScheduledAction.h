// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the alarm and the shutdown timer do alike: a press of the tab's button arms or
// cancels, the target is taken on every press, and the clock tick measures the time left and
// fires at exactly zero. The state lives here; the button's caption only shows it.

#include "platform/TickSource.h"
#include "schedule/TimingRules.h"

#include <QCoreApplication>
#include <QDateTime>

#include <optional>

// What the tab's pickers hold at a press.
struct SchedulePick {
    bool countdown = false; // after a countdown; else at the picked date and time
    TimeOfDay time;         // the time of day, or the countdown's duration
    QDate date;             // the picked date; unused for a countdown
};

class ScheduledAction {
    Q_DECLARE_TR_FUNCTIONS(ScheduledAction)
public:
    enum class State { Idle, Armed, Fired };
    enum class Press { Armed, Cancelled, AlreadyPassed };

    // Idle: arms unless the target has passed. Armed or fired: back to idle. The target is
    // taken either way: a countdown from `now`, on today or tomorrow. With the clocks read at
    // the press, a sleep before the first measure counts as one since the last measure.
    Press press(const SchedulePick& pick, TimeOfDay now, const QDate& today,
                const std::optional<TickReading>& ticks = std::nullopt);
    // Back to idle without a press.
    void cancel() { state_ = State::Idle; }
    // The tick while armed: the time left from `now`; true when it fires. Only exactly zero
    // fires: a tick that missed the target second never catches up.
    bool measure(TimeOfDay now, const QDate& today);
    // The same with the clocks read at the tick: a target that fell due while the computer
    // slept since the last such measure (it was still ahead then, it has passed now) fires at
    // the wake-up. A clock set forward past it, with no sleep, still never catches up.
    bool measure(TimeOfDay now, const QDate& today, const TickReading& ticks);

    State state() const { return state_; }
    bool isIdle() const { return state_ == State::Idle; }
    bool isArmed() const { return state_ == State::Armed; }
    // The target's second while armed.
    std::optional<QDateTime> armedAt() const;
    // The date the target falls on: the date picker shows it after a countdown's press.
    QDate targetDate() const { return targetDate_; }
    TimeLeft leftAt(TimeOfDay now, const QDate& today) const;
    // The time left as last pressed or measured, and as text: "00:30:00".
    const TimeLeft& left() const { return left_; }
    QString leftText() const { return remainingTimeText(left_); }

    static QString idleCaption() { return tr("Zapnout časovač"); }
    static QString armedCaption() { return tr("Zrušit časovač"); }
    static QString passedText() { return tr("Tento čas už uplynul."); }

private:
    State state_ = State::Idle;
    TimeOfDay target_;
    QDate targetDate_;
    TimeLeft left_;
    std::optional<TickReading> ticks_; // at the last measure with the clocks
};
