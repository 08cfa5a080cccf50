// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schedule/WakeTimes.h"

#include "schedule/ShutdownWarning.h"

namespace WakeTimes {

// Turns one wall-clock reading into delays to the start of a second; shutdownWakeSecond takes an
// empty msToSecond for the warning as the sign to wait for the target.
int msToNextSecond(const QDateTime& now) {
    return 1000 - now.time().msec();
}

std::optional<int> msToSecond(const QDateTime& at, const QDateTime& now) {
    // Without the milliseconds, a target in the second now showing counts as reached.
    const QDateTime thisSecond = now.addMSecs(-now.time().msec());
    if (!at.isValid() || at <= thisSecond)
        return std::nullopt;
    return int(qMin<qint64>(now.msecsTo(at), kLongestMs));
}

QDateTime shutdownWakeSecond(const QDateTime& target, const QDateTime& now) {
    const QDateTime warning = target.addSecs(-ShutdownWarning::kLeadSeconds);
    return msToSecond(warning, now) ? warning : target;
}

} // namespace WakeTimes
