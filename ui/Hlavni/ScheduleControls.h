// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the alarm and the shutdown timer do alike with their controls: the mode switch, what
// the pickers hold at a press, and the armed and idle looks. The state itself is held by
// schedule/ScheduledAction; the button's caption only shows it.

#include "schedule/ScheduledAction.h"

#include <QList>
#include <QString>

class QDateEdit;
class QPushButton;
class QTimeEdit;
class QWidget;
class RadioGroup;
class WallClock;

struct ScheduleControls {
    RadioGroup* mode = nullptr; // 0: at a date and time, 1: after a countdown
    QDateEdit* date = nullptr;
    QTimeEdit* time = nullptr;
    QPushButton* button = nullptr;
    QList<QWidget*> lockedWhileArmed; // besides the mode and the pickers
    QList<QWidget*> shownWhileArmed;  // the time left and its caption

    // Mode 0: today and the current time, the date enabled. Mode 1: today, the date
    // disabled, a countdown of 0:30:00.
    void switchMode(const WallClock& clock) const;

    // The press of the button: the action takes the pickers' target, and after a countdown
    // the date picker shows the day it falls on.
    ScheduledAction::Press press(ScheduledAction& action, TimeOfDay now,
                                 const QDate& today) const;

    // Armed: only the button stays usable, the time left shows.
    void showArmed() const;
    // Idle: everything is usable again but the date in countdown mode.
    void showIdle() const;
};
