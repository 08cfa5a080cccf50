// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How Tempik fits together.
//
// Layers, each a library that links only the ones below it:
//   tempik_core     Qt Core only: the data folder's files from start-up to the exit save
//                   (app/DataFiles, over app/RunRecord and platform/DataFolder, which spells
//                   the files' names), the run meter (app/RunMeter, app/RunTime), the run
//                   history's list model, which reads Historie.txt only when its lines are
//                   first shown (app/RunHistoryModel; the start reads the top line, the exit
//                   save streams the file), the run history by days for its chart
//                   (app/RunHistoryDays), Tempik.dat
//                   (app/SettingsFile), where the main window is (app/WindowPresence), the
//                   hands (clock/HandGeometry), the stopwatch and its saved times' list
//                   (stopwatch/, SavedTimesList), the alarm's and shutdown timer's state
//                   and timing (schedule/ScheduledAction, one for each; the buttons'
//                   captions only show it), the alarm's melody (schedule/AlarmMelody) and
//                   when the timers wake (schedule/), autostart and centring (desktop/), text
//                   files, the tick count, the clock's sets, the handler guard and the
//                   modules' loader (platform/). Tested without a window.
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
//                   Both modules are Qt plugins, each with one entry object behind an
//                   interface of its own (platform/SoundModule.h, ui/Graf/GrafModule.h), found
//                   and loaded by platform/ModuleLoader, which also words why one cannot be.
//   tempik_gui      the windows (ui/ but the chart window, which is made by its module)
//                   over the rest of platform/ (boxes, pictures, fonts, the desktop's
//                   opener, the system's close requests); the labels that follow the clock
//                   are ui/TickLabel, which repaints only the characters that changed.
//   tempik          main.cpp reads the command line first (app/CommandLine: --help and
//                   --version answer without a display or a file; --show and --quit are
//                   requests to the program that runs for the data folder, over the
//                   single-instance channel), puts up the session's language
//                   (platform/Translations: ours from translations/*.ts, built in, and Qt's
//                   own qtbase_*.qm; Czech, the source language, for any other), makes the
//                   real services; createProgram() below makes the windows. Files never
//                   follow the language: what is written is the same in every one.
//
// Seams: everything the windows take from the system comes in through HlavniServices
// (ui/Hlavni/HlavniServices.h): the tick, the wall clock and its sets, the boxes, the
// player, the session, the opener, the tray shell, the chart module's file. Tests hand in
// fakes (tests/support/Fakes.h), find the controls and timers by their object names and drive
// them as the user and the event loop do; the window's state and handlers stay private. The
// dialogs take only their parent and what they use.
//
// The clock: every wake-up of the main window goes through one door (TfrmHlavni::wake): its
// timers TimerHodiny, TimerAlarm, TimerVypnout and TimerBeh, a set of the wall clock, its
// time zone changing or the computer waking (platform/ClockJumps), the tray tip asked for,
// the window shown. The door reads the wall clock once into TfrmHlavni::Now, steps the
// RunMeter from the tick count (which needs no tick to stay exact), acts on that second
// (the alarm and the shutdown timer fire on the second Now shows) and arms every timer again
// from the same reading: a pure plan (schedule/WakePlan) of that moment, whether the clock is
// watched and the targets held. The clock ticks at the start of every second while someone
// can see the seconds: the window, the tip the program draws on an XEmbed tray (made current
// when it is asked for), or a tray's copy of the shutdown countdown. A tray that keeps a copy
// of the tip (a StatusNotifier host, which reads the whole item again at each change) gets
// the run to the minute, and the clock wakes at the run's next minute for it (app/TrayTip).
// Otherwise only what is due wakes the program: TimerAlarm at the alarm's
// second, TimerVypnout at the shutdown warning's and then the shutdown's, TimerBeh when the
// run's checkpoint is due (it only steps the count, which writes it). An armed alarm or
// shutdown timer is the target the window holds; a target already passed wakes nothing. The
// stopwatch's TimerStopky reads the tick count itself.
//
// Shown or in the tray: one state (app/WindowPresence: shown, in the tray, waiting for a
// tray, quitting, ended) with the rules of where a tray coming or going, a minimise, a
// close, the first run, a quit or the system's close take it. The window changes it in one
// place (TfrmHlavni::present), which shows or hides the window and the tray icon and arms
// the timers once; whether a close ends the program (closeAllowed) is read from the state.

#include "app/TempikSession.h"
#include "ui/Hlavni/HlavniServices.h"

#include <memory>

class TempikSession;
class TfrmHlavni;
class TfrmOAplikaci;
class TfrmStopky;

// Start-up order: the main window's creation makes the tray icon, its menu and the timers
// first, then runs the start-up sequence: the icon asks the tray to dock it, its pictures
// and the window's are read (TfrmHlavni::putUpPictures: the first picture read loads Qt's
// picture plugins, which the docking does not wait for), DataFiles::start does all the file
// work and has the run kept in its checkpoint, and only then does the window show the
// notices it returned, in their order (TfrmHlavni::FormCreate); the six tabs and the menu
// bar are built when the window first shows (TfrmHlavni::buildWindow), so a start hidden in
// the tray puts up its icon without them.
//
// The program's three windows, created in this order: the main window (whose creation runs
// the start-up sequence), the about box, the stopwatch-entry dialog.
struct Program {
    std::unique_ptr<TempikSession> session; // runs Tempik; the windows show it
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
