// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A private D-Bus daemon with python-dbusmock's logind template on it, standing in for the
// system bus. Both processes are ours and are stopped by their PIDs.

#include <QDBusConnection>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

class LogindMock {
public:
    static constexpr const char* kManagerPath = "/org/freedesktop/login1";
    static constexpr const char* kManager = "org.freedesktop.login1.Manager";

    LogindMock() = default;
    ~LogindMock();
    LogindMock(const LogindMock&) = delete;
    LogindMock& operator=(const LogindMock&) = delete;

    // Starts the bus and the mock and waits until logind's name is owned. On failure the
    // reason is in error().
    bool start();
    // Starts only the bus: a system bus on which logind is missing.
    bool startBusOnly();
    void stop();
    QString error() const { return error_; }

    // The bus address, for DBUS_SYSTEM_BUS_ADDRESS.
    QString address() const { return address_; }
    // A client connection to the private bus.
    QDBusConnection connection() const;

    // Mock control, on the object at path (default: the manager).
    bool addMethod(const QString& interface, const QString& name, const QString& inSig,
                   const QString& outSig, const QString& code,
                   const QString& path = QString::fromLatin1(kManagerPath));
    // A method whose call answers with the D-Bus error `errorName` and `text`.
    bool addFailingMethod(const QString& interface, const QString& name, const QString& inSig,
                          const QString& errorName, const QString& text,
                          const QString& path = QString::fromLatin1(kManagerPath));
    // A session object /org/freedesktop/login1/session/<id>; returns its path.
    QString addSession(const QString& id);
    // Calls logged on the object at path since the start, as "Method arg arg"
    // (booleans as "true"/"false").
    QStringList calls(const QString& path = QString::fromLatin1(kManagerPath)) const;
    // Emits a signal of the manager, e.g. ("PrepareForSleep", "b", {true}).
    bool emitSignal(const QString& name, const QString& signature, const QVariantList& args);
    void clearCalls(const QString& path = QString::fromLatin1(kManagerPath));

private:
    bool mockCall(const QString& path, const QString& method, const QVariantList& args,
                  QVariantList* out = nullptr) const;

    QTemporaryDir dir_;
    QProcess bus_;
    QProcess mock_;
    QString address_;
    QString connectionName_;
    QString error_;
};
