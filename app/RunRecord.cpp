// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RunRecord.h"

#include "app/RunTime.h"
#include "platform/DataFolder.h"
#include "platform/MessageTexts.h"
#include "platform/TempikError.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>

// Keeps the record of a run on disk: FolderRunFiles maps names to files of one folder, and the
// RunRecord functions save a run at exit or rebuild it later from a checkpoint left behind. The
// order of the writes matters: the checkpoint is removed last, so while it exists the save counts
// as unfinished and recoverRun() completes it. loadSettings() mends a missing or damaged total
// from the history. folder_ is joined to the names as it stands, so it must already end with a
// separator.
std::optional<QStringList> FolderRunFiles::read(const QString& name) {
    return TextFile::readLinesIfExists(folder_ + name);
}

void FolderRunFiles::write(const QString& name, const QStringList& lines) {
    TextFile::writeLines(folder_ + name, lines);
}

void FolderRunFiles::prepend(const QString& name, const QString& line) {
    TextFile::prependLine(folder_ + name, line);
}

void FolderRunFiles::remove(const QString& name) {
    TextFile::remove(folder_ + name);
}

// A failure to open comes back as a null pointer, while the other calls let a TempikError through,
// so the caller must test the result.
std::unique_ptr<InPlaceFile> FolderRunFiles::openInPlace(const QString& name) {
    try {
        return std::make_unique<InPlaceFile>(folder_ + name, sync_);
    } catch (const TempikError&) {
        return nullptr;
    }
}

