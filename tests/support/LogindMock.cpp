// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/LogindMock.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QThread>

namespace {

// Runs a private dbus-daemon with the logind mock on it and steers that mock over D-Bus. start()
// brings up the bus first, since the mock needs the address the daemon prints, and then waits for
// the service name. Later requests go through mockCall() on the one named connection, so they need
// a successful start(). A failed start leaves its reason in error_, while a failed mock call logs
// a warning and returns false.
const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kMockInterface = QStringLiteral("org.freedesktop.DBus.Mock");
constexpr int kStartTimeoutMs = 20000;

// Backslashes are doubled before quotes are escaped. In the other order the backslash added before
// a quote would itself be doubled, and the quote would end the Python literal early. "it's"
// becomes 'it\'s'.
QString pythonQuoted(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// Unwraps one D-Bus variant layer first; an object path is a type of its own, so its text comes
// from path().
QString argumentText(const QVariant& value) {
    QVariant plain = value;
    if (plain.canConvert<QDBusVariant>())
        plain = plain.value<QDBusVariant>().variant();
    if (plain.canConvert<QDBusObjectPath>())
        return plain.value<QDBusObjectPath>().path();
    return plain.toString();
}

void stopProcess(QProcess& process) {
    // Lets stop() run twice, or after a start that failed halfway.
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate(); // SIGTERM to this process's own PID
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(2000);
    }
}

} // namespace

LogindMock::~LogindMock() {
    // Also drops the named connection, which Qt would otherwise keep registered after this object
    // is gone.
    stop();
}

bool LogindMock::startBusOnly() {
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return false;
    }
    // --nofork keeps the daemon as our direct child, so bus_ can watch and stop it;
    // --print-address puts the address on its standard output, where it is read below.
    bus_.setProgram(QStringLiteral("dbus-daemon"));
    bus_.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address"),
                       QStringLiteral("--address=unix:path=") + dir_.path() +
                           QStringLiteral("/system_bus_socket")});
    bus_.start();
    if (!bus_.waitForStarted(kStartTimeoutMs)) {
        error_ = QStringLiteral("dbus-daemon did not start: ") + bus_.errorString();
        return false;
    }
    QDeadlineTimer deadline(kStartTimeoutMs);
    // Waits for a complete line, so that a half-written address is not taken.
    while (!bus_.canReadLine() && !deadline.hasExpired())
        bus_.waitForReadyRead(200);
    address_ = QString::fromUtf8(bus_.readLine()).trimmed();
    if (address_.isEmpty()) {
        error_ = QStringLiteral("dbus-daemon printed no address");
        return false;
    }
    // Must be set before connection() is called, which looks the connection up by this name. The
    // address in it keeps several mocks in one process apart.
    connectionName_ = QStringLiteral("logind-mock-") + address_;
    if (!connection().isConnected()) {
        error_ = QStringLiteral("cannot connect to ") + address_;
        return false;
    }
    return true;
}

