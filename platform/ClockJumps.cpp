// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ClockJumps.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {
// Far enough never to expire (the year 2223), within what the kernel accepts.
constexpr time_t kFarSeconds = 8000000000;
} // namespace

SystemClockJumps::SystemClockJumps(QObject* parent, const QString& zoneFile)
    : QObject(parent), zoneFile_(zoneFile) {
    // The folder's watch costs nothing until something in it changes, which is rare.
    const QFileInfo zone(zoneFile_);
    if (zone.dir().exists()) {
        zone_ = zoneIdentity();
        auto* watcher = new QFileSystemWatcher({zone.absolutePath()}, this);
        connect(watcher, &QFileSystemWatcher::directoryChanged, this,
                &SystemClockJumps::zoneFolderChanged);
    }
    fd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0)
        return;
    if (!arm()) {
        close(fd_);
        fd_ = -1;
        return;
    }
    auto* notifier = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SystemClockJumps::readable);
}

SystemClockJumps::~SystemClockJumps() {
    if (fd_ >= 0)
        close(fd_);
}

bool SystemClockJumps::arm() {
    itimerspec far{};
    far.it_value.tv_sec = kFarSeconds;
    return timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr) == 0;
}

QString SystemClockJumps::zoneIdentity() const {
    const QFileInfo zone(zoneFile_);
    return zone.symLinkTarget() + QLatin1Char('|') + zone.canonicalFilePath() + QLatin1Char('|') +
           QString::number(zone.size()) + QLatin1Char('|') +
           QString::number(zone.lastModified().toMSecsSinceEpoch());
}

void SystemClockJumps::zoneFolderChanged() {
    const QString now = zoneIdentity();
    if (now == zone_)
        return; // another file of the folder
    zone_ = now;
    jumped();
}

// A set makes the read fail with ECANCELED until the timer is armed again.
void SystemClockJumps::readable() {
    std::uint64_t expirations = 0;
    const ssize_t got = read(fd_, &expirations, sizeof expirations);
    const int error = got < 0 ? errno : 0;
    if (error == EAGAIN)
        return;
    arm();
    if (error == ECANCELED)
        jumped();
}
