// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DataFiles.h"

#include "app/RunMeter.h"
#include "platform/DataFolder.h"
#include "platform/MessageTexts.h"
#include "platform/TempikError.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>

using namespace DataFileNames;

DataFiles::DataFiles(const QString& executable)
    : executable_(executable), shippedFolder_(shippedFolderFor(executable)),
      dataFolder_(dataFolderFor(executable)), files_(dataFolder_) {}

QString DataFiles::skinsFolder() const {
    return shippedFolder_ + kSkins;
}

DataFiles::StartResult DataFiles::start(RunMeter& meter, const QLocale& locale) {
    StartResult result;
    // Without a usable data folder nothing can be kept: say so and end before writing.
    const QString problem = dataFolderProblem(dataFolder_);
    if (!problem.isEmpty()) {
        result.error = cannotStart(problem);
        return result;
    }

    QList<Notice>& notices = result.notices;
    try {
        // The user's files left in a folder beside the program that is no longer theirs to
        // write go on in the data folder.
        const bool installed = isInstalledCopy(executable_);
        const QString carried =
            carriedFilesMessage(carryUserFiles(shippedFolder_, dataFolder_, installed),
                                shippedFolder_, dataFolder_, installed);

        // A run that ended without its exit save (killed, a power cut) is recorded first,
        // so the history and the total below include it.
        RunRecord::removeStaleTemporaries(dataFolder_);
        const RunRecord::Recovery recovery = RunRecord::recoverRun(files_, shippedFolder_);
        if (recovery.kind == RunRecord::Recovery::Damaged)
            notices.append({RunRecord::damagedMessage(recovery, files_.path(kCheckpoint))});

        // Only the top line: a long history costs a start nothing.
        result.historyTopLine = readTopLineOrMakeEmpty(kHistory);
        // Runs without facts (all of them, in a folder of an earlier version) read as asleep
        // unknown; the file is made at the first exit save.
        result.runFacts = runFacts_ = RunFactsFile(files_.read(kRunFacts).value_or(QStringList()));

        // The settings, and with their total the run kept in its checkpoint, before anything
        // that can still fail below: however long the notices then wait, the run is safe.
        const RunRecord::LoadedSettings loaded = RunRecord::loadSettings(
            files_.read(kSettings), [this] { return readHistory(); }, shippedFolder_,
            files_.path(kSettings));
        if (loaded.write)
            files_.write(kSettings, SettingsFile::toLines(loaded.settings));
        const Settings& settings = result.settings = loaded.settings;
        meter.setSavedTotal(settings.totalRunText);
        meter.setCountsAsleep(settings.countsAsleep);
        meter.keepCheckpoint(files_, locale, result.historyTopLine, settings.firstRunFlag);
        if (!carried.isEmpty())
            notices.append({carried});

        const QString savedTimesPath = dataFolder_ + kSavedTimes;
        if (QFileInfo::exists(savedTimesPath)) {
            result.savedTimes = TextFile::readLines(savedTimesPath);
        } else {
            notices.append(
                {tr("Soubor %1 nelze najít, proto bude vytvořen nový.").arg(kSavedTimes)});
            TextFile::writeLines(savedTimesPath, {});
        }

        // The skins folder, where the faces ship; made only in a copy that keeps its own
        // files, never beside a program whose Data/ is missing.
        if (shippedFolder_ == dataFolder_)
            QDir().mkpath(skinsFolder());

        if (settings.firstRunFlag == QLatin1String("True"))
            notices.append({tr("Aby se program zaváděl automaticky po startu Windows, stiskněte "
                               "tlačítko pro přidání do registru. Díky tomu vám pak bude "
                               "program měřit celkovou dobu spuštění počítače. Automatické "
                               "spouštění aplikace lze kdykoliv zrušit tlačítkem Odebrat z "
                               "registru."),
                            true});

        // A total that had to be recovered (or restarted).
        if (!loaded.message.isEmpty())
            notices.append({loaded.message});

        if (!QFileInfo::exists(settings.skinFile))
            notices.append({tr("Nelze najít soubor %1. Proto nedojde k jeho načtení do "
                               "analogových hodin. Změňte tedy Skin u analogových hodin.")
                                .arg(quotedForMessage(settings.skinFile))});
        if (!QFileInfo::exists(settings.melodyFile))
            notices.append({tr("Nelze najít soubor %1. Změňte tedy melodii pro alarm (v záložce "
                               "alarm).")
                                .arg(quotedForMessage(settings.melodyFile))});

        if (recovery.kind == RunRecord::Recovery::Recovered)
            result.recoveredRunMessage = RunRecord::recoveredMessage(recovery);
    } catch (const TempikError& e) {
        // A file that cannot be read or created: ending is safer than overwriting it later.
        result.error = cannotStart(errorBoxText(e.text()));
    }
    return result;
}

std::optional<QString> DataFiles::saveRun(RunMeter& meter, const Settings& settings, quint64 tick,
                                          const QDateTime& end, AfterFailedSave afterFailure,
                                          RunEnd ended) {
    return saveRun(meter, settings, meter.awakeSince(tick), end, afterFailure, ended);
}

std::optional<QString> DataFiles::saveRun(RunMeter& meter, const Settings& settings,
                                          const TickReading& ticks, const QDateTime& end,
                                          AfterFailedSave afterFailure, RunEnd ended) {
    // A start-up that failed before it read the files has nothing to save, and must not
    // write over what it could not read.
    if (!meter.keepsCheckpoint())
        return std::nullopt;
    meter.setFirstRunFlag(settings.firstRunFlag);
    // One reading of the run for everything the save writes; no tick writes a checkpoint
    // from here on.
    const RunCheckpoint run = meter.finish(ticks, end, ended);
    // The meter holds the user's choice of what counts as running.
    Settings saved = settings;
    saved.countsAsleep = meter.countsAsleep();
    try {
        RunRecord::saveRun(files_, saved, run);
    } catch (const TempikError&) {
        if (afterFailure == AfterFailedSave::RunGoesOn)
            meter.resumeAfterFailedSave(); // and so does its checkpoint
        throw;
    }
    const QString line = RunCheckpointFile::historyLine(run);
    if (run.facts)
        runFacts_.set(line, *run.facts);
    return line;
}

void DataFiles::writeSavedTimes(const QStringList& lines) {
    TextFile::writeLines(dataFolder_ + kSavedTimes, lines);
}

QStringList DataFiles::readHistory() const {
    return TextFile::readLinesIfExists(dataFolder_ + kHistory).value_or(QStringList());
}

QString DataFiles::readTopLineOrMakeEmpty(const QString& name) {
    const QString path = dataFolder_ + name;
    if (std::optional<QString> top = TextFile::readFirstLineIfExists(path))
        return *top;
    TextFile::writeLines(path, {});
    return {};
}

QString DataFiles::cannotStart(const QString& problem) {
    return tr("%1 Program proto nelze spustit").arg(problem);
}
