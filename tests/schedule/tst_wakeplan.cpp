// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Which timer wakes when, from one reading of the wall clock and what is armed.

#include "schedule/WakePlan.h"
#include "schedule/WakeTimes.h"

#include <QTimeZone>
#include <QtTest>

using namespace WakeTimes;

namespace {

const QDate kDay(2026, 3, 28);
const QDateTime kNow(kDay, QTime(10, 0, 0, 250));
using Target = std::optional<QDateTime>;
using Ms = std::optional<int>;

QDateTime at(const QTime& time) {
    return QDateTime(kDay, time);
}

} // namespace

Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Ms)

class TestWakePlan : public QObject {
    Q_OBJECT

private slots:
    void plan_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("watched");
        QTest::addColumn<Target>("alarm");
        QTest::addColumn<Target>("shutdown");
        QTest::addColumn<Ms>("checkpointIn");
        QTest::addColumn<Ms>("tick");
        QTest::addColumn<Ms>("alarmIn");
        QTest::addColumn<Ms>("shutdownIn");
        QTest::addColumn<Ms>("checkpoint");
        const Ms none;
        const Target unarmed;

        // The tick runs only while someone can see the clock; the checkpoint only while it
        // sleeps, for the tick writes it.
        QTest::newRow("watched, nothing armed")
            << kNow << true << unarmed << unarmed << Ms(50000) << Ms(750) << none << none << none;
        QTest::newRow("hidden, nothing armed") << kNow << false << unarmed << unarmed << Ms(50000)
                                               << none << none << none << Ms(50000);
        QTest::newRow("hidden, the checkpoint due now")
            << kNow << false << unarmed << unarmed << Ms(0) << none << none << none << Ms(0);
        QTest::newRow("hidden before the checkpoint is kept")
            << kNow << false << unarmed << unarmed << none << none << none << none << none;

        // The alarm wakes for its second: ahead, at once when it is the second shown (not
        // yet acted on), never for a missed one.
        QTest::newRow("alarm an hour ahead")
            << kNow << false << Target(at(QTime(11, 0, 0))) << unarmed << none << none
            << Ms(3599750) << none << none;
        QTest::newRow("alarm this second") << kNow << true << Target(at(QTime(10, 0, 0))) << unarmed
                                           << none << Ms(750) << Ms(0) << none << none;
        QTest::newRow("alarm missed") << kNow << true << Target(at(QTime(9, 59, 59))) << unarmed
                                      << none << Ms(750) << none << none << none;
        QTest::newRow("alarm beyond a timer's reach")
            << kNow << false << Target(QDateTime(kDay.addDays(40), QTime(10, 0, 0))) << unarmed
            << none << none << Ms(kLongestMs) << none << none;
        QTest::newRow("alarm tomorrow, today's time")
            << kNow << false << Target(QDateTime(kDay.addDays(1), QTime(10, 0, 0))) << unarmed
            << none << none << Ms(86399750) << none << none;

        // The shutdown timer wakes for its warning a minute ahead, then for its target.
        QTest::newRow("shutdown well ahead: the warning")
            << kNow << false << unarmed << Target(at(QTime(10, 30, 0))) << none << none << none
            << Ms(29 * 60000 - 250) << none;
        QTest::newRow("shutdown warned this second: the target")
            << QDateTime(kDay, QTime(10, 29, 0, 10)) << false << unarmed
            << Target(at(QTime(10, 30, 0))) << none << none << none << Ms(59990) << none;
        QTest::newRow("shutdown armed inside the warning")
            << kNow << false << unarmed << Target(at(QTime(10, 0, 30))) << none << none << none
            << Ms(29750) << none;
        QTest::newRow("shutdown this second")
            << kNow << false << unarmed << Target(at(QTime(10, 0, 0))) << none << none << none
            << Ms(0) << none;
        QTest::newRow("shutdown missed") << kNow << false << unarmed << Target(at(QTime(9, 0, 0)))
                                         << none << none << none << none << none;

        // Prague goes from 2:00 to 3:00 that night: 8:00 is six real hours after 1:00.
        const QTimeZone prague("Europe/Prague");
        const QDateTime night(kDay.addDays(1), QTime(1, 0, 0, 400), prague);
        QTest::newRow("summer time begins before the alarm")
            << night << false << Target(QDateTime(kDay.addDays(1), QTime(8, 0, 0), prague))
            << unarmed << none << none << Ms(6 * 3600 * 1000 - 400) << none << none;
        QTest::newRow("summer time begins before the shutdown's warning")
            << night << false << unarmed
            << Target(QDateTime(kDay.addDays(1), QTime(3, 1, 0), prague)) << none << none << none
            << Ms(3600 * 1000 - 400) << none;
    }
    void plan() {
        QFETCH(QDateTime, now);
        QFETCH(bool, watched);
        QFETCH(Target, alarm);
        QFETCH(Target, shutdown);
        QFETCH(Ms, checkpointIn);
        QFETCH(Ms, tick);
        QFETCH(Ms, alarmIn);
        QFETCH(Ms, shutdownIn);
        QFETCH(Ms, checkpoint);
        std::optional<quint64> toCheckpoint;
        if (checkpointIn)
            toCheckpoint = quint64(*checkpointIn);
        const WakePlan plan = planWakes({now, watched, alarm, shutdown, toCheckpoint, {}});
        QCOMPARE(plan.tick, tick);
        QCOMPARE(plan.alarm, alarmIn);
        QCOMPARE(plan.shutdown, shutdownIn);
        QCOMPARE(plan.checkpoint, checkpoint);
    }

    // A checkpoint further off than a timer reaches wakes at the reach, and is planned again.
    void checkpointBeyondATimersReach() {
        const WakePlan plan = planWakes({kNow, false, {}, {}, quint64(1) << 40, {}});
        QCOMPARE(plan.checkpoint, Ms(kLongestMs));
    }

    // A tray's copy of a tip that tells the run to the minute wakes the hidden clock when the
    // next text is due; someone who sees the seconds has the tick every second instead.
    void minuteTip_data() {
        QTest::addColumn<bool>("watched");
        QTest::addColumn<Ms>("tick");
        QTest::addColumn<Ms>("checkpoint");
        QTest::newRow("hidden") << false << Ms(42000) << Ms(50000);
        QTest::newRow("watched") << true << Ms(750) << Ms();
    }
    void minuteTip() {
        QFETCH(bool, watched);
        QFETCH(Ms, tick);
        QFETCH(Ms, checkpoint);
        const WakePlan plan = planWakes({kNow, watched, {}, {}, quint64(50000), quint64(42000)});
        QCOMPARE(plan.tick, tick);
        QCOMPARE(plan.checkpoint, checkpoint);
    }
};

QTEST_APPLESS_MAIN(TestWakePlan)
#include "tst_wakeplan.moc"
