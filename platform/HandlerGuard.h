// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class Dialogs;

// Runs one event handler. An error the handler does not catch ends the handler and shows
// the standard error box; the program goes on.
void runGuarded(Dialogs& dialogs, const std::function<void()>& handler);
