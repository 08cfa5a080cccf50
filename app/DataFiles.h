// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's files in its data folder, from start-up to the exit save.
//
// start() does all of start-up's file work at once, before the window shows a box: it picks
// the data folder, carries the user's files over to it, records the run a crash left in its
// checkpoint, reads (or makes) Tempik.dat and Stopky.txt, makes Historie.txt when it is
// missing and reads its top line (the whole history is read only when the total must be
// taken from it, or later by readHistory()), makes Skiny/, and has the run meter keep this
// run in its checkpoint. What the user must be told comes back
// as data, in the order the window shows it; however long a box then waits, the run is
// already kept. The exit save and every write of Stopky.txt go through here too.

#include "app/RunFacts.h"
#include "app/RunRecord.h"
#include "app/SettingsFile.h"
#include "platform/TickSource.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>

class QLocale;
class RunMeter;

class DataFiles {
    Q_DECLARE_TR_FUNCTIONS(DataFiles)

public:
    // A plain notice for the user, in the order start-up found it.
    struct Notice {
        QString text;
        // The first run's notice: once the user has read it, the window opens on its
        // settings tab, which offers autostart.
        bool firstRun = false;
    };

    // What start-up found, for the window to show.
    struct StartResult {
        QList<Notice> notices;
        // The error that ends the program, shown after the notices; empty when start-up
        // succeeded. Then nothing it could not read has been written over.
        QString error;
        // A crashed run that was recovered, told in the tray without a box; or empty.
        QString recoveredRunMessage;
        QString historyTopLine; // Historie.txt's newest line, empty for an empty history
        RunFactsFile runFacts;  // HistorieBehu.txt: each run's time asleep and how it ended
        QStringList savedTimes; // Stopky.txt
        Settings settings;      // Tempik.dat as read (or made), the total checked

        bool succeeded() const { return error.isEmpty(); }
        bool isFirstRun() const {
            return std::any_of(notices.begin(), notices.end(),
                               [](const Notice& n) { return n.firstRun; });
        }
    };

    // The data folder of the program at `executable` (made for the user when it is theirs
    // and missing); nothing is read or written yet.
    explicit DataFiles(const QString& executable);

    // The files the program writes; its path ends with "/".
    const QString& dataFolder() const { return dataFolder_; }
    // The files that ship with the program: faces, the default melody, the help page.
    const QString& shippedFolder() const { return shippedFolder_; }
    // Where the faces ship (no "/" at its end).
    QString skinsFolder() const;

    // Start-up's file work, once, on a `meter` that has started. When the files could be
    // read, the meter keeps the run in its checkpoint here by the time this returns.
    StartResult start(RunMeter& meter, const QLocale& locale);

    // What an exit save that fails leaves running.
    enum class AfterFailedSave { RunGoesOn, ProgramEnds };

    // The exit save: the run, read once at `ticks` and `end`, goes on top of Historie.txt,
    // and Tempik.dat gets `settings` with the new total; the checkpoint goes. Returns the
    // run's history line, which the file now holds; nothing when start-up ended before it
    // read the files, which must then not be written over. Throws TempikError when a file
    // cannot be written: the checkpoint stays for the next start, and is kept on while the
    // run goes on. `ended` is how the run ends: Closed by the user (the window, the menu,
    // tempik --quit) or SystemEnd with the session or the computer's shutdown; the run's
    // facts (HistorieBehu.txt) keep it with its time awake and asleep.
    std::optional<QString> saveRun(RunMeter& meter, const Settings& settings,
                                   const TickReading& ticks, const QDateTime& end,
                                   AfterFailedSave afterFailure, RunEnd ended = RunEnd::Closed);
    // The same from the boot-time count alone (no sleep since the last update).
    std::optional<QString> saveRun(RunMeter& meter, const Settings& settings, quint64 tick,
                                   const QDateTime& end, AfterFailedSave afterFailure,
                                   RunEnd ended = RunEnd::Closed);

    // The facts of the history's runs (time awake and asleep, how they ended) as start-up read
    // them and the exit save added to; see app/RunFacts.h.
    const RunFactsFile& runFacts() const { return runFacts_; }

    // Historie.txt's lines, newest first (none when it is missing); TempikError naming the
    // file when it cannot be read.
    QStringList readHistory() const;

    // Stopky.txt rewritten whole with `lines`; TempikError naming the file when it cannot
    // be, and then it keeps its old content.
    void writeSavedTimes(const QStringList& lines);

private:
    QString readTopLineOrMakeEmpty(const QString& name);
    static QString cannotStart(const QString& problem);

    QString executable_;
    QString shippedFolder_;
    QString dataFolder_;
    FolderRunFiles files_;
    RunFactsFile runFacts_;
};
