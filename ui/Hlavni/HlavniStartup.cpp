// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up sequence: the data folder's files (app/DataFiles), then the notices in their
// order, the first run, and the lists and settings put into the window.

#include "ui/Hlavni/TfrmHlavni.h"

#include "TrayIkona/TrayIkona.h"
#include "clock/ClockFaceView.h"
#include "platform/Dialogs.h"
#include "platform/LocaleTexts.h"
#include "platform/TickSource.h"
#include "platform/WallClock.h"
#include "schedule/WakeTimes.h"
#include "ui/Hlavni/Controls.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>

#include <utility>

namespace {

void fillList(QListWidget* list, const QStringList& lines) {
    list->clear();
    list->addItems(lines);
}

} // namespace

void TfrmHlavni::FormCreate() {
    // 1. Hidden in the tray.
    present(WindowPresence::State::InTray);
    putUpPictures();
    // 2.-3.
    const TickReading startTicks = services_.ticks->reading();
    dataFiles_ = std::make_unique<DataFiles>(services_.executable);

    const QDateTime now = services_.clock->now();
    meter_.start(startTicks, now);
    // 4.-8. The clock and the pickers show the present before the first clock tick (once
    // the window is built: showStartState()).
    StartTime = now;
    LastDateText = shortDateText(now.date(), services_.locale);
    Now = timeOfDay(now.time());

    TimerHodiny->start(WakeTimes::msToNextSecond(now)); // the first tick; it arms the rest

    // All the file work, the run kept in its checkpoint, before the first box below.
    DataFiles::StartResult files = dataFiles_->start(meter_, services_.locale);
    startHistory_ = std::move(files.history);
    savedTimes_.setLines(std::move(files.savedTimes));
    SkinFile = files.settings.skinFile;
    MelodyFile = files.settings.melodyFile;
    FirstRunFlag = files.settings.firstRunFlag;
    // 14. The stopwatch starts reset.
    stopwatch = StopwatchEngine();

    for (const DataFiles::Notice& notice : files.notices) {
        services_.dialogs->message(notice.text);
        // 13. First run: open on the settings tab, which offers autostart.
        if (notice.firstRun) {
            FirstRunFlag = QStringLiteral("False");
            meter_.setFirstRunFlag(FirstRunFlag); // the checkpoint keeps what the run saves
            showFromTray();
            PageControl1->setCurrentWidget(Nastaveni);
        }
    }
    if (!files.succeeded()) {
        services_.dialogs->error(files.error);
        startupOk_ = false;
        return;
    }

    // Without a tray a hidden start would leave nothing to reach: the window shows
    // until a tray appears.
    if (presence_.startChecked(TrayIkona1->TrayAvailable()) ==
        WindowPresence::State::WaitingForTray)
        present(WindowPresence::State::WaitingForTray);

    // Told once, without a box that would wait for the user.
    if (!files.recoveredRunMessage.isEmpty())
        TrayIkona1->showMessage(QStringLiteral("Tempik 2.1"), files.recoveredRunMessage);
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
    fillList(lbxStopky, savedTimes_.lines());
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
