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

bool ScheduleControls::isIdle() const {
    return button->text() == kIdleCaption;
}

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

TimeOfDay ScheduleControls::takeTarget(TimeOfDay now, const QDate& today) const {
    if (mode->ItemIndex() != kCountdownMode)
        return timeOfDay(time->time());
    const CountdownTarget target = countdownTarget(now, timeOfDay(time->time()));
    date->setDate(target.tomorrow ? today.addDays(1) : today);
    return target.time;
}

void ScheduleControls::showArmed() const {
    for (QWidget* w : QList<QWidget*>{mode, date, time} + lockedWhileArmed)
        w->setEnabled(false);
    button->setText(kArmedCaption);
    for (QWidget* w : shownWhileArmed)
        w->show();
}

void ScheduleControls::showIdle() const {
    for (QWidget* w : QList<QWidget*>{mode, time} + lockedWhileArmed)
        w->setEnabled(true);
    date->setEnabled(mode->ItemIndex() != kCountdownMode);
    button->setText(kIdleCaption);
    for (QWidget* w : shownWhileArmed)
        w->hide();
}
