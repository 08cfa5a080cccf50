// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the alarm and the shutdown timer do alike with their controls: the mode switch, the
// target taken on every press of their button, and the armed and idle states. The caption
// of the button is the state: exactly kIdleCaption means idle.

#include "schedule/TimingRules.h"

#include <QList>
#include <QString>

class QDateEdit;
class QPushButton;
class QTimeEdit;
class QWidget;
class RadioGroup;
class WallClock;

// The caption of an idle button; any other caption means armed or fired.
inline const QString kIdleCaption = QStringLiteral("Zapnout časovač");
inline const QString kArmedCaption = QStringLiteral("Zrušit časovač");

struct ScheduleControls {
    RadioGroup* mode = nullptr; // 0: at a date and time, 1: after a countdown
    QDateEdit* date = nullptr;
    QTimeEdit* time = nullptr;
    QPushButton* button = nullptr;
    QList<QWidget*> lockedWhileArmed; // besides the mode and the pickers
    QList<QWidget*> shownWhileArmed;  // the time left and its caption

    bool isIdle() const;

    // Mode 0: today and the current time, the date enabled. Mode 1: today, the date
    // disabled, a countdown of 0:30:00.
    void switchMode(const WallClock& clock) const;

    // Mode 0: the picker's time on the picker's date. Mode 1: now + the picker's duration,
    // the date picker set to today or tomorrow.
    TimeOfDay takeTarget(TimeOfDay now, const QDate& today) const;

    // Armed: only the button stays usable, the time left shows.
    void showArmed() const;
    // Idle: everything is usable again but the date in countdown mode.
    void showIdle() const;
};
