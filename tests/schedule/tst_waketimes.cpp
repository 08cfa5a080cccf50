// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// When the clock tick and the timers that act on a second wake.

#include "schedule/WakeTimes.h"

#include <QTimeZone>
#include <QtTest>

using namespace WakeTimes;

namespace {
const QDate kDay(2026, 3, 28);
} // namespace

class TestWakeTimes : public QObject {
    Q_OBJECT

private slots:
    // From any phase of the second, the next tick comes as the next second begins.
    void nextSecondFromAnyPhase_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("ms");
        QTest::newRow("just begun") << QDateTime(kDay, QTime(10, 0, 0, 0)) << 1000;
        QTest::newRow("1 ms in") << QDateTime(kDay, QTime(10, 0, 0, 1)) << 999;
        QTest::newRow("half") << QDateTime(kDay, QTime(10, 0, 0, 500)) << 500;
        QTest::newRow("last ms") << QDateTime(kDay, QTime(10, 0, 0, 999)) << 1;
        QTest::newRow("before midnight") << QDateTime(kDay, QTime(23, 59, 59, 400)) << 600;
    }
    void nextSecondFromAnyPhase() {
        QFETCH(QDateTime, now);
        QFETCH(int, ms);
        QCOMPARE(msToNextSecond(now), ms);
        QCOMPARE(now.addMSecs(ms).time().msec(), 0);
    }

    void msToASecond_data() {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("ms"); // -1: nothing to wake for
        const QDateTime now(kDay, QTime(10, 0, 0, 250));
        QTest::newRow("next second") << QDateTime(kDay, QTime(10, 0, 1)) << now << 750;
        QTest::newRow("an hour ahead") << QDateTime(kDay, QTime(11, 0, 0)) << now << 3599750;
        QTest::newRow("tomorrow") << QDateTime(kDay.addDays(1), QTime(9, 0, 0)) << now << 82799750;
        QTest::newRow("the second shown") << QDateTime(kDay, QTime(10, 0, 0)) << now << -1;
        QTest::newRow("past") << QDateTime(kDay, QTime(9, 59, 59)) << now << -1;
        QTest::newRow("beyond a timer's reach")
            << QDateTime(kDay.addDays(30), QTime(10, 0, 0)) << now << kLongestMs;
        // Prague goes from 2:00 to 3:00 that night: 8:00 is six real hours after 1:00.
        const QTimeZone prague("Europe/Prague");
        QTest::newRow("summer time begins on the way")
            << QDateTime(kDay.addDays(1), QTime(8, 0, 0), prague)
            << QDateTime(kDay.addDays(1), QTime(1, 0, 0), prague) << 6 * 3600 * 1000;
    }
    void msToASecond() {
        QFETCH(QDateTime, at);
        QFETCH(QDateTime, now);
        QFETCH(int, ms);
        QCOMPARE(msToSecond(at, now).value_or(-1), ms);
    }

    // The shutdown timer wakes for its warning a minute ahead, then for its target.
    void shutdownWakesForTheWarningThenTheTarget_data() {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QTime>("wake");
        const QTime target(10, 30, 0);
        QTest::newRow("well ahead") << QTime(10, 0, 0, 300) << QTime(10, 29, 0);
        QTest::newRow("a second before the warning") << QTime(10, 28, 59) << QTime(10, 29, 0);
        QTest::newRow("warned this second") << QTime(10, 29, 0, 10) << target;
        QTest::newRow("armed inside the warning") << QTime(10, 29, 30) << target;
    }
    void shutdownWakesForTheWarningThenTheTarget() {
        QFETCH(QTime, now);
        QFETCH(QTime, wake);
        QCOMPARE(shutdownWakeSecond(QDateTime(kDay, QTime(10, 30, 0)), QDateTime(kDay, now)),
                 QDateTime(kDay, wake));
    }
};

QTEST_GUILESS_MAIN(TestWakeTimes)
#include "tst_waketimes.moc"
