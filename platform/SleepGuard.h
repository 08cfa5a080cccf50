// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

// Gives the program a moment before the computer sleeps, to put on the disk what must not
// be lost if it never wakes. It holds a "delay" lock on sleep at systemd-logind; when logind
// announces a suspend or hibernation (PrepareForSleep(true)), it emits aboutToSleep() and
// releases the lock once the connected slots have returned, which lets the sleep go on.
// After the wake-up (PrepareForSleep(false)) it emits wokeUp() and takes the lock again.
// Without logind it only passes the announcements on. The connection is handed in so tests can use
// a private bus.
class SleepGuard : public QObject {
    Q_OBJECT
public:
    explicit SleepGuard(QDBusConnection bus = QDBusConnection::systemBus(),
                        QObject* parent = nullptr);
    bool holdsLock() const { return lock_.isValid(); }

signals:
    // Runs with the lock held: logind waits (up to its InhibitDelayMaxSec) until it returns.
    void aboutToSleep();
    // The computer woke from sleep.
    void wokeUp();
    // The lock asked for at start or after a wake-up is held (or logind refused it).
    void lockAnswered();

private slots:
    void prepareForSleep(bool start);

private:
    void takeLock();

    QDBusConnection bus_;
    QDBusUnixFileDescriptor lock_;
    bool asking_ = false;
};
