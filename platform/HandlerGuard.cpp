// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/HandlerGuard.h"

#include "platform/Dialogs.h"
#include "platform/TempikError.h"

// Runs the handler and shows a TempikError or standard exception in an error box; other thrown
// types reach the caller.
void runGuarded(Dialogs& dialogs, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const TempikError& e) {
        dialogs.error(e.text());
    } catch (const std::exception& e) {
        // what() returns plain bytes, decoded here by the locale's encoding.
        dialogs.error(QString::fromLocal8Bit(e.what()));
    }
}
