// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a run gets into the data folder so that no interruption can lose it or count it
// twice. The files: Beh.txt (the checkpoint), Historie.txt, Tempik.dat. Each is replaced
// whole and atomically here (while the run lasts, the checkpoint's slots are also rewritten
// in place, see RunCheckpoint.h); what an interruption (a kill, a power cut) can do is stop
// the sequence between two of these writes. The order makes every such stop harmless:
//
//   exit save:  checkpoint (final) -> history -> run facts -> settings -> remove the checkpoint
//   recovery:   [history, when its top line is not the run's yet] -> run facts -> settings
//               -> remove
//
// The run facts (HistorieBehu.txt, see RunFacts.h) are set for the run's line, which is
// idempotent as well; a checkpoint of an earlier version has none to set.
//
// While the checkpoint exists the next start redoes the recovery, which is idempotent: it
// knows the run's history line by its start and by the line beneath it, and takes the
// total from it. So every run is in the history exactly once, and the total in Tempik.dat
// equals the top history line's total.

#include "app/RunCheckpoint.h"
#include "app/SettingsFile.h"
#include "platform/InPlaceFile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The data folder's files as whole lines; tests wrap it to stop between two writes.
class RunFiles {
public:
    virtual ~RunFiles() = default;
    // Empty when the file does not exist; TempikError when it cannot be read.
    virtual std::optional<QStringList> read(const QString& name) = 0;
    virtual void write(const QString& name, const QStringList& lines) = 0;
    // `line` on top of the file's lines, the file replaced whole as write() does.
    virtual void prepend(const QString& name, const QString& line) = 0;
    virtual void remove(const QString& name) = 0;
    // The full path of a file, for messages.
    virtual QString path(const QString& name) const = 0;
    // The file as it is now, opened to rewrite parts of it in place; null when it cannot be
    // opened.
    virtual std::unique_ptr<InPlaceFile> openInPlace(const QString& name) = 0;
};

// The real files in a folder (its path ends with "/").
class FolderRunFiles : public RunFiles {
public:
    explicit FolderRunFiles(QString folder,
                            InPlaceFile::Sync sync = InPlaceFile::Sync::InBackground)
        : folder_(std::move(folder)), sync_(sync) {}
    std::optional<QStringList> read(const QString& name) override;
    void write(const QString& name, const QStringList& lines) override;
    // Streams the old lines after the new one: a long history is never held in memory.
    void prepend(const QString& name, const QString& line) override;
    void remove(const QString& name) override;
    QString path(const QString& name) const override { return folder_ + name; }
    std::unique_ptr<InPlaceFile> openInPlace(const QString& name) override;

private:
    QString folder_;
    InPlaceFile::Sync sync_;
};

namespace RunRecord {

// The exit save: the run's line goes on top of the history in its file. Throws
// TempikError when the history or the settings cannot be written: the checkpoint then
// stays for the next start.
void saveRun(RunFiles& files, const Settings& settings, const RunCheckpoint& run);

// Sets the facts of the run with this history line in HistorieBehu.txt, keeping the others.
void keepFacts(RunFiles& files, const QString& historyLine, const RunFacts& facts);

struct Recovery {
    enum Kind { Nothing, Recovered, Damaged } kind = Nothing;
    RunCheckpoint run;   // Recovered: the run as recorded (its history line's run time and
                         // its facts, which say how it ended)
    QString historyLine; // Recovered: the run's line in the history
    QString damagedText; // Damaged: what the checkpoint held, for the message
};

// At start, before the history and the settings are read: a checkpoint left behind is
// recorded and removed. Throws TempikError when a file cannot be read or written; the
// checkpoint then stays, and the next start tries again.
Recovery recoverRun(RunFiles& files, const QString& shippedFolder);

// Czech texts for the user.
QString recoveredMessage(const Recovery& recovery);
QString damagedMessage(const Recovery& recovery, const QString& checkpointPath);

// The settings file as start-up reads it. A missing, short or unreadable total is taken
// from the newest history line that holds one; only without any it starts from zero.
// `history` reads the history's lines (newest first), called only when the total needs it.
struct LoadedSettings {
    Settings settings;
    QString message;    // Czech notice for the user, empty when all was well
    bool write = false; // the file was missing or repaired: write it now
};
LoadedSettings loadSettings(const std::optional<QStringList>& lines,
                            const std::function<QStringList()>& history,
                            const QString& shippedFolder, const QString& settingsPath);

// Removes temporary files that an interrupted write of ours left in the data folder.
void removeStaleTemporaries(const QString& dataFolder);

} // namespace RunRecord
