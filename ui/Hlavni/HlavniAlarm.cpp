// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Alarm" and "Vypínač PC" tabs: the pickers make a press of the session's alarm or
// shutdown timer, and the controls show the state it says.

#include "ui/Hlavni/TfrmHlavni.h"

#include "platform/Dialogs.h"
#include "ui/Hlavni/Controls.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

void TfrmHlavni::RGroupAlarmClick() {
    alarmControls_.switchMode(session_.currentTime());
}

void TfrmHlavni::btnAlarmClick() {
    btnAlarm->setAccessibleDescription(QString()); // the alert is answered
    session_.pressAlarm(alarmControls_.pick());
}

void TfrmHlavni::showAlarm() {
    if (windowBuilt_)
        alarmControls_.show(session_.alarm());
}

void TfrmHlavni::showAlarmFired() {
    PageControl1->setCurrentWidget(Alarm);
    alertOn(btnAlarm, tr("Nastal čas alarmu"));
}

void TfrmHlavni::btnZmenitMelodiiClick() {
    OpenDlgMelodie.initialFolder = session_.shippedFolder();
    session_.chooseMelody(services_.dialogs->openFile(OpenDlgMelodie));
    const QString melody = session_.settings().melodyFile();
    lblMelodie->setText(melody);
    lblMelodie->setFixedWidth(370);
    lblMelodie->setToolTip(melody);
}

void TfrmHlavni::RGroupVypnoutClick() {
    shutdownControls_.switchMode(session_.currentTime());
}

void TfrmHlavni::btnVypnoutClick() {
    btnVypnout->setAccessibleDescription(QString()); // the alert is answered
    session_.pressShutdown(shutdownControls_.pick());
}

// "Zrušit vypnutí" in the tray menu only while the timer is armed.
void TfrmHlavni::showShutdown() {
    ZrusitVypnuti1->setVisible(session_.shutdown().isArmed());
    if (!windowBuilt_)
        return;
    if (session_.shutdown().isIdle())
        btnVypnout->setAccessibleDescription(QString());
    shutdownControls_.show(session_.shutdown());
}

// Without a notification service the window itself warns, as the alarm comes up.
void TfrmHlavni::showShutdownAlert(const QString& text) {
    PageControl1->setCurrentWidget(Vypnout);
    if (!text.isEmpty())
        alertOn(btnVypnout, text);
}

void TfrmHlavni::ZrusitVypnuti1Click() {
    session_.cancelShutdown();
}

// A command from the terminal set the pickers: they show it, as if the user had.
void TfrmHlavni::showPick(const ScheduleControls& controls, const SchedulePick& pick) {
    if (windowBuilt_)
        controls.showPick(pick);
}
