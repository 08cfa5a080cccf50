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
class QLabel;
class QPushButton;
class QTimeEdit;
class QWidget;
class RadioGroup;

struct ScheduleControls {
    RadioGroup* mode = nullptr; // 0: at a date and time, 1: after a countdown
    QDateEdit* date = nullptr;
    QTimeEdit* time = nullptr;
    QPushButton* button = nullptr;
    QList<QWidget*> lockedWhileArmed; // besides the mode and the pickers
    QList<QWidget*> shownWhileArmed;  // the time left and its caption
    QLabel* left = nullptr;           // the time left

    // Mode 0: the date and time of `now`, the date enabled. Mode 1: that date, the date
    // disabled, a countdown of 0:30:00.
    void switchMode(const QDateTime& now) const;

    // What the pickers hold, for a press of the button.
    SchedulePick pick() const;
    // The pickers take `pick`, as if the user had made it.
    void showPick(const SchedulePick& pick) const;

    // The action as it stands: idle, everything is usable again but the date in countdown
    // mode; armed or fired, only the button stays usable and the time left shows. After a
    // countdown the date picker shows the day it falls on.
    void show(const ScheduledAction& action) const;
};
