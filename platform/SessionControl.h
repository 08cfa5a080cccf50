#pragma once

#include <QString>

// The answer of the session manager to one request.
struct SessionReply {
    bool ok = true;
    QString errorName;    // e.g. "org.freedesktop.DBus.Error.AccessDenied"
    QString errorMessage; // the text that came with the error
    QString value;        // the answer of a Can... question ("yes", "no", "challenge", ...)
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
};
