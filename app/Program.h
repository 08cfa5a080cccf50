// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How Tempik fits together.
//
// Layers, each a library that links only the ones below it:
//   tempik_core     Qt Core only: the run meter (app/RunMeter, app/RunTime), the run history
//                   by days for its chart (app/RunHistoryDays), Tempik.dat
//                   (app/SettingsFile), the hands (clock/HandGeometry), the stopwatch and its
//                   saved times (stopwatch/), the alarm's and shutdown timer's timing and
//                   when the timers wake (schedule/), autostart and centring (desktop/), text
//                   files, the tick count, the clock's sets and the handler guard
//                   (platform/). Tested without a window.
//   tempik_media, tempik_session, tempik_tray, tempik_instance
//                   sound, session end over logind, the tray icon, one program per data
//                   folder (a lock file and a plain Unix socket, no network library).
//   tempik-sound.so a module in modules/ beside the executable: the GStreamer player. The
//                   program links only tempik_media, which loads the module at the first
//                   melody, so a clock that never rings never maps GStreamer.
//   tempik-graf.so  a module in modules/ beside the executable: the chart window "Graf doby
//                   běhu" (ui/Graf, built as tempik_graf_window) with Qt Charts and OpenGL.
//                   The program links only its loader (ui/Graf/GrafWindowLoader), which
//                   loads it when the window is first asked for.
//   tempik_gui      the windows (ui/ but the chart window, which is made by its module)
//                   over the rest of platform/ (boxes, pictures, fonts, the desktop's
//                   opener, the system's close requests).
//   tempik          main.cpp makes the real services; createProgram() below makes the windows.
//
// Seams: everything the windows take from the system comes in through HlavniServices
// (ui/Hlavni/HlavniServices.h): the tick, the wall clock and its sets, the boxes, the
// player, the session, the opener, the tray shell, the chart module's file. Tests hand in
// fakes (tests/support/Fakes.h), find the controls and timers by their object names and drive
// them as the user and the event loop do; the window's state and handlers stay private. The
// dialogs take only their parent and what they use.
//
// The clock: the main window's TimerHodiny ticks at the start of every second of the wall
// clock, armed afresh at each tick from a reading of it (schedule/WakeTimes), and again at
// once when the wall clock is set, its time zone changes or the computer wakes
// (platform/ClockJumps). Each tick reads
// the wall clock into TfrmHlavni::Now and steps the RunMeter from the tick count (which needs
// no tick to stay exact); the alarm and the shutdown timer act on the second Now shows. It
// ticks every second only while someone can see the seconds: the window, the tip the program
// draws on an XEmbed tray (made current when it is asked for), or a tray's copy of the
// shutdown countdown. A tray that keeps a copy of the tip (a StatusNotifier host, which
// reads the whole item again at each change) gets the run to the minute, and the clock wakes
// at the run's next minute for it (app/TrayTip). Otherwise only what is due wakes the
// program, each from a single arming:
// TimerAlarm at the alarm's second, TimerVypnout at the shutdown warning's and then the
// shutdown's (both run the tick), TimerBeh when the run's checkpoint is due (it only steps
// the count, which writes it). Every wake-up arms them all again. The stopwatch's
// TimerStopky reads the tick count itself.

#include "ui/Hlavni/HlavniServices.h"

#include <memory>

class TfrmHlavni;
class TfrmOAplikaci;
class TfrmStopky;

// Start-up order: the main window's creation makes the tray icon, its menu and the timers
// first, then runs the start-up sequence (files, notices in their order); the six tabs and
// the menu bar are built when the window first shows (TfrmHlavni::buildWindow), so a start
// hidden in the tray puts up its icon without them.
//
// The program's three windows, created in this order: the main window (whose creation runs
// the start-up sequence), the about box, the stopwatch-entry dialog.
struct Program {
    std::unique_ptr<TfrmHlavni> frmHlavni;
    TfrmOAplikaci* frmOAplikaci = nullptr; // owned by frmHlavni
    TfrmStopky* frmStopky = nullptr;       // owned by frmHlavni
};

Program createProgram(HlavniServices services);

// The same in two steps, as the program starts: the main window alone (a start hidden in the
// tray needs no more), and the other two windows, which the program makes when the main
// window is built (TfrmHlavni::windowBuilt): they are reached only from it, and making them
// sets up the fonts.
Program createMainWindow(HlavniServices services);
void addForms(Program& program, Dialogs& dialogs, DesktopOpener& opener);
