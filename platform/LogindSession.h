// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SessionControl.h"

#include <QDBusConnection>
#include <QVariantList>

#include <optional>

// Ends the session through systemd-logind on the system bus. Every request passes
// interactive=false, so logind never stops to ask the user; a refusal comes back as the
// D-Bus error. The connection is handed in so tests can point it at a private bus; without
// one, the system bus is connected at the first request, so a start does not wait for it.
class LogindSession : public SessionControl {
public:
    LogindSession() = default;
    explicit LogindSession(QDBusConnection bus) : bus_(std::move(bus)) {}

    SessionReply canPowerOff() override;
    SessionReply canReboot() override;
    SessionReply powerOff() override;
    SessionReply reboot() override;
    // Terminates the session this process belongs to.
    SessionReply logOff() override;
    QList<Inhibitor> listInhibitors() override;

private:
    SessionReply call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& args = {});

    QDBusConnection& bus();

    std::optional<QDBusConnection> bus_;
};
