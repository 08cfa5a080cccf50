// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The alarm's and the shutdown timer's state: presses that arm and cancel, the target taken
// on each press, the tick that fires at exactly zero.

#include "schedule/ScheduledAction.h"

#include <QtTest>

namespace {

using Press = ScheduledAction::Press;
using State = ScheduledAction::State;

// Every press and tick below is given its time and this date as arguments, so the results don't
// depend on the machine's clock.
const QDate kToday(2026, 3, 14);

// The casts are needed because brace initialisation refuses to narrow an int to quint16.
TimeOfDay at(int h, int m, int s) {
    return {quint16(h), quint16(m), quint16(s)};
}

} // namespace

// The macro specialises a Qt template, so it must stand outside the unnamed namespace. It lets
// Press travel through a test data column.
Q_DECLARE_METATYPE(Press)
Q_DECLARE_METATYPE(State)

class TestScheduledAction : public QObject {
    Q_OBJECT

private slots:
    // One press from idle at 12:00:00.
    void firstPressArmsOrRefuses_data() {
        QTest::addColumn<bool>("countdown");
        QTest::addColumn<QTime>("picked");
        QTest::addColumn<QDate>("pickedDate");
        QTest::addColumn<Press>("press");
        QTest::addColumn<QDate>("targetDate");
        QTest::addColumn<QTime>("targetTime");
        QTest::addColumn<QString>("leftText");
        const QDate tomorrow = kToday.addDays(1);
        QTest::newRow("later today") << false << QTime(12, 30, 0) << kToday << Press::Armed
                                     << kToday << QTime(12, 30, 0) << QStringLiteral("00:30:00");
        // The boundary case: a target equal to the present second is still accepted, with zero
        // left.
        QTest::newRow("this very second")
            << false << QTime(12, 0, 0) << kToday << Press::Armed << kToday << QTime(12, 0, 0)
            << QStringLiteral("00:00:00");
        // A refused press still leaves a target that leftAt() reports as past, while the text
        // reads 00:00:00 and not a negative time.
        QTest::newRow("a second ago: refused")
            << false << QTime(11, 59, 59) << kToday << Press::AlreadyPassed << kToday
            << QTime(11, 59, 59) << QStringLiteral("00:00:00");
        // Twelve hours to midnight plus eight after it make the 20:00:00.
        QTest::newRow("an earlier time tomorrow")
            << false << QTime(8, 0, 0) << tomorrow << Press::Armed << tomorrow << QTime(8, 0, 0)
            << QStringLiteral("20:00:00");
        // For a countdown the picked time is a length and the date is left invalid: 12:00:00 plus
        // 00:30:00 gives 12:30:00 today.
        QTest::newRow("countdown today")
            << true << QTime(0, 30, 0) << QDate() << Press::Armed << kToday << QTime(12, 30, 0)
            << QStringLiteral("00:30:00");
        // 12:00 plus 13:00 runs to 25:00, so the target's date has to move on to tomorrow at
        // 01:00.
        QTest::newRow("countdown past midnight")
            << true << QTime(13, 0, 0) << QDate() << Press::Armed << tomorrow << QTime(1, 0, 0)
            << QStringLiteral("13:00:00");
    }
    void firstPressArmsOrRefuses() {
        QFETCH(bool, countdown);
        QFETCH(QTime, picked);
        QFETCH(QDate, pickedDate);
        QFETCH(Press, press);
        QFETCH(QDate, targetDate);
        QFETCH(QTime, targetTime);
        QFETCH(QString, leftText);
        ScheduledAction action;
        QCOMPARE(action.press({countdown, timeOfDay(picked), pickedDate}, at(12, 0, 0), kToday),
                 press);
        QCOMPARE(action.targetDate(), targetDate);
        QCOMPARE(action.leftText(), leftText);
        const bool armed = press == Press::Armed;
        QCOMPARE(action.isArmed(), armed);
        QCOMPARE(action.isIdle(), !armed);
        QCOMPARE(action.armedAt().has_value(), armed);
        QCOMPARE(action.leftAt(at(12, 0, 0), kToday).isPast(), !armed);
        // After a refusal armedAt() is empty and must not be dereferenced, so targetTime is
        // compared for armed rows only.
        if (armed)
            QCOMPARE(*action.armedAt(), QDateTime(targetDate, targetTime));
    }

    // The second press cancels, fired or not, and takes the pickers' target again, even when
    // that one has passed.
    void secondPressCancels_data() {
        QTest::addColumn<bool>("fireFirst");
        QTest::newRow("armed") << false;
        QTest::newRow("fired") << true;
    }
    void secondPressCancels() {
        QFETCH(bool, fireFirst);
        ScheduledAction action;
        action.press({false, at(12, 0, 5), kToday}, at(12, 0, 0), kToday);
        // Firing already empties armedAt(), yet the state stays Fired and not Idle until the next
        // press.
        if (fireFirst) {
            QVERIFY(action.measure(at(12, 0, 5), kToday));
            QCOMPARE(action.state(), State::Fired);
            QVERIFY(!action.armedAt());
        }
        // 11:00:00 has passed by 12:00:06, but a press on an armed or fired action answers
        // Cancelled, not AlreadyPassed.
        QCOMPARE(action.press({false, at(11, 0, 0), kToday}, at(12, 0, 6), kToday),
                 Press::Cancelled);
        QCOMPARE(action.state(), State::Idle);
        QCOMPARE(action.leftText(), QStringLiteral("-02:59:54"));
        QVERIFY(!action.armedAt());
    }

