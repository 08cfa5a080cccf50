// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the session holds goes into the tabs once they are built, and the options follow it.

#include "ui/Hlavni/TfrmHlavni.h"

#include "clock/ClockFaceView.h"
#include "platform/LocaleTexts.h"
#include "ui/Hlavni/Controls.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QTimeEdit>

// At the first showing, or at once where start-up itself shows the window. The clock and the
// pickers show the present of the start until the first tick.
void TfrmHlavni::showStartState() {
    const QDateTime started = session_.startedAt();
    MonthCalendar->setSelectedDate(session_.currentTime().date());
    lblTime->setText(longTimeText(started.time(), services_.locale));
    DateTimePicker1->setDate(started.date());
    DateTimePicker3->setDate(started.date());
    DateTimePicker2->setTime(started.time());
    DateTimePicker4->setTime(started.time());
    lbxStopky->clear();
    lbxStopky->addItems(session_.savedTimes().lines());
    const QString melody = session_.settings().melodyFile();
    lblMelodie->setText(melody);
    lblMelodie->setToolTip(melody);
    lblMelodie->setFixedWidth(380);
    Image->resize(160, 160);
    for (AppSettings::Key key : {AppSettings::Key::MinimiseOnClose, AppSettings::Key::UseMelody,
                                 AppSettings::Key::ShutdownAction, AppSettings::Key::CountsAsleep})
        showSetting(key);
    // Armed before the window was built (from the terminal, say): the way and the time it
    // was armed with, as if picked here.
    if (!session_.alarm().isIdle()) {
        showPick(alarmControls_, session_.alarmPick());
        showAlarm();
    }
    if (!session_.shutdown().isIdle()) {
        showPick(shutdownControls_, session_.shutdownPick());
        showShutdown();
    }
    showStopwatch();
}

void TfrmHlavni::showSetting(AppSettings::Key key) {
    if (!windowBuilt_)
        return;
    const AppSettings& settings = session_.settings();
    switch (key) {
    case AppSettings::Key::MinimiseOnClose:
        CheckBoxZavirani->setChecked(settings.minimiseOnClose());
        break;
    case AppSettings::Key::UseMelody:
        CheckBoxPouzitMelodii->setChecked(settings.useMelody());
        break;
    case AppSettings::Key::CountsAsleep:
        CheckBoxSpanek->setChecked(settings.countsAsleep()); // the session redraws the clock
        break;
    case AppSettings::Key::ShutdownAction: {
        // A text of the user's own that names no action stays as it is.
        const int index = settings.shutdownActionIndex();
        if (index >= 0 && ComboBoxVyberVyp->currentText() != ComboBoxVyberVyp->itemText(index))
            ComboBoxVyberVyp->setCurrentIndex(index);
        break;
    }
    case AppSettings::Key::MelodyFile:
        lblMelodie->setText(settings.melodyFile());
        lblMelodie->setToolTip(settings.melodyFile());
        break;
    case AppSettings::Key::SkinFile:
    case AppSettings::Key::FirstRunFlag:
        break; // the face reads its skin at every tick
    }
}
