// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/Centring.h"

#include <QTest>

// The entry dialog and the about box centre themselves over the main window with this rule.
class TstCentring : public QObject {
    Q_OBJECT
private slots:
    // Each expected corner is the owner's corner plus half the difference in size, with halves
    // going to the even number. For "39.5 and 1.5 go to even", (462 - 383) / 2 = 39.5 gives 40 and
    // (189 - 186) / 2 = 1.5 gives 2; integer division would give 39 and 1.
    void centredOver_data() {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QPoint>("expected");

        QTest::newRow("whole halves")
            << QRect(100, 50, 461, 342) << QSize(383, 186) << QPoint(139, 128);
        QTest::newRow("40.5 and 0.5 go to even")
            << QRect(0, 0, 464, 187) << QSize(383, 186) << QPoint(40, 0);
        QTest::newRow("39.5 and 1.5 go to even")
            << QRect(0, 0, 462, 189) << QSize(383, 186) << QPoint(40, 2);
        // Negative differences follow the same rule: -1.5 goes to -2, so 10 - 2 = 8, and -0.5 goes
        // to 0, so y stays 20.
        QTest::newRow("box larger: -1.5 and -0.5")
            << QRect(10, 20, 100, 100) << QSize(103, 101) << QPoint(8, 20);
        QTest::newRow("owner off screen")
            << QRect(-20, -10, 100, 100) << QSize(300, 200) << QPoint(-120, -60);
        QTest::newRow("about box, even differences")
            << QRect(294, 171, 460, 360) << QSize(236, 190) << QPoint(294 + 112, 171 + 85);
        QTest::newRow("about box, halves go down to even")
            << QRect(0, 0, 461, 361) << QSize(236, 190) << QPoint(112, 86);
        QTest::newRow("about box, halves go up to even")
            << QRect(0, 0, 463, 363) << QSize(236, 190) << QPoint(114, 86);
        QTest::newRow("about box wider than the owner")
            << QRect(100, 100, 235, 189) << QSize(236, 192) << QPoint(100, 98);
        // The result is not pushed back onto the screen: -300 + 112 = -188.
        QTest::newRow("owner near the screen edge: off the screen")
            << QRect(-300, 700, 461, 341) << QSize(236, 191) << QPoint(-188, 775);
    }

    void centredOver() {
        QFETCH(QRect, owner);
        QFETCH(QSize, box);
        QFETCH(QPoint, expected);
        // The leading :: is needed, because inside the class the test slot of the same name hides
        // the function under test.
        QCOMPARE(::centredOver(owner, box), expected);
    }
};

// The rule is plain arithmetic on rectangles, so the test needs no display.
QTEST_GUILESS_MAIN(TstCentring)
#include "tst_centring.moc"
