// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Hlavni/ScheduleControls.h"

#include "ui/Hlavni/Controls.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

namespace {

// The index of the second entry of the mode group. Index 0 and whatever else is not 1 count as "at
// a date and time".
constexpr int kCountdownMode = 1;

} // namespace

void ScheduleControls::switchMode(const QDateTime& now) const {
    date->setDate(now.date());
    if (mode->ItemIndex() == kCountdownMode) {
        date->setEnabled(false);
        time->setTime(QTime(0, 30, 0));
    } else {
        date->setEnabled(true);
        // Built from whole hours, minutes and seconds, which drops the milliseconds: 14:05:09.730
        // becomes 14:05:09.
        time->setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    }
}

SchedulePick ScheduleControls::pick() const {
    return {mode->ItemIndex() == kCountdownMode, timeOfDay(time->time()), date->date()};
}

void ScheduleControls::showPick(const SchedulePick& pick) const {
    // The mode goes in by itself; unlike switchMode(), nothing here enables or disables the date
    // picker.
    mode->setItemIndex(pick.countdown ? kCountdownMode : 0);
    date->setDate(pick.date);
    time->setTime(toQTime(pick.time));
}

void ScheduleControls::show(const ScheduledAction& action) const {
    const bool countdown = mode->ItemIndex() == kCountdownMode;
    // Without a valid target date the picker keeps the day it holds.
    if (countdown && action.targetDate().isValid())
        date->setDate(action.targetDate());
    setLabelText(left, action.leftText());
    const bool idle = action.isIdle();
    for (QWidget* w : QList<QWidget*>{mode, date, time} + lockedWhileArmed)
        w->setEnabled(idle);
    // The loop has just enabled the date along with the rest, so countdown mode has to switch it
    // off again after it, not before.
    if (idle)
        date->setEnabled(!countdown);
    button->setText(idle ? ScheduledAction::idleCaption() : ScheduledAction::armedCaption());
    for (QWidget* w : shownWhileArmed)
        w->setVisible(!idle);
}