namespace RunRecord {

using namespace DataFileNames;

// Rewrites the whole facts file with this run's entry set under its history line, so the line
// passed must be the very one stored in the history.
void keepFacts(RunFiles& files, const QString& historyLine, const RunFacts& facts) {
    RunFactsFile file(files.read(kRunFacts).value_or(QStringList()));
    file.set(historyLine, facts);
    files.write(kRunFacts, file.lines());
}

void saveRun(RunFiles& files, const Settings& settings, const RunCheckpoint& run) {
    // The final checkpoint first: an interruption after it loses nothing of the run. If
    // it cannot be written, the last one still stands for the run.
    try {
        files.write(kCheckpoint, RunCheckpointFile::fileLines(run));
    } catch (const std::exception&) {
    }
    const QString line = RunCheckpointFile::historyLine(run);
    // From here on the history holds the run. If a later step is cut short, the checkpoint is
    // still there and recoverRun() finds this line on top, so it finishes the facts and the
    // settings without adding the run twice.
    files.prepend(kHistory, line);
    if (run.facts)
        keepFacts(files, line, *run.facts);
    Settings saved = settings;
    saved.totalRunText = RunCheckpointFile::totalText(run);
    saved.firstRunFlag = run.firstRunFlag;
    files.write(kSettings, SettingsFile::toLines(saved));
    files.remove(kCheckpoint);
}

Recovery recoverRun(RunFiles& files, const QString& shippedFolder) {
    Recovery recovery;
    const std::optional<QStringList> lines = files.read(kCheckpoint);
    if (!lines)
        return recovery;
    const std::optional<RunCheckpoint> checkpoint = RunCheckpointFile::fromFileLines(*lines);
    if (!checkpoint) {
        // Nothing can be rebuilt, so history and settings stay untouched. The text is kept for
        // damagedMessage(), and removing the file stops the same damage from being reported at the
        // next recovery.
        recovery.kind = Recovery::Damaged;
        recovery.damagedText = lines->join(QLatin1Char('\n'));
        files.remove(kCheckpoint);
        return recovery;
    }

    RunCheckpoint run = *checkpoint;
    QStringList history = files.read(kHistory).value_or(QStringList());
    QString total;
    if (RunCheckpointFile::isOnTopOf(run, history)) {
        // The exit save got as far as the history: its line is the run's record.
        recovery.historyLine = history.at(0);
        // The line's total already includes this run; the checkpoint's total is used only when the
        // line's cannot be read.
        total = historyLineTotal(recovery.historyLine).value_or(RunCheckpointFile::totalText(run));
        run.runText = historyLineRun(recovery.historyLine);
    } else {
        // The history is written before the settings: if the recovery itself is interrupted, the
        // next one finds the line on top and takes the branch above.
        recovery.historyLine = RunCheckpointFile::historyLine(run);
        history.prepend(recovery.historyLine);
        files.write(kHistory, history);
        total = RunCheckpointFile::totalText(run);
    }
    if (run.facts) {
        // A final checkpoint knows how its exit save meant the run to end; any other was
        // written while the run went on, which something cut short.
        if (run.facts->ended != RunEnd::Closed && run.facts->ended != RunEnd::SystemEnd)
            run.facts->ended = RunEnd::Recovered;
        keepFacts(files, recovery.historyLine, *run.facts);
    }

    // Read back from the disk so that only the total and the first-run flag change.
    Settings settings =
        SettingsFile::fromLines(files.read(kSettings).value_or(QStringList()), shippedFolder);
    settings.totalRunText = total;
    settings.firstRunFlag = run.firstRunFlag;
    files.write(kSettings, SettingsFile::toLines(settings));
    files.remove(kCheckpoint);

    recovery.kind = Recovery::Recovered;
    recovery.run = run;
    return recovery;
}

QString recoveredMessage(const Recovery& recovery) {
    // Fields 0 and 1 are the start and the end, field 3 is the run time. value() gives an empty
    // text for a missing field, so a short line only leaves gaps in the message.
    const QStringList fields = recovery.historyLine.split(QStringLiteral(" ||| "));
    const auto when = [&fields](int i) {
        return QString(fields.value(i)).replace(QStringLiteral("---"), QStringLiteral(" "));
    };
    return QCoreApplication::translate(
               "RunRecord", "Minulý běh programu neskončil řádně (byl násilně ukončen nebo došlo "
                            "k výpadku napájení). Běh od %1 do %2 (%3) byl obnoven, připočten "
                            "k celkové době a zapsán do historie.")
        .arg(when(0), when(1), fields.value(3));
}

QString damagedMessage(const Recovery& recovery, const QString& checkpointPath) {
    return QCoreApplication::translate(
               "RunRecord", "Soubor %1 se záznamem minulého běhu je poškozený: „%2“. Minulý běh "
                            "proto nelze obnovit; soubor byl odstraněn.")
        .arg(checkpointPath, quotedForMessage(recovery.damagedText));
}

LoadedSettings loadSettings(const std::optional<QStringList>& lines,
                            const std::function<QStringList()>& history,
                            const QString& shippedFolder, const QString& settingsPath) {
    LoadedSettings out;
    out.settings = SettingsFile::fromLines(lines.value_or(QStringList()), shippedFolder);

    // The history is read only for a total that is missing or damaged, which is rare, and
    // then once.
    std::optional<std::optional<QString>> newestTotal;
    // The outer optional tells whether the history has been searched, the inner one whether a
    // total was found. A history with no readable total is therefore also searched only once.
    const auto historyTotal = [&]() -> const std::optional<QString>& {
        if (!newestTotal) {
            newestTotal.emplace();
            for (const QString& line : history()) {
                if ((*newestTotal = historyLineTotal(line)))
                    break;
            }
        }
        return *newestTotal;
    };
    const auto recover = [&](const QString& problem) {
        out.write = true;
        if (const std::optional<QString>& total = historyTotal()) {
            out.settings.totalRunText = *total;
            // The arg() call binds to this second sentence alone, so a "%1" inside the damaged
            // text quoted in `problem` is not taken for a placeholder.
            out.message = problem + QCoreApplication::translate(
                                        "RunRecord", " Celková doba se proto obnoví z posledního "
                                                     "záznamu historie: %1.")
                                        .arg(*total);
        } else {
            out.settings.totalRunText = durationText({});
            out.message =
                problem + QCoreApplication::translate(
                              "RunRecord", " Celková doba se proto bude počítat od nuly.");
        }
    };

    if (!lines) {
        out.write = true; // a first start: the defaults, silently
        // A total in the history shows that the program has run before, so the missing file is
        // reported and the total restored.
        if (historyTotal())
            recover(QCoreApplication::translate("RunRecord",
                                                "Soubor %1 chyběl, proto byl vytvořen nový.")
                        .arg(settingsPath));
    } else if (lines->size() < 3) {
        recover(QCoreApplication::translate("RunRecord",
                                            "V souboru %1 chybí 3. řádek s celkovou dobou běhu.")
                    .arg(settingsPath));
    } else if (!parseDurationText(lines->at(2))) {
        recover(QCoreApplication::translate(
                    "RunRecord", "Soubor %1 má na 3. řádku místo celkové doby běhu text „%2“.")
                    .arg(settingsPath, quotedForMessage(lines->at(2))));
    }
    return out;
}

void removeStaleTemporaries(const QString& dataFolder) {
    const QDir folder(dataFolder);
    const QStringList ours{kSettings, kHistory, kRunFacts, kSavedTimes, kCheckpoint};
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // Both lengths leave six characters after the prefix: "zapis-a1b2c3" has 6 + 6 = 12 and
        // matches, "zapis-a1b2c3.txt" has 16 and does not. The match is by name alone, whatever
        // the file holds.
        bool stale = (name.startsWith(QLatin1String("zapis-")) && name.size() == 12) ||
                     (name.startsWith(QLatin1String(".zapis-")) && name.size() == 13);
        for (const QString& target : ours)
            stale = stale || TextFile::isTemporaryOf(name, target);
        if (stale)
            QFile::remove(folder.filePath(name));
    }
}

} // namespace RunRecord
