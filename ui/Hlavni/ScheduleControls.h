#pragma once

// What the alarm and the shutdown timer do alike with their controls: the mode switch and
// the target taken on every press of their button.

#include "schedule/TimingRules.h"

#include <QString>

class QDateEdit;
class QTimeEdit;
class RadioGroup;
class WallClock;

// The caption of an idle button; any other caption means armed or fired.
inline const QString kIdleCaption = QStringLiteral("Zapnout časovač");
inline const QString kArmedCaption = QStringLiteral("Zrušit časovač");

// Mode 0: today and the current time, the date enabled. Mode 1: today, the date disabled,
// a countdown of 0:30:00.
void switchScheduleMode(const RadioGroup* mode, QDateEdit* date, QTimeEdit* time,
                        const WallClock& clock);

// Mode 0: the picker's time on the picker's date. Mode 1: now + the picker's duration, the
// date picker set to today or tomorrow.
TimeOfDay takeScheduleTarget(const RadioGroup* mode, QDateEdit* date, const QTimeEdit* time,
                             TimeOfDay now, const QDate& today);
