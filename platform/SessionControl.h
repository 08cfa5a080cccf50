// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// The answer of the session manager to one request.
struct SessionReply {
    bool ok = true;
    QString errorName;    // e.g. "org.freedesktop.DBus.Error.AccessDenied"
    QString errorMessage; // the text that came with the error
    QString value;        // the answer of a Can... question ("yes", "no", "challenge", ...)
};

// A lock that a program holds against power-off, restart, sleep or the like.
struct Inhibitor {
    QString what; // what it holds off, joined by ':' ("shutdown:sleep")
    QString who;  // the program, as it names itself
    QString why;
    QString mode; // "block" stops the action; "delay" only holds it up for a moment
};

// Ends the user's session: power off, restart or log off, carried out without asking.
class SessionControl {
public:
    virtual ~SessionControl() = default;
    virtual SessionReply canPowerOff() = 0;
    virtual SessionReply canReboot() = 0;
    virtual SessionReply powerOff() = 0;
    virtual SessionReply reboot() = 0;
    virtual SessionReply logOff() = 0;
    // The inhibitors held now; empty when none or when the session manager cannot be asked.
    virtual QList<Inhibitor> listInhibitors() = 0;
};
