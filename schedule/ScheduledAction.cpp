// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schedule/ScheduledAction.h"

#include <utility>

// Takes a target through Idle, Armed and Fired. A press stores the target before it looks at the
// state, so a cancelling or refused press changes it too, while a refused one leaves left_ as it
// was. Ticks then go to measure, which renews left_ in every state but fires only from Armed,
// hence once per arming.
ScheduledAction::Press ScheduledAction::press(const SchedulePick& pick, TimeOfDay now,
                                              const QDate& today,
                                              const std::optional<TickReading>& ticks) {
    ticks_ = ticks;
    if (pick.countdown) {
        const CountdownTarget target = countdownTarget(now, pick.time);
        target_ = target.time;
        targetDate_ = target.tomorrow ? today.addDays(1) : today;
    } else {
        target_ = pick.time;
        targetDate_ = pick.date;
    }
    const TimeLeft left = leftAt(now, today);
    if (state_ == State::Idle && left.isPast())
        return Press::AlreadyPassed;
    left_ = left;
    const bool arming = state_ == State::Idle;
    state_ = arming ? State::Armed : State::Idle;
    return arming ? Press::Armed : Press::Cancelled;
}

bool ScheduledAction::measure(TimeOfDay now, const QDate& today) {
    left_ = leftAt(now, today);
    if (state_ != State::Armed || !left_.isZero())
        return false;
    state_ = State::Fired;
    return true;
}

bool ScheduledAction::measure(TimeOfDay now, const QDate& today, const TickReading& ticks) {
    const std::optional<TickReading> last = std::exchange(ticks_, ticks);
    // Read before measure below overwrites left_ with the new time left.
    const bool wasAhead = !left_.isPast() && !left_.isZero();
    // With boot grown by 60000 ms and awake by 500, 60000 > 500 + 1000 means a sleep; a gap of up
    // to a second does not count. Without an earlier reading nothing does.
    const bool slept = last && ticks.boot > last->boot &&
                       ticks.boot - last->boot >
                           (ticks.awake > last->awake ? ticks.awake - last->awake : 0) + 1000;
    if (measure(now, today))
        return true;
    if (state_ != State::Armed || !slept || !wasAhead || !left_.isPast())
        return false;
    state_ = State::Fired;
    return true;
}

std::optional<QDateTime> ScheduledAction::armedAt() const {
    if (state_ != State::Armed)
        return std::nullopt;
    return QDateTime(targetDate_, toQTime(target_));
}

TimeLeft ScheduledAction::leftAt(TimeOfDay now, const QDate& today) const {
    return remainingTime(target_, targetDate_, now, today);
}
