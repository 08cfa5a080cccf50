// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TickSource.h"

#include <ctime>

namespace {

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