    // The tick fires at exactly zero only; a missed second never catches up.
    void measureFiresAtZeroOnly_data() {
        QTest::addColumn<QList<int>>("seconds"); // the ticks' seconds past 12:00:00
        QTest::addColumn<int>("firesAt");        // index of the firing tick, or -1
        QTest::newRow("every second") << QList<int>{1, 2, 3, 4} << 2;
        // The ticks step from 2 to 4 over the target at 3, so none fires and the action stays
        // armed.
        QTest::newRow("the target second missed") << QList<int>{1, 2, 4, 5} << -1;
        // The first tick moves the state to Fired; the repeats in the same second then return
        // false.
        QTest::newRow("fires once") << QList<int>{3, 3, 3} << 0;
    }
    void measureFiresAtZeroOnly() {
        QFETCH(QList<int>, seconds);
        QFETCH(int, firesAt);
        ScheduledAction action;
        action.press({false, at(12, 0, 3), kToday}, at(12, 0, 0), kToday);
        for (int i = 0; i < seconds.size(); ++i)
            QCOMPARE(action.measure(at(12, 0, seconds[i]), kToday), i == firesAt);
        QCOMPARE(action.state(), firesAt >= 0 ? State::Fired : State::Armed);
    }

    // With the clocks: a target that fell due while the computer slept fires at the wake-up;
    // "S~Z" is a tick S seconds past 12:00:00 after Z seconds asleep (the target is 12:00:03).
    void aTargetThatFellDueAsleepFiresAtTheWakeUp_data() {
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<int>("firesAt"); // index of the firing tick, or -1
        QTest::newRow("woke past the target") << "1 7205~7200" << 1;
        QTest::newRow("woke into the target's second") << "1 3~2" << 1;
        QTest::newRow("woke before the target, fires at its second") << "1 2~1 3" << 2;
        // Both clocks advance by the same 7204 seconds here, which tells a changed wall clock from
        // a sleep.
        QTest::newRow("the clock set past it, no sleep: never catches up") << "1 7205" << -1;
        // The target went by between ticks 1 and 4 while awake, so the later sleep must not revive
        // it.
        QTest::newRow("missed before the sleep: nothing at the wake-up") << "1 4 7205~7200" << -1;
        // No tick comes before the sleep, so the reading handed to press() is the only one to
        // measure it against.
        QTest::newRow("asleep from the press: at the wake-up") << "7205~7200" << 0;
    }
    void aTargetThatFellDueAsleepFiresAtTheWakeUp() {
        QFETCH(QString, ticks);
        QFETCH(int, firesAt);
        ScheduledAction action;
        // In milliseconds. The clocks start 10000 apart, and that gap from before the press must
        // not count as sleep.
        TickReading clocks{100000, 90000};
        action.press({false, at(12, 0, 3), kToday}, at(12, 0, 0), kToday, clocks);
        int previous = 0;
        const QStringList steps = ticks.split(QLatin1Char(' '));
        for (int i = 0; i < steps.size(); ++i) {
            const int second = steps[i].section(QLatin1Char('~'), 0, 0).toInt();
            // Without a "~" the section is empty and toInt() gives 0, meaning no sleep in this
            // step.
            const int slept = steps[i].section(QLatin1Char('~'), 1, 1).toInt();
            clocks.boot += quint64(second - previous) * 1000;
            // Only boot counts the sleep. For "1 7205~7200" the second step adds 7204 seconds to
            // boot and 4 to awake. A row's sleep must not exceed its step, or the unsigned value
            // wraps.
            clocks.awake += quint64(second - previous - slept) * 1000;
            previous = second;
            // Seconds run past 59 here, which at() would not carry over: 7205 becomes 14:00:05.
            const QTime time = QTime(12, 0).addSecs(second);
            QCOMPARE(action.measure(timeOfDay(time), kToday, clocks), i == firesAt);
        }
        QCOMPARE(action.state(), firesAt >= 0 ? State::Fired : State::Armed);
    }

    void cancelWithoutAPressIsIdle() {
        ScheduledAction action;
        action.press({true, at(0, 0, 10), QDate()}, at(12, 0, 0), kToday);
        action.cancel();
        QVERIFY(action.isIdle());
        QVERIFY(!action.armedAt());
        // Armed, and not Cancelled, shows that cancel() left nothing for this press to cancel.
        QCOMPARE(action.press({true, at(0, 0, 10), QDate()}, at(12, 0, 0), kToday), Press::Armed);
    }
};

QTEST_GUILESS_MAIN(TestScheduledAction)
#include "tst_scheduledaction.moc"
