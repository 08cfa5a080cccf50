// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Hlavni/ScheduleControls.h"

#include "platform/WallClock.h"
#include "ui/Hlavni/Controls.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace {

constexpr int kCountdownMode = 1;

} // namespace

void ScheduleControls::switchMode(const WallClock& clock) const {
    date->setDate(clock.today());
    if (mode->ItemIndex() == kCountdownMode) {
        date->setEnabled(false);
        time->setTime(QTime(0, 30, 0));
    } else {
        date->setEnabled(true);
        const QTime now = clock.time();
        time->setTime(QTime(now.hour(), now.minute(), now.second()));
    }
}

ScheduledAction::Press ScheduleControls::press(ScheduledAction& action, TimeOfDay now,
                                               const QDate& today) const {
    const bool countdown = mode->ItemIndex() == kCountdownMode;
    const ScheduledAction::Press pressed =
        action.press({countdown, timeOfDay(time->time()), date->date()}, now, today);
    if (countdown)
        date->setDate(action.targetDate());
    return pressed;
}

void ScheduleControls::showArmed() const {
    for (QWidget* w : QList<QWidget*>{mode, date, time} + lockedWhileArmed)
        w->setEnabled(false);
    button->setText(ScheduledAction::armedCaption());
    for (QWidget* w : shownWhileArmed)
        w->show();
}

void ScheduleControls::showIdle() const {
    for (QWidget* w : QList<QWidget*>{mode, time} + lockedWhileArmed)
        w->setEnabled(true);
    date->setEnabled(mode->ItemIndex() != kCountdownMode);
    button->setText(ScheduledAction::idleCaption());
    for (QWidget* w : shownWhileArmed)
        w->hide();
}
