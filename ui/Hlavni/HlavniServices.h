// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

#include <functional>
#include <memory>

class ClockJumps;
class DesktopNotifier;
class DesktopOpener;
class Dialogs;
class MediaPlayer;
class SessionControl;
class TickSource;
class TrayShell;
class WallClock;

// Everything the main window takes from the system, handed in so tests can replace it.
struct HlavniServices {
    TickSource* ticks = nullptr;
    WallClock* clock = nullptr;
    ClockJumps* clockJumps = nullptr; // sets of the wall clock, wake-ups; may be null
    Dialogs* dialogs = nullptr;
    MediaPlayer* player = nullptr;
    SessionControl* session = nullptr;
    DesktopOpener* opener = nullptr;
    DesktopNotifier* notifier = nullptr;
    // Makes the tray icon's shell; null makes the real one.
    std::function<std::unique_ptr<TrayShell>()> makeTrayShell;
    QString executable; // full path of the running executable; the data folder lies beside it
    QString grafModule; // the chart window's module (modules/tempik-graf.so beside the executable)
    QLocale locale;
};
