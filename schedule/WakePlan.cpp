// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schedule/WakePlan.h"

#include "schedule/WakeTimes.h"

namespace WakeTimes {

namespace {

// The same date and the same whole second of the day: what a time left of zero means.
bool inSecondOf(const QDateTime& at, const QDateTime& now) {
    return at.date() == now.date() && at.time().hour() == now.time().hour() &&
           at.time().minute() == now.time().minute() && at.time().second() == now.time().second();
}

std::optional<int> wakeFor(const std::optional<QDateTime>& second, const QDateTime& now) {
    if (!second)
        return std::nullopt;
    if (inSecondOf(*second, now))
        return 0;
    return msToSecond(*second, now);
}

} // namespace

WakePlan planWakes(const WakeInputs& in) {
    WakePlan plan;
    if (in.watched)
        plan.tick = msToNextSecond(in.now);
    else if (in.msToTipText)
        plan.tick = int(qMin<quint64>(*in.msToTipText, kLongestMs));
    plan.alarm = wakeFor(in.alarm, in.now);
    if (in.shutdown)
        plan.shutdown = wakeFor(shutdownWakeSecond(*in.shutdown, in.now), in.now);
    if (!in.watched && in.msToCheckpoint)
        plan.checkpoint = int(qMin<quint64>(*in.msToCheckpoint, kLongestMs));
    return plan;
}

} // namespace WakeTimes
