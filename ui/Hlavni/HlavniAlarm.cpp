// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Alarm" tab: an alarm at a date and time or after a countdown, with a melody.
// The caption of btnAlarm is the state: exactly "Zapnout časovač" means idle.

#include "ui/Hlavni/TfrmHlavni.h"

#include "platform/Dialogs.h"
#include "platform/MediaPlayer.h"
#include "platform/TempikError.h"
#include "platform/WallClock.h"
#include "ui/Hlavni/Controls.h"
#include "ui/Hlavni/ScheduleControls.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

void TfrmHlavni::RGroupAlarmClick() {
    alarmControls_.switchMode(*services_.clock);
}

void TfrmHlavni::btnAlarmClick() {
    btnAlarm->setAccessibleDescription(QString()); // the alert is answered
    const QDate today = services_.clock->today();
    const bool idle = alarmControls_.isIdle();

    // The target is taken on every press, also on one that cancels.
    AlarmTarget = alarmControls_.takeTarget(Now, today);
    const TimeLeft left = remainingTime(AlarmTarget, DateTimePicker3->date(), Now, today);

    if (idle && left.isPast()) {
        services_.dialogs->message(QStringLiteral("Tento čas už uplynul."));
    } else {
        setLabelText(lblDoAlarmu, remainingTimeText(left));
        if (idle) {
            alarmControls_.showArmed();
            alarmAt_ = QDateTime(DateTimePicker3->date(), toQTime(AlarmTarget));
        } else {
            // Back to idle; the melody stops only here, not at the melody check below.
            alarmControls_.showIdle();
            alarmAt_.reset();
            if (MelodyPlaying)
                services_.player->stop();
            MelodyPlaying = false;
        }
    }

    // After every press, whatever happened above. A folder is no melody either.
    const bool melodyMissing =
        CheckBoxPouzitMelodii->isChecked() && !QFileInfo(MelodyFile).isFile();
    if (melodyMissing) {
        alarmControls_.showIdle();
        alarmAt_.reset();
    }
    arm(services_.clock->now()); // a target in this very second wakes at once
    if (alarmAt_)
        prepareMelody();
    else if (!MelodyPlaying)
        releaseMelody();
    if (melodyMissing)
        services_.dialogs->message(QStringLiteral("Nelze najít soubor ") + MelodyFile +
                                   QStringLiteral(". Změňte tedy melodii pro alarm."));
}

// Opening a melody the first time takes up to two seconds (the sound system, the decoder,
// the sound font), so an armed alarm starts opening its melody at once, in the background:
// firing then only starts it. What is wrong with the melody is reported when the alarm fires:
// play() throws what the background opening found, and a melody that fails to open here at
// once is opened again at firing, which reports the error then.
void TfrmHlavni::prepareMelody() {
    if (!CheckBoxPouzitMelodii->isChecked() || PreparedMelody == MelodyFile)
        return;
    PreparedMelody.clear();
    try {
        services_.player->setFileName(MelodyFile);
        services_.player->open();
        PreparedMelody = MelodyFile;
    } catch (const TempikError&) {
    }
}

// The sound output is not held while no alarm waits.
void TfrmHlavni::releaseMelody() {
    if (PreparedMelody.isEmpty())
        return;
    services_.player->close();
    PreparedMelody.clear();
}

// The tick measures the armed alarm against the second it read.
void TfrmHlavni::measureAlarm(const QDate& today) {
    const TimeLeft left = remainingTime(timeOfDay(alarmAt_->time()), alarmAt_->date(), Now, today);
    setLabelText(lblDoAlarmu, remainingTimeText(left));
    // Only exactly zero fires: a tick that missed the target second never catches up.
    if (left.isZero())
        fireAlarm();
}

// A melody that cannot be played must not keep the alarm from waking the user: the window
// still comes up, and the media layer's complaint is shown once, over it.
void TfrmHlavni::fireAlarm() {
    QString melodyError;
    if (CheckBoxPouzitMelodii->isChecked()) {
        try {
            if (PreparedMelody != MelodyFile) {
                PreparedMelody.clear();
                services_.player->setFileName(MelodyFile);
                services_.player->open();
                PreparedMelody = MelodyFile;
            }
            services_.player->play();
            MelodyPlaying = true;
        } catch (const TempikError& e) {
            melodyError = e.text();
            PreparedMelody.clear(); // the next arming opens it afresh
        }
    }
    alarmAt_.reset();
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
    if (alarmAt_)
        prepareMelody(); // the alarm waits with the new melody
}
