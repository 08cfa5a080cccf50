// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Alarm" tab: an alarm at a date and time or after a countdown, with a melody. The
// alarm's state is alarm_ (schedule/ScheduledAction), its sound alarmMelody_.

#include "ui/Hlavni/TfrmHlavni.h"

#include "platform/Dialogs.h"
#include "platform/WallClock.h"
#include "ui/Hlavni/Controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

void TfrmHlavni::RGroupAlarmClick() {
    alarmControls_.switchMode(*services_.clock);
}

void TfrmHlavni::btnAlarmClick() {
    btnAlarm->setAccessibleDescription(QString()); // the alert is answered
    switch (alarmControls_.press(alarm_, Now, services_.clock->today())) {
    case ScheduledAction::Press::AlreadyPassed:
        services_.dialogs->message(ScheduledAction::passedText());
        break;
    case ScheduledAction::Press::Armed:
        setLabelText(lblDoAlarmu, alarm_.leftText());
        alarmControls_.showArmed();
        break;
    case ScheduledAction::Press::Cancelled:
        // The melody stops only here, not at the melody check below.
        setLabelText(lblDoAlarmu, alarm_.leftText());
        alarmControls_.showIdle();
        alarmMelody_.stop();
        break;
    }

    // After every press, whatever happened above.
    const bool melodyMissing =
        CheckBoxPouzitMelodii->isChecked() && AlarmMelody::isMissing(MelodyFile);
    if (melodyMissing) {
        alarmControls_.showIdle();
        alarm_.cancel();
    }
    arm(services_.clock->now()); // a target in this very second wakes at once
    if (alarm_.isArmed())
        prepareMelody();
    else
        alarmMelody_.release();
    if (melodyMissing)
        services_.dialogs->message(AlarmMelody::missingText(MelodyFile));
}

void TfrmHlavni::prepareMelody() {
    if (CheckBoxPouzitMelodii->isChecked())
        alarmMelody_.prepare(MelodyFile);
}

// The tick measures the armed alarm against the second it read.
void TfrmHlavni::measureAlarm(const QDate& today) {
    const bool fires = alarm_.measure(Now, today, services_.ticks->reading());
    setLabelText(lblDoAlarmu, alarm_.leftText());
    if (fires)
        fireAlarm();
}

// A melody that cannot be played must not keep the alarm from waking the user: the window
// still comes up, and the media layer's complaint is shown once, over it.
void TfrmHlavni::fireAlarm() {
    const QString melodyError =
        CheckBoxPouzitMelodii->isChecked() ? alarmMelody_.play(MelodyFile) : QString();
    showFromTray();
    PageControl1->setCurrentWidget(Alarm);
    alertOn(btnAlarm, tr("Nastal čas alarmu"));
    if (!melodyError.isEmpty())
        services_.dialogs->error(melodyError);
}

void TfrmHlavni::btnZmenitMelodiiClick() {
    OpenDlgMelodie.initialFolder = dataFiles_->shippedFolder();
    const QString chosen = services_.dialogs->openFile(OpenDlgMelodie);
    if (!chosen.isEmpty())
        MelodyFile = chosen;
    lblMelodie->setText(MelodyFile);
    lblMelodie->setFixedWidth(370);
    lblMelodie->setToolTip(MelodyFile);
    if (alarm_.isArmed())
        prepareMelody(); // the alarm waits with the new melody
}
