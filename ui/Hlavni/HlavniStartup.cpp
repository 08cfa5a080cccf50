// The start-up sequence: data folder, lists, settings file, first run, notices.

#include "ui/Hlavni/TfrmHlavni.h"

#include "TrayIkona/TrayIkona.h"
#include "app/RunTime.h"
#include "app/SettingsFile.h"
#include "clock/ClockFaceView.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/LocaleTexts.h"
#include "platform/TempikError.h"
#include "platform/TextFile.h"
#include "platform/TickSource.h"
#include "platform/WallClock.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>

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
    TrayIkona1->setIconVisible(true);
    CloseAllowed = true;
    // 2.-3.
    const quint64 startTick = services_.ticks->tickCount();
    DataFolder = dataFolderFor(services_.executable);

    const QDateTime now = services_.clock->now();
    meter_.start(startTick, now);
    // 4.-8. The clock and the pickers show the present before the first clock tick.
    MonthCalendar->setSelectedDate(now.date());
    LastDateText = shortDateText(now.date(), services_.locale);
    lblTime->setText(longTimeText(now.time(), services_.locale));
    DateTimePicker1->setDate(now.date());
    DateTimePicker3->setDate(now.date());
    DateTimePicker2->setTime(now.time());
    DateTimePicker4->setTime(now.time());
    Now = timeOfDay(now.time());

    TimerHodiny->start();

    // Without a usable data folder nothing can be kept: say so and end before writing.
    const QString problem = dataFolderProblem(DataFolder);
    if (!problem.isEmpty()) {
        services_.dialogs->error(problem + QStringLiteral(" Program proto nelze spustit"));
        startupOk_ = false;
        return;
    }

    try {
        // 9. Run history.
        fillList(LBoxHistorie, linesOrCreateEmpty(DataFolder + QStringLiteral("Historie.txt")));

        // 10. Saved stopwatch times.
        const QString stopkyPath = DataFolder + QStringLiteral("Stopky.txt");
        if (QFileInfo::exists(stopkyPath)) {
            fillList(lbxStopky, TextFile::readLines(stopkyPath));
        } else {
            services_.dialogs->message(
                QStringLiteral("Soubor Stopky.txt nelze najít, proto bude vytvořen nový."));
            TextFile::writeLines(stopkyPath, {});
        }

        // 11. Skins folder.
        QDir().mkpath(DataFolder + QStringLiteral("Skiny"));

        // 12. Settings file.
        const QString settingsPath = DataFolder + QLatin1String(SettingsFile::kFileName);
        if (!QFileInfo::exists(settingsPath))
            TextFile::writeLines(settingsPath,
                                 SettingsFile::toLines(SettingsFile::defaults(DataFolder)));
        const Settings settings =
            SettingsFile::fromLines(TextFile::readLines(settingsPath), DataFolder);
        SkinFile = settings.skinFile;
        MelodyFile = settings.melodyFile;
        FirstRunFlag = settings.firstRunFlag;
        // Taken before any box below lets a clock tick through, so a tick counts on it.
        const bool totalRead = meter_.setSavedTotal(settings.totalRunText);

        // 13. First run: open on the settings tab, which offers autostart.
        if (FirstRunFlag == QLatin1String("True")) {
            services_.dialogs->message(QStringLiteral(
                "Aby se program zaváděl automaticky po startu Windows, stiskněte tlačítko pro "
                "přidání do registru. Díky tomu vám pak bude program měřit celkovou dobu "
                "spuštění počítače. Automatické spouštění aplikace lze kdykoliv zrušit "
                "tlačítkem Odebrat z registru."));
            FirstRunFlag = QStringLiteral("False");
            showFromTray();
            PageControl1->setCurrentWidget(Nastaveni);
            CloseAllowed = false;
        }

        // 14. The stopwatch starts reset.
        stopwatch = StopwatchEngine();

        // 15. A saved total that could not be read.
        if (!totalRead)
            services_.dialogs->message(
                QStringLiteral("Soubor %1 má na 3. řádku místo celkové doby běhu text „%2“. "
                               "Celková doba se proto bude počítat od nuly.")
                    .arg(settingsPath, settings.totalRunText));

        // 16.-17.
        lblMelodie->setText(MelodyFile);
        lblMelodie->setToolTip(MelodyFile);
        lblMelodie->setFixedWidth(380);
        Image->resize(160, 160);

        // 18.-19.
        if (!QFileInfo::exists(SkinFile))
            services_.dialogs->message(
                QStringLiteral("Nelze najít soubor ") + SkinFile +
                QStringLiteral(". Proto nedojde k jeho načtení do analogových hodin. Změňte tedy "
                               "Skin u analogových hodin."));
        if (!QFileInfo::exists(MelodyFile))
            services_.dialogs->message(QStringLiteral("Nelze najít soubor ") + MelodyFile +
                                       QStringLiteral(". Změňte tedy melodii pro alarm (v "
                                                      "záložce alarm)."));
    } catch (const TempikError& e) {
        // A file that cannot be read or created: ending is safer than overwriting it later.
        services_.dialogs->error(errorBoxText(e.text()) +
                                 QStringLiteral(" Program proto nelze spustit"));
        startupOk_ = false;
    }
}
