// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The face of a running clock redraws only the hands that moved; what it shows must be the
// same as the skin with all three hands drawn afresh.

#include "clock/ClockFaceView.h"

#include <QTest>
#include <QTime>

namespace {

// A skin where every pixel differs from its neighbours, so a pixel put back from the wrong
// place shows; the bottom-left colour (transparent) also fills a band across the middle.
QImage patternedSkin() {
    QImage skin(160, 160, QImage::Format_RGB32);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x)
            skin.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 5 + x * 3) % 256, (x ^ y) % 256));
    const QRgb key = qRgb(10, 200, 30);
    for (int y = 70; y < 90; ++y)
        for (int x = 0; x < 160; ++x)
            skin.setPixel(x, y, key);
    skin.setPixel(0, 159, key);
    return skin;
}

Hands handsOf(const QTime& t) {
    return handsAt(t.hour(), t.minute(), t.second());
}

// The face as a fresh view draws it: the skin, then the three hands.
QImage drawnAfresh(const QImage& skin, const QTime& t) {
    ClockFaceView fresh;
    fresh.setPicture(skin);
    fresh.drawHands(handsOf(t));
    return fresh.picture();
}

} // namespace

class TestClockFace : public QObject {
    Q_OBJECT
private slots:
    void runningClockShowsWhatAFreshDrawingShows_data() {
        QTest::addColumn<QTime>("from");
        QTest::addColumn<int>("step");  // seconds from one tick to the next
        QTest::addColumn<int>("ticks"); // how many ticks follow the first
        QTest::newRow("a minute and a half, the second hand over both others")
            << QTime(10, 9, 50) << 1 << 90;
        QTest::newRow("the hour hand moves on") << QTime(2, 11, 58) << 1 << 4;
        QTest::newRow("the same second twice") << QTime(6, 30, 15) << 0 << 2;
        QTest::newRow("the clock set back") << QTime(23, 59, 59) << -3600 * 5 - 7 << 2;
        QTest::newRow("the clock set forward") << QTime(0, 0, 0) << 3 * 3600 + 1234 << 3;
    }
    void runningClockShowsWhatAFreshDrawingShows() {
        QFETCH(QTime, from);
        QFETCH(int, step);
        QFETCH(int, ticks);
        const QImage skin = patternedSkin();
        ClockFaceView face;
        face.setBackdrop(QColor(40, 40, 40));
        face.resize(161, 161);
        QTime t = from;
        face.showSkinWithHands(skin, handsOf(t));
        for (int i = 0; i < ticks; ++i) {
            t = t.addSecs(step);
            face.showSkinWithHands(skin, handsOf(t));
            const QImage expected = drawnAfresh(skin, t);
            QVERIFY2(face.picture() == expected, qPrintable(t.toString()));
            QCOMPARE(face.penWidth(), 5);
        }
        // As painted: the transparent colour gives way to the backdrop there and only there.
        ClockFaceView fresh;
        fresh.setBackdrop(QColor(40, 40, 40));
        fresh.resize(161, 161);
        fresh.setPicture(skin);
        fresh.drawHands(handsOf(t));
        QCOMPARE(face.grab().toImage(), fresh.grab().toImage());
        QCOMPARE(face.grab().toImage().pixelColor(3, 80), QColor(40, 40, 40));
    }

    void anotherSkinIsDrawnWhole() {
        const QImage skin = patternedSkin();
        ClockFaceView face;
        face.showSkinWithHands(skin, handsOf(QTime(4, 20, 0)));
        QImage other(160, 160, QImage::Format_RGB32);
        other.fill(QColor(250, 250, 200));
        face.showSkinWithHands(other, handsOf(QTime(4, 20, 1)));
        QVERIFY(face.picture() == drawnAfresh(other, QTime(4, 20, 1)));
        // Drawn on in between: the next tick starts from the skin again.
        face.drawHands(handsOf(QTime(9, 45, 30)));
        face.showSkinWithHands(other, handsOf(QTime(4, 20, 2)));
        QVERIFY(face.picture() == drawnAfresh(other, QTime(4, 20, 2)));
    }
};

QTEST_MAIN(TestClockFace)
#include "tst_clockface.moc"
