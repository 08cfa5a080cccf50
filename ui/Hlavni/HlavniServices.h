// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/TempikSession.h"

#include <QString>

#include <functional>
#include <memory>

class TrayShell;

// Everything the program takes from the system, handed in so tests can replace it: the
// session's services, and what only the windows use.
struct HlavniServices : SessionServices {
    // Makes the tray icon's shell; null makes the real one.
    std::function<std::unique_ptr<TrayShell>()> makeTrayShell;
    QString grafModule; // the chart window's module (modules/tempik-graf.so beside the executable)
};
