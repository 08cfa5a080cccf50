// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The timing shared by the alarm and the shutdown timer.

#include "schedule/TimingRules.h"

#include <QtTest>

namespace {

// Milliseconds are dropped, as the rules under test work in whole seconds.
TimeOfDay tod(const QTime& t) {
    return {quint16(t.hour()), quint16(t.minute()), quint16(t.second())};
}

} // namespace

// Rows are written as QTime and go through tod() into the plain structures the rules take. The
// results are compared as a QTime or as text, so a failure prints readable times.
class TestTimingRules : public QObject {
    Q_OBJECT

private slots:
    void countdownTargetCarriesOncePerField_data() {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QTime>("duration");
        QTest::addColumn<QTime>("target");
        QTest::addColumn<bool>("tomorrow");
        QTest::newRow("same day") << QTime(10, 0, 0) << QTime(0, 30, 0) << QTime(10, 30, 0)
                                  << false;
        // 23:50 + 0:30 = 24:20, so 24 hours come off and the day flag is set.
        QTest::newRow("past midnight")
            << QTime(23, 50, 0) << QTime(0, 30, 0) << QTime(0, 20, 0) << true;
        QTest::newRow("second and minute carry")
            << QTime(10, 59, 59) << QTime(0, 0, 1) << QTime(11, 0, 0) << false;
        QTest::newRow("carries into midnight")
            << QTime(23, 59, 59) << QTime(0, 0, 1) << QTime(0, 0, 0) << true;
        // The largest sum still needs a single carry per field: 59 + 59 = 118 leaves 58, 59 + 59 +
        // 1 = 119 leaves 59, and 23 + 23 + 1 = 47 leaves 23.
        QTest::newRow("longest duration")
            << QTime(23, 59, 59) << QTime(23, 59, 59) << QTime(23, 59, 58) << true;
        // A target equal to now counts as today, not as the same time tomorrow.
        QTest::newRow("zero duration")
            << QTime(7, 8, 9) << QTime(0, 0, 0) << QTime(7, 8, 9) << false;
    }
    void countdownTargetCarriesOncePerField() {
        QFETCH(QTime, now);
        QFETCH(QTime, duration);
        QFETCH(QTime, target);
        QFETCH(bool, tomorrow);
        const CountdownTarget t = countdownTarget(tod(now), tod(duration));
        QCOMPARE(QTime(t.time.hour, t.time.minute, t.time.second), target);
        QCOMPARE(t.tomorrow, tomorrow);
    }

    void remainingTimeAndItsText_data() {
        QTest::addColumn<QTime>("target");
        QTest::addColumn<int>("daysAhead");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("past");
        QTest::newRow("countdown past midnight")
            << QTime(0, 20, 0) << 1 << QTime(23, 50, 0) << "00:30:00" << false;
        QTest::newRow("this very second")
            << QTime(10, 0, 0) << 0 << QTime(10, 0, 0) << "00:00:00" << false;
        // The hours are floored and the other fields count up from them: -1 s is -1 h plus 59:59.
        QTest::newRow("one second past")
            << QTime(10, 0, 0) << 0 << QTime(10, 0, 1) << "-01:59:59" << true;
        QTest::newRow("two seconds past")
            << QTime(10, 0, 0) << 0 << QTime(10, 0, 2) << "-01:59:58" << true;
        // Days are folded into the hours, 5 * 24 = 120, and the text grows beyond two digits.
        QTest::newRow("five days ahead")
            << QTime(9, 5, 3) << 5 << QTime(9, 5, 3) << "120:00:00" << false;
        QTest::newRow("five days ahead, a second later")
            << QTime(9, 5, 3) << 5 << QTime(9, 5, 4) << "119:59:59" << false;
        // Seconds 0 - 55 borrow to 5, minutes 0 - 55 - 1 borrow to 4, hours 12 - 8 - 1 = 3, plus
        // 120 for the five days.
        QTest::newRow("borrow through every field")
            << QTime(12, 0, 0) << 5 << QTime(8, 55, 55) << "123:04:05" << false;
        QTest::newRow("earlier hour tomorrow")
            << QTime(8, 0, 0) << 1 << QTime(9, 0, 0) << "23:00:00" << false;
        QTest::newRow("target date in the past")
            << QTime(10, 0, 0) << -1 << QTime(10, 0, 0) << "-24:00:00" << true;
        QTest::newRow("last second of the day")
            << QTime(23, 59, 59) << 0 << QTime(0, 0, 0) << "23:59:59" << false;
    }
    void remainingTimeAndItsText() {
        QFETCH(QTime, target);
        QFETCH(int, daysAhead);
        QFETCH(QTime, now);
        QFETCH(QString, text);
        QFETCH(bool, past);
        // A fixed day keeps the result independent of the date on which the test runs.
        const QDate today(2005, 9, 18);
        const TimeLeft left = remainingTime(tod(target), today.addDays(daysAhead), tod(now), today);
        QCOMPARE(remainingTimeText(left), text);
        QCOMPARE(left.isPast(), past);
        // Holds for past targets too, where the sign sits in the hours alone.
        QVERIFY(left.minutes >= 0 && left.minutes <= 59);
        QVERIFY(left.seconds >= 0 && left.seconds <= 59);
        // Zero means the exact target second; one second later the text is already -01:59:59.
        QCOMPARE(left.isZero(), text == QLatin1String("00:00:00"));
    }
};

// No application object is created, as these calculations need no event loop.
QTEST_APPLESS_MAIN(TestTimingRules)
#include "tst_timingrules.moc"
