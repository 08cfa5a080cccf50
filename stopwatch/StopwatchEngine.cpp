// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stopwatch/StopwatchEngine.h"

// Measures elapsed milliseconds from ticks handed in by the caller and formats them. start sets
// the origin or adds the pause since the last tick, onTimer derives the fields from both, and
// reading returns them, or the base while nothing is measured.
void StopwatchEngine::start(quint64 tick) {
    running_ = true;
    if (StopkyElapsed == 0)
        StopkyStartTick = tick;
    else
        StopkyPaused += tick - StopkyLastTick;
}

void StopwatchEngine::onTimer(quint64 tick) {
    StopkyLastTick = tick;
    // Started at 1000, last tick 6000, resumed at 9000: 3000 ms of standing time, so tick 10000
    // gives 10000 - 1000 - 3000 = 6000 ms.
    const quint64 e = StopkyLastTick - StopkyStartTick - StopkyPaused;
    StopkyElapsed = e;

    quint64 r = e;
    const auto hours = static_cast<qint32>(r / 3'600'000u);
    r %= 3'600'000u;
    const auto minutes = static_cast<qint32>(r / 60'000u);
    r %= 60'000u;
    const auto seconds = static_cast<qint32>(r / 1'000u);
    r %= 1'000u;
    const auto tenths = static_cast<qint32>(r / 100u);

    StopkyTenths = tenths + StopkyBaseTenths;
    StopkySeconds = seconds + StopkyBaseSeconds;
    StopkyMinutes = minutes + StopkyBaseMinutes;
    StopkyHours = hours + StopkyBaseHours;
    // Carries run from the smallest field up, since each may push the next over its limit. One
    // subtraction is enough while the base fields are in range: tenths reach 9 + 9 = 18, seconds
    // 59 + 59 + 1 = 119.
    if (StopkyTenths >= 10) {
        StopkyTenths -= 10;
        ++StopkySeconds;
    }
    if (StopkySeconds >= 60) {
        StopkySeconds -= 60;
        ++StopkyMinutes;
    }
    if (StopkyMinutes >= 60) {
        StopkyMinutes -= 60;
        ++StopkyHours;
    }
}

void StopwatchEngine::reset() {
    running_ = false;
    // Zero here makes the next start take a new origin. The start and last ticks can keep old
    // values, because both are overwritten before they are read again.
    StopkyElapsed = 0;
    StopkyPaused = 0;
    StopkyHours = StopkyMinutes = StopkySeconds = StopkyTenths = 0;
    StopkyBaseHours = StopkyBaseMinutes = StopkyBaseSeconds = StopkyBaseTenths = 0;
}

void StopwatchEngine::load(const StopwatchTime& base) {
    running_ = false;
    StopkyElapsed = 0;
    StopkyPaused = 0;
    StopkyHours = StopkyMinutes = StopkySeconds = StopkyTenths = 0;
    StopkyBaseHours = base.hours;
    StopkyBaseMinutes = base.minutes;
    StopkyBaseSeconds = base.seconds;
    StopkyBaseTenths = base.tenths;
}

StopwatchTime StopwatchEngine::reading() const {
    // A reading of exactly 0 ms equals the base, so "nothing measured" needs no flag.
    if (StopkyElapsed == 0)
        return {StopkyBaseHours, StopkyBaseMinutes, StopkyBaseSeconds, StopkyBaseTenths};
    return {StopkyHours, StopkyMinutes, StopkySeconds, StopkyTenths};
}

QString stopwatchHoursText(qint32 hours) {
    return QStringLiteral("%1:").arg(hours, 2, 10, QLatin1Char('0'));
}

QString stopwatchMinutesText(qint32 minutes) {
    return QStringLiteral("%1:").arg(minutes, 2, 10, QLatin1Char('0'));
}

// Tenths are a single digit and get no padding.
QString stopwatchSecondsText(qint32 seconds, qint32 tenths) {
    return QStringLiteral("%1,%2").arg(seconds, 2, 10, QLatin1Char('0')).arg(tenths);
}

QString stopwatchTimeText(const StopwatchTime& time) {
    return stopwatchHoursText(time.hours) + stopwatchMinutesText(time.minutes) +
           stopwatchSecondsText(time.seconds, time.tenths);
}