bool LogindMock::start() {
    if (!startBusOnly())
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set only in the child's environment: the mock takes the private bus for the system bus, and
    // the test's own environment stays as it is.
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address_);
    mock_.setProcessEnvironment(env);
    mock_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mock_.setProgram(QStringLiteral("/usr/bin/python3"));
    mock_.setArguments({QStringLiteral("-m"), QStringLiteral("dbusmock"),
                        QStringLiteral("--template"), QStringLiteral("logind"),
                        QStringLiteral("-l"), dir_.path() + QStringLiteral("/mock.log")});
    mock_.start();
    if (!mock_.waitForStarted(kStartTimeoutMs)) {
        error_ = QStringLiteral("python3 -m dbusmock did not start: ") + mock_.errorString();
        return false;
    }
    // Polling is fine here: this only waits for another process to come up.
    QDeadlineTimer deadline(kStartTimeoutMs);
    // A started process does not yet own its name on the bus, and calls sent before that would
    // fail.
    QDBusConnectionInterface* names = connection().interface();
    while (!names->isServiceRegistered(kService).value()) {
        // A mock that has already exited ends the wait at once instead of using up the 20 seconds.
        if (deadline.hasExpired() || mock_.state() == QProcess::NotRunning) {
            error_ = QStringLiteral("the logind mock did not appear on the bus");
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

void LogindMock::stop() {
    if (!connectionName_.isEmpty()) {
        QDBusConnection::disconnectFromBus(connectionName_);
        connectionName_.clear();
    }
    // The mock goes first, while its bus is still up.
    stopProcess(mock_);
    stopProcess(bus_);
}

QDBusConnection LogindMock::connection() const {
    // Opens the connection on the first call; later calls with the same name get that same
    // connection back.
    return QDBusConnection::connectToBus(address_, connectionName_);
}

bool LogindMock::mockCall(const QString& path, const QString& method, const QVariantList& args,
                          QVariantList* out) const {
    QDBusMessage request = QDBusMessage::createMethodCall(kService, path, kMockInterface, method);
    request.setArguments(args);
    // Blocks until the reply. A D-Bus error also arrives as a reply, hence the check of its type;
    // `out` is untouched then.
    const QDBusMessage reply = connection().call(request);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qWarning("logind mock: %s failed: %s", qPrintable(method),
                 qPrintable(reply.errorMessage()));
        return false;
    }
    if (out)
        *out = reply.arguments();
    return true;
}

bool LogindMock::addMethod(const QString& interface, const QString& name, const QString& inSig,
                           const QString& outSig, const QString& code, const QString& path) {
    return mockCall(path, QStringLiteral("AddMethod"), {interface, name, inSig, outSig, code});
}

bool LogindMock::addFailingMethod(const QString& interface, const QString& name,
                                  const QString& inSig, const QString& errorName,
                                  const QString& text, const QString& path) {
    // This is Python source that the mock runs when the method is called, so both texts go in as
    // quoted literals. The two-argument arg() fills both places in one pass, so a "%2" inside the
    // text stays as it is.
    const QString code = QStringLiteral("raise dbus.exceptions.DBusException(%1, name=%2)")
                             .arg(pythonQuoted(text), pythonQuoted(errorName));
    return addMethod(interface, name, inSig, QString(), code, path);
}

QString LogindMock::addSession(const QString& id) {
    QVariantList out;
    // The user id must be a quint32 to travel as D-Bus type u; a plain int would be sent as i.
    if (!mockCall(QString::fromLatin1(kManagerPath), QStringLiteral("AddSession"),
                  {id, QStringLiteral("seat0"), quint32(1000), QStringLiteral("tester"), true},
                  &out) ||
        out.isEmpty())
        return QString();
    return out.constFirst().toString();
}

bool LogindMock::emitSignal(const QString& name, const QString& signature,
                            const QVariantList& args) {
    // The arguments travel as one array of variants, whatever their number.
    return mockCall(QString::fromLatin1(kManagerPath), QStringLiteral("EmitSignal"),
                    {QString::fromLatin1(kManager), name, signature, QVariant::fromValue(args)});
}

void LogindMock::clearCalls(const QString& path) {
    mockCall(path, QStringLiteral("ClearCalls"), {});
}

QStringList LogindMock::calls(const QString& path) const {
    QVariantList out;
    QStringList lines;
    // An empty result can mean a failed request as well as no logged calls.
    if (!mockCall(path, QStringLiteral("GetCalls"), {}, &out) || out.isEmpty())
        return lines;
    // a(tsav): (timestamp, method, arguments)
    const QDBusArgument log = out.constFirst().value<QDBusArgument>();
    log.beginArray();
    while (!log.atEnd()) {
        // Read only to get past it: the fields of a structure must be taken in order.
        qulonglong stamp = 0;
        QString method;
        QVariantList args;
        log.beginStructure();
        log >> stamp >> method;
        log.beginArray();
        while (!log.atEnd()) {
            QDBusVariant arg;
            log >> arg;
            args.append(arg.variant());
        }
        log.endArray();
        log.endStructure();
        // A PowerOff call with the argument true becomes "PowerOff true".
        QStringList parts{method};
        for (const QVariant& arg : args)
            parts.append(argumentText(arg));
        lines.append(parts.join(QLatin1Char(' ')));
    }
    log.endArray();
    return lines;
}
