#pragma once

#include "platform/SessionControl.h"

// Placeholder until the logind client is written.
class LogindSession : public SessionControl {
public:
    SessionReply canPowerOff() override { return {}; }
    SessionReply canReboot() override { return {}; }
    SessionReply powerOff() override { return {}; }
    SessionReply reboot() override { return {}; }
    SessionReply logOff() override { return {}; }
};
