// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tray tip while it counts the run, and how often it needs a new text to stay true.
//
// Where the tray draws the tip on demand (XEmbed), its text is made when the pointer comes
// to rest on the icon and counts the seconds while it shows: nothing wakes the program
// otherwise. Where the tray keeps a copy of the tip (a StatusNotifier host), every new text
// is a signal on the bus, and the host answers each one by reading the whole item again,
// its pictures included: a tip with seconds costs the desktop about a dozen wake-ups a
// second. There the tip tells the run to the minute, in a form that shows no seconds, so it
// changes once a minute and is true all that minute; the shutdown warning's countdown, the
// only tip with seconds that matter, counts each second for its one minute.

#include "app/RunTime.h"

#include <QString>

// How often the tip needs a new text while the window is hidden.
enum class TipRefresh {
    Never,       // no tip to keep, or one made when it is asked for
    EveryMinute, // a copy kept by the tray, of the run to the minute
    EverySecond, // a tip that shows, or a copy that counts down the seconds
};

struct TipState {
    bool iconShown = false;  // the icon is in the tray
    bool keptByTray = false; // the tray keeps a copy of the tip
    bool showing = false;    // the tip drawn here shows now
    bool countdown = false;  // the tip counts down to the shutdown
};

TipRefresh tipRefresh(const TipState& state);

// "Tempik 2.1; dnes program běží: " and the run: "000 : 00 : 12 : 34" to the second, or
// "0 h 12 min" to the minute ("3 d 0 h 12 min" from the first whole day on); at most 63
// characters either way, the most a tray takes.
QString runTipText(const Duration& run, bool toTheMinute);
// The same followed by the time the run slept, from its first whole minute on, in hours and
// minutes: "…: 1 h 12 min, spánek 2:05". Where the run to the second and the sleep together
// would not fit the tray's 63 characters, the run is told to the minute.
QString runTipText(const Duration& run, bool toTheMinute, quint64 asleepMs);
