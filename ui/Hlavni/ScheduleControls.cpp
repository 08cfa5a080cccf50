#include "ui/Hlavni/ScheduleControls.h"

#include "platform/WallClock.h"
#include "ui/Hlavni/Controls.h"

#include <QDateEdit>
#include <QTimeEdit>

void switchScheduleMode(const RadioGroup* mode, QDateEdit* date, QTimeEdit* time,
                        const WallClock& clock) {
    date->setDate(clock.today());
    if (mode->ItemIndex() == 1) {
        date->setEnabled(false);
        time->setTime(QTime(0, 30, 0));
    } else {
        date->setEnabled(true);
        const QTime now = clock.time();
        time->setTime(QTime(now.hour(), now.minute(), now.second()));
    }
}

TimeOfDay takeScheduleTarget(const RadioGroup* mode, QDateEdit* date, const QTimeEdit* time,
                             TimeOfDay now, const QDate& today) {
    if (mode->ItemIndex() != 1)
        return timeOfDay(time->time());
    const CountdownTarget target = countdownTarget(now, timeOfDay(time->time()));
    date->setDate(target.tomorrow ? today.addDays(1) : today);
    return target.time;
}
