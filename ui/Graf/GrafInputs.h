// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window "Graf doby běhu" takes from the program. The main window fills it without
// knowing the window itself, which lives in the chart module (ui/Graf/GrafWindowLoader.h).

#include "app/RunFacts.h"
#include "app/SharedRuns.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QTimeZone>

#include <functional>

class Dialogs;
class QObject;
class WallClock;

// The current run as the run meter counts it.
struct CurrentRunReading {
    QDateTime start;
    qint64 measuredSeconds = 0;
    // Its time awake and asleep so far (RunMeter::facts()); empty: not split.
    std::optional<RunFacts> facts;
};

struct GrafInputs {
    QStringList history;   // the history's lines, newest first
    RunFactsFile runFacts; // their time awake and asleep and how they ended
    std::function<CurrentRunReading()> currentRun;
    WallClock* clock = nullptr;
    Dialogs* dialogs = nullptr; // the save dialog and the error box
    QLocale locale;
    QTimeZone zone = QTimeZone::systemTimeZone();
    // The computers that share a folder with this one, as last read; an empty function or
    // one computer: nothing is shared, and the window shows this computer alone.
    std::function<SharedSnapshot()> computers;
    // Emits snapshotChanged() when `computers` has read anew (the session's SharedFolder);
    // may be null.
    QObject* computersNotifier = nullptr;
};
