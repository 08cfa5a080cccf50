// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How Tempik fits together.
//
// Layers (CMake lists their files), each linking only those below it:
//   tempik_core   Qt Core alone: TempikSession and everything it owns (app/, clock/,
//                 schedule/, stopwatch/), the files' formats and the platform's seams
//                 (platform/). Tested without a window (tests/app, tests/schedule, ...).
//   tempik_media, tempik_session, tempik_tray, tempik_instance: sound (its GStreamer module
//                 tempik-sound.so loaded at the first melody), logind, the tray icon, one
//                 program per data folder with its channel for the terminal's requests.
//   tempik_gui    the windows (ui/), views of the session; the chart window is the module
//                 tempik-graf.so, loaded when first asked for.
//   tempik        app/main.cpp: the command line first (what the terminal asks is answered
//                 with no window: --help, --report, --status, ...), the language, the real
//                 services, then createProgram() below.
//
// Seams: every service of the system is a small interface handed in through a constructor
// (SessionServices for the session, HlavniServices for the windows); tests hand in the
// fakes of tests/support and a ten-line SessionShell where no window is wanted.
//
// The session runs Tempik. It owns the data folder's files (app/DataFiles), the options
// (app/AppSettings: set() and changed()), the run history (app/RunHistoryModel, read only
// when shown), the run meter, the stopwatch, the alarm and the shutdown timer, where the
// window is (app/WindowPresence) and the timers. Every wake-up goes through one door,
// TempikSession::wake(): it reads the wall clock once, steps the meter from the tick counts,
// acts on that second and arms each timer again from a pure plan (schedule/WakePlan). The
// clock ticks each second only while someone sees the seconds; otherwise only what is due
// wakes the program (the alarm, the shutdown, the run's checkpoint, a tray's minute tip).
//
// Who talks to whom: the user's clicks, the tray, the system's close and sleep, and the
// terminal's requests are calls on the session; the session says what happened by signals
// (a second, the tip, where the window is, the alarm fired, ...), which the main window and
// its tray icon show. The window holds no state but its controls', and no timer or file.

#include "app/TempikSession.h"
#include "ui/Hlavni/HlavniServices.h"

#include <memory>

class TfrmHlavni;
class TfrmOAplikaci;
class TfrmStopky;

// Start-up order: the session, then the main window with its tray icon and menu, which
// becomes the session's shell; then the session's start: the icon asks the tray to dock it,
// its pictures and the window's are read (TfrmHlavni::putUpPictures: the first picture read
// loads Qt's picture plugins, which the docking does not wait for), DataFiles::start does all
// the file work and has the run kept in its checkpoint, and only then are the notices it
// returned shown, in their order (TempikSession::start). The six tabs and the menu bar are
// built when the window first shows (TfrmHlavni::buildWindow), so a start hidden in the tray
// puts up its icon without them. The other two windows, the about box and the
// stopwatch-entry dialog, come after the main window.
struct Program {
    // Made and ended where the windows' classes are known (Program.cpp).
    Program();
    ~Program();
    Program(Program&&) noexcept;
    Program& operator=(Program&&) noexcept;

    std::unique_ptr<TempikSession> session; // runs Tempik; the windows show it
    std::unique_ptr<TfrmHlavni> frmHlavni;
    TfrmOAplikaci* frmOAplikaci = nullptr; // owned by frmHlavni
    TfrmStopky* frmStopky = nullptr;       // owned by frmHlavni
};

Program createProgram(HlavniServices services);

// The same in two steps, as the program starts: the session and the main window, started (a
// start hidden in the tray needs no more), and the other two windows, which the program makes when
// the main window is built (TfrmHlavni::windowBuilt): they are reached only from it, and making
// them sets up the fonts.
Program createMainWindow(HlavniServices services);
void addForms(Program& program, Dialogs& dialogs, DesktopOpener& opener);
