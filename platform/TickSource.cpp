// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TickSource.h"

#include <QFile>

#include <ctime>

namespace {

// Reads two kernel clocks as whole milliseconds and can run the boot-time one ahead by an amount
// kept in a file.
quint64 milliseconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return quint64(ts.tv_sec) * 1000u + quint64(ts.tv_nsec) / 1000000u;
}

} // namespace

quint64 BootTimeTickSource::tickCount() const {
    return milliseconds(CLOCK_BOOTTIME);
}

quint64 BootTimeTickSource::awakeCount() const {
    return milliseconds(CLOCK_MONOTONIC);
}

PlayedSleepTickSource::PlayedSleepTickSource()
    : file_(qEnvironmentVariable("TEMPIK_TEST_SLEPT_MS")) {}

quint64 PlayedSleepTickSource::tickCount() const {
    const quint64 boot = BootTimeTickSource::tickCount();
    if (file_.isEmpty())
        return boot;
    QFile file(file_);
    if (!file.open(QIODevice::ReadOnly))
        return boot;
    // White space around the number, such as a final newline, is trimmed; text that is no number
    // converts to 0 and leaves the plain boot time.
    return boot + file.readAll().trimmed().toULongLong();
}
