// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SleepGuard.h"

#include "platform/LogindNames.h"

#include <QCoreApplication>

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

using logind::kManager;
using logind::kManagerPath;
using logind::kService;

// Holds back the computer's sleep through a file descriptor that logind hands over: as long as
// lock_ is open the sleep waits. The constructor subscribes to the sleep announcements and then
// asks for the first lock; the reply arrives later through the event loop. Each announcement runs
// prepareForSleep, which gives the lock up before sleep and asks anew after it. On a bus that is
// not connected nothing is subscribed or asked, so no signal is ever emitted.
SleepGuard::SleepGuard(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    if (!bus_.isConnected())
        return;
    bus_.connect(kService, kManagerPath, kManager, QStringLiteral("PrepareForSleep"), this,
                 SLOT(prepareForSleep(bool)));
    takeLock();
}

void SleepGuard::takeLock() {
    // One request at a time: a wake-up announced while the first answer is still out sends no
    // second one.
    if (asking_ || lock_.isValid())
        return;
    asking_ = true;
    QDBusMessage request =
        QDBusMessage::createMethodCall(kService, kManagerPath, kManager, QStringLiteral("Inhibit"));
    request << QStringLiteral("sleep") << QStringLiteral("Tempik")
            << QCoreApplication::translate("SleepGuard", "Uložení doby běhu počítače před uspáním")
            << QStringLiteral("delay");
    // Asked without waiting: the start does not wait for the system bus.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(request), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *call;
                // Cleared on refusal too, so the next wake-up can ask again.
                asking_ = false;
                if (reply.isValid())
                    lock_ = reply.value();
                call->deleteLater();
                emit lockAnswered();
            });
}

void SleepGuard::prepareForSleep(bool start) {
    if (!start) {
        takeLock();
        emit wokeUp();
        return;
    }
    // Directly connected slots finish inside this emit, before the lock goes; a queued one could
    // run too late.
    emit aboutToSleep();
    lock_ = QDBusUnixFileDescriptor(); // closing it lets the sleep go on
}
