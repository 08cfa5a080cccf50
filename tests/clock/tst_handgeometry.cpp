// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The end points and pen widths of the clock's three hands.

#include "clock/HandGeometry.h"

#include <QTime>
#include <QtTest>

// Compares the hands that handsAt() gives for a time with fixed end pixels and pen widths. The
// expected points belong to a dial centred on (80, 80), with hands 70, 68 and 50 pixels long for
// second, minute and hour.
class TestHandGeometry : public QObject {
    Q_OBJECT
private slots:
    void handEndPoints_data();
    void handEndPoints();
};

void TestHandGeometry::handEndPoints_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QPoint>("second");
    QTest::addColumn<QPoint>("minute");
    QTest::addColumn<QPoint>("hour");
    QTest::newRow("12:00:00") << QTime(12, 0, 0) << QPoint(80, 10) << QPoint(80, 12)
                              << QPoint(80, 30);
    QTest::newRow("00:00:00") << QTime(0, 0, 0) << QPoint(80, 10) << QPoint(80, 12)
                              << QPoint(80, 30);
    QTest::newRow("03:00:00") << QTime(3, 0, 0) << QPoint(80, 10) << QPoint(80, 12)
                              << QPoint(130, 80);
    // The hour hand goes round in 12 hours, so 15:00 must give the same point as 03:00.
    QTest::newRow("15:00:00") << QTime(15, 0, 0) << QPoint(80, 10) << QPoint(80, 12)
                              << QPoint(130, 80);
    // The hour hand moves on with the minutes: 9.5 hours × 30° is 285°, which gives about (31.7,
    // 67.1) and rounds to (32, 67).
    QTest::newRow("09:30:00") << QTime(9, 30, 0) << QPoint(80, 10) << QPoint(80, 148)
                              << QPoint(32, 67);
    // Second 20 is at 120°, about (140.6, 115), rounded to (141, 115). The minute hand stays
    // exactly on 45 because seconds do not move it.
    QTest::newRow("15:45:20") << QTime(15, 45, 20) << QPoint(141, 115) << QPoint(12, 80)
                              << QPoint(126, 99);
    QTest::newRow("second 15") << QTime(0, 0, 15) << QPoint(150, 80) << QPoint(80, 12)
                               << QPoint(80, 30);
    QTest::newRow("second 30") << QTime(0, 0, 30) << QPoint(80, 150) << QPoint(80, 12)
                               << QPoint(80, 30);
    QTest::newRow("second 45") << QTime(0, 0, 45) << QPoint(10, 80) << QPoint(80, 12)
                               << QPoint(80, 30);
}

void TestHandGeometry::handEndPoints() {
    QFETCH(QTime, time);
    QFETCH(QPoint, second);
    QFETCH(QPoint, minute);
    QFETCH(QPoint, hour);
    const Hands hands = handsAt(time.hour(), time.minute(), time.second());
    QCOMPARE(hands.second.pixel(), second);
    QCOMPARE(hands.minute.pixel(), minute);
    QCOMPARE(hands.hour.pixel(), hour);
    // The pen widths are the same for every row; they do not depend on the time.
    QCOMPARE(hands.second.penWidth, 1);
    QCOMPARE(hands.minute.penWidth, 3);
    QCOMPARE(hands.hour.penWidth, 5);
}

QTEST_GUILESS_MAIN(TestHandGeometry)
#include "tst_handgeometry.moc"
