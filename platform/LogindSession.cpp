// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/LogindSession.h"

#include "platform/LogindNames.h"

#include <QCoreApplication>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>

#include <unistd.h>

namespace {

using logind::kManager;
using logind::kManagerPath;
using logind::kService;
// Terminate belongs to the session object, not to the manager that the other requests go to.
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
// logind's name for "the session of the caller".
const QString kAutoSessionPath = QStringLiteral("/org/freedesktop/login1/session/auto");

// logind answers at once when it need not ask anyone; a hung bus must not freeze the window
// for D-Bus's default 25 s.
constexpr int kTimeoutMs = 10000;

} // namespace

// Connects on first use and keeps the connection even if it could not be opened, so call() and
// listInhibitors() ask isConnected() before they send.
QDBusConnection& LogindSession::bus() {
    if (!bus_)
        bus_ = QDBusConnection::systemBus();
    return *bus_;
}

// logind answers with a word such as "yes", "no" or "challenge"; call() passes it on unjudged in
// the reply's value.
SessionReply LogindSession::canPowerOff() {
    return call(kManagerPath, kManager, QStringLiteral("CanPowerOff"));
}

SessionReply LogindSession::canReboot() {
    return call(kManagerPath, kManager, QStringLiteral("CanReboot"));
}

SessionReply LogindSession::powerOff() {
    return call(kManagerPath, kManager, QStringLiteral("PowerOff"), {false});
}

SessionReply LogindSession::reboot() {
    return call(kManagerPath, kManager, QStringLiteral("Reboot"), {false});
}

// Asks logind which session owns this process and terminates that one. If the lookup fails or
// gives no path, the "auto" path stands in. A lookup error is not reported itself: the caller sees
// the outcome of Terminate.
SessionReply LogindSession::logOff() {
    QString sessionPath = kAutoSessionPath;
    QDBusMessage byPid = QDBusMessage::createMethodCall(kService, kManagerPath, kManager,
                                                        QStringLiteral("GetSessionByPID"));
    // logind declares this parameter as an unsigned 32-bit number, and D-Bus does not convert
    // types, so the signed pid has to be cast.
    byPid << quint32(getpid());
    const QDBusMessage found = bus().call(byPid, QDBus::Block, kTimeoutMs);
    if (found.type() == QDBusMessage::ReplyMessage && !found.arguments().isEmpty()) {
        const QString path = found.arguments().constFirst().value<QDBusObjectPath>().path();
        if (!path.isEmpty())
            sessionPath = path;
    }
    return call(sessionPath, kSession, QStringLiteral("Terminate"));
}

// ListInhibitors answers a(ssssuu): what, who, why, mode, user id, process id.
QList<Inhibitor> LogindSession::listInhibitors() {
    // Each failure below returns this list empty, so a caller cannot tell "no locks" from "could
    // not ask".
    QList<Inhibitor> held;
    if (!bus().isConnected())
        return held;
    const QDBusMessage request = QDBusMessage::createMethodCall(kService, kManagerPath, kManager,
                                                                QStringLiteral("ListInhibitors"));
    const QDBusMessage answer = bus().call(request, QDBus::Block, kTimeoutMs);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return held;
    const QVariant list = answer.arguments().constFirst();
    // Qt leaves an array of structures undecoded inside a QDBusArgument; any other type means a
    // different answer.
    if (!list.canConvert<QDBusArgument>())
        return held;
    const QDBusArgument arg = list.value<QDBusArgument>();
    // The reads below take the fields by position, so the layout is checked before the first one.
    if (arg.currentSignature() != QLatin1String("a(ssssuu)"))
        return held;
    arg.beginArray();
    // Each structure has to be opened and closed around its fields, or the reader would not move
    // on to the next entry.
    while (!arg.atEnd()) {
        Inhibitor lock;
        quint32 uid = 0, pid = 0;
        arg.beginStructure();
        // The order must follow the signature. The user and process ids are read only to get past
        // them.
        arg >> lock.what >> lock.who >> lock.why >> lock.mode >> uid >> pid;
        arg.endStructure();
        held.append(lock);
    }
    arg.endArray();
    return held;
}

// The common path of every request that returns a SessionReply. It blocks for up to kTimeoutMs and
// never throws for a D-Bus error: failures set ok to false with a name and a message, while
// success leaves ok at its default.
SessionReply LogindSession::call(const QString& path, const QString& interface,
                                 const QString& method, const QVariantList& args) {
    SessionReply reply;
    if (!bus().isConnected()) {
        // The reason the bus could not be reached is more useful than "not connected".
        const QDBusError why = bus().lastError();
        reply.ok = false;
        reply.errorName =
            why.isValid() ? why.name() : QStringLiteral("org.freedesktop.DBus.Error.Disconnected");
        reply.errorMessage =
            why.isValid() ? why.message()
                          : QCoreApplication::translate("LogindSession",
                                                        "Není spojení se systémovou sběrnicí");
        return reply;
    }
    QDBusMessage request = QDBusMessage::createMethodCall(kService, path, interface, method);
    request.setArguments(args);
    const QDBusMessage answer = bus().call(request, QDBus::Block, kTimeoutMs);
    if (answer.type() != QDBusMessage::ReplyMessage) {
        reply.ok = false;
        reply.errorName = answer.errorName();
        reply.errorMessage = answer.errorMessage();
        // An answer that is neither a reply nor a named error still needs a name for the caller,
        // so the connection's last error fills in, and the general D-Bus failure name if there is
        // none.
        if (reply.errorName.isEmpty()) {
            const QDBusError why = bus().lastError();
            reply.errorName =
                why.isValid() ? why.name() : QStringLiteral("org.freedesktop.DBus.Error.Failed");
            reply.errorMessage = why.message();
        }
        return reply;
    }
    // Methods such as PowerOff or Terminate answer without arguments; value then keeps its
    // default.
    if (!answer.arguments().isEmpty())
        reply.value = answer.arguments().constFirst().toString();
    return reply;
}
