// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up sequence: data folder, lists, settings file, first run, notices.

#include "ui/Hlavni/TfrmHlavni.h"

#include "TrayIkona/TrayIkona.h"
#include "app/RunRecord.h"
#include "app/RunTime.h"
#include "app/SettingsFile.h"
#include "clock/ClockFaceView.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/LocaleTexts.h"
#include "platform/MessageTexts.h"
#include "platform/TempikError.h"
#include "platform/TextFile.h"
#include "platform/TickSource.h"
#include "platform/WallClock.h"
#include "schedule/WakeTimes.h"
#include "ui/Hlavni/Controls.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>

#include <utility>

namespace {

QStringList linesOrCreateEmpty(const QString& path) {
    if (QFileInfo::exists(path))
        return TextFile::readLines(path);
    TextFile::writeLines(path, {});
    return {};
}

void fillList(QListWidget* list, const QStringList& lines) {
    list->clear();
    list->addItems(lines);
}

} // namespace

void TfrmHlavni::FormCreate() {
    // 1. Hidden in the tray.
    present(WindowPresence::State::InTray);
    // 2.-3.
    const quint64 startTick = services_.ticks->tickCount();
    ShippedFolder = shippedFolderFor(services_.executable);
    DataFolder = dataFolderFor(services_.executable);

    const QDateTime now = services_.clock->now();
    meter_.start(startTick, now);
    // 4.-8. The clock and the pickers show the present before the first clock tick (once
    // the window is built: showStartState()).
    StartTime = now;
    LastDateText = shortDateText(now.date(), services_.locale);
    Now = timeOfDay(now.time());

    TimerHodiny->start(WakeTimes::msToNextSecond(now)); // the first tick; it arms the rest

    // Without a usable data folder nothing can be kept: say so and end before writing.
    const QString problem = dataFolderProblem(DataFolder);
    if (!problem.isEmpty()) {
        services_.dialogs->error(problem + QStringLiteral(" Program proto nelze spustit"));
        startupOk_ = false;
        return;
    }

    try {
        // The user's files left in a folder beside the program that is no longer theirs to
        // write go on in the data folder.
        const bool installed = isInstalledCopy(services_.executable);
        const QString carried =
            carriedFilesMessage(carryUserFiles(ShippedFolder, DataFolder, installed), ShippedFolder,
                                DataFolder, installed);

        // A run that ended without its exit save (killed, a power cut) is recorded first,
        // so the history and the total below include it.
        RunRecord::removeStaleTemporaries(DataFolder);
        runFiles_ = std::make_unique<FolderRunFiles>(DataFolder);
        const RunRecord::Recovery recovery = RunRecord::recoverRun(*runFiles_, ShippedFolder);
        if (recovery.kind == RunRecord::Recovery::Damaged)
            services_.dialogs->message(
                RunRecord::damagedMessage(recovery, runFiles_->path(RunRecord::kCheckpoint)));

        // 9. Run history.
        startHistory_ = linesOrCreateEmpty(DataFolder + RunRecord::kHistory);

        // 12. Settings file, read before the notices: from here on the run is kept in its
        // checkpoint, however long a notice waits for the user.
        const QString settingsPath = runFiles_->path(RunRecord::kSettings);
        const RunRecord::LoadedSettings loaded = RunRecord::loadSettings(
            runFiles_->read(RunRecord::kSettings), historyLines(), ShippedFolder, settingsPath);
        if (loaded.write)
            runFiles_->write(RunRecord::kSettings, SettingsFile::toLines(loaded.settings));
        SkinFile = loaded.settings.skinFile;
        MelodyFile = loaded.settings.melodyFile;
        FirstRunFlag = loaded.settings.firstRunFlag;
        // 15. The saved total (readable now), taken before any box below lets a clock tick
        // through; from here on the run is kept in its checkpoint.
        meter_.setSavedTotal(loaded.settings.totalRunText);
        meter_.keepCheckpoint(*runFiles_, services_.locale, historyLines().value(0), FirstRunFlag);
        if (!carried.isEmpty())
            services_.dialogs->message(carried);

        // 10. Saved stopwatch times.
        const QString stopkyPath = DataFolder + QStringLiteral("Stopky.txt");
        if (QFileInfo::exists(stopkyPath)) {
            startStopky_ = TextFile::readLines(stopkyPath);
        } else {
            services_.dialogs->message(
                QStringLiteral("Soubor Stopky.txt nelze najít, proto bude vytvořen nový."));
            TextFile::writeLines(stopkyPath, {});
        }

        // 11. Skins folder, where the faces ship; made only in a copy that keeps its own
        // files, never beside a program whose Data/ is missing.
        if (ShippedFolder == DataFolder)
            QDir().mkpath(ShippedFolder + QStringLiteral("Skiny"));

        // 13. First run: open on the settings tab, which offers autostart.
        if (FirstRunFlag == QLatin1String("True")) {
            services_.dialogs->message(QStringLiteral(
                "Aby se program zaváděl automaticky po startu Windows, stiskněte tlačítko pro "
                "přidání do registru. Díky tomu vám pak bude program měřit celkovou dobu "
                "spuštění počítače. Automatické spouštění aplikace lze kdykoliv zrušit "
                "tlačítkem Odebrat z registru."));
            FirstRunFlag = QStringLiteral("False");
            meter_.setFirstRunFlag(FirstRunFlag); // the checkpoint keeps what the run saves
            showFromTray();
            PageControl1->setCurrentWidget(Nastaveni);
        }

        // 14. The stopwatch starts reset.
        stopwatch = StopwatchEngine();

        // A total that had to be recovered (or restarted) is told here.
        if (!loaded.message.isEmpty())
            services_.dialogs->message(loaded.message);

        // 16.-17. are the window's: showStartState().

        // 18.-19.
        if (!QFileInfo::exists(SkinFile))
            services_.dialogs->message(
                QStringLiteral("Nelze najít soubor ") + quotedForMessage(SkinFile) +
                QStringLiteral(". Proto nedojde k jeho načtení do analogových hodin. Změňte tedy "
                               "Skin u analogových hodin."));
        if (!QFileInfo::exists(MelodyFile))
            services_.dialogs->message(QStringLiteral("Nelze najít soubor ") +
                                       quotedForMessage(MelodyFile) +
                                       QStringLiteral(". Změňte tedy melodii pro alarm (v "
                                                      "záložce alarm)."));

        // Without a tray a hidden start would leave nothing to reach: the window shows
        // until a tray appears.
        if (presence_.startChecked(TrayIkona1->TrayAvailable()) ==
            WindowPresence::State::WaitingForTray)
            present(WindowPresence::State::WaitingForTray);

        // Told once, without a box that would wait for the user.
        if (recovery.kind == RunRecord::Recovery::Recovered)
            TrayIkona1->showMessage(QStringLiteral("Tempik 2.1"),
                                    RunRecord::recoveredMessage(recovery));
    } catch (const TempikError& e) {
        // A file that cannot be read or created: ending is safer than overwriting it later.
        services_.dialogs->error(errorBoxText(e.text()) +
                                 QStringLiteral(" Program proto nelze spustit"));
        startupOk_ = false;
    }
}

// What start-up read goes into the controls once they are built: at the first showing, or
// at once where start-up itself shows the window.
void TfrmHlavni::showStartState() {
    MonthCalendar->setSelectedDate(services_.clock->now().date());
    lblTime->setText(longTimeText(StartTime.time(), services_.locale));
    DateTimePicker1->setDate(StartTime.date());
    DateTimePicker3->setDate(StartTime.date());
    DateTimePicker2->setTime(StartTime.time());
    DateTimePicker4->setTime(StartTime.time());
    fillList(LBoxHistorie, std::exchange(startHistory_, {}));
    fillList(lbxStopky, std::exchange(startStopky_, {}));
    // 16.-17.
    lblMelodie->setText(MelodyFile);
    lblMelodie->setToolTip(MelodyFile);
    lblMelodie->setFixedWidth(380);
    Image->resize(160, 160);
}

// The run history, newest first: the list's once the window is built, start-up's till then.
QStringList TfrmHlavni::historyLines() const {
    return LBoxHistorie ? itemTexts(LBoxHistorie) : startHistory_;
}

void TfrmHlavni::addHistoryLine(const QString& line) {
    if (LBoxHistorie)
        LBoxHistorie->insertItem(0, line);
    else
        startHistory_.prepend(line);
}
