// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stopwatch/SavedTimes.h"
#include "stopwatch/StopwatchEngine.h"

#include <QTest>

// Feeds StopwatchEngine made-up tick values in milliseconds and checks the text of its reading, so
// no test waits for real time. The usual path is an optional load() of a base, start() with a
// tick, then onTimer() with later ticks. There is no stop call: a pause is just a stretch without
// timer events before the next start().
class TstStopwatchEngine : public QObject {
    Q_OBJECT

    static QString shown(const StopwatchEngine& engine) {
        return stopwatchTimeText(engine.reading());
    }

    // Timer events every 100 ms from `from` for `span` ms; returns the tick of the last one.
    static quint64 runFor(StopwatchEngine& engine, quint64 from, quint64 span) {
        quint64 tick = from;
        // Only full steps of 100 ms fire: a span of 250 gives events at 100 and 200, and one below
        // 100 gives none and returns `from`.
        for (quint64 t = 100; t <= span; t += 100) {
            tick = from + t;
            engine.onTimer(tick);
        }
        return tick;
    }

private slots:
    void reading_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<quint64>("startTick");
        QTest::addColumn<quint64>("measured");
        QTest::addColumn<QString>("expected");

        QTest::newRow("first event") << "" << 1000ull << 100ull << "00:00:00,1";
        // 1299 ms is 1 s and 299 ms; the tenths are cut to 2, not rounded to 3.
        QTest::newRow("tenths truncated") << "" << 1000ull << 1299ull << "00:00:01,2";
        // 3600000 + 7 * 60000 + 9400 ms, one nonzero value for each field.
        QTest::newRow("all fields") << "" << 1000ull << 4029400ull << "01:07:09,4";
        QTest::newRow("base, tenths carry") << "01:02:03,4" << 1000ull << 700ull << "01:02:04,1";
        QTest::newRow("base 59 s + 59 s") << "00:00:59,0" << 1000ull << 59000ull << "00:01:58,0";
        QTest::newRow("carry into hours") << "00:59:59,9" << 1000ull << 100ull << "01:00:00,0";
        QTest::newRow("100 hours") << "" << 1000ull << 360000000ull << "100:00:00,0";
        QTest::newRow("loaded 100 hours") << "100:00:00,0" << 1000ull << 0ull << "100:00:00,0";
        // The start lies 4096 ms below 2^32, so the event comes 904 ms above it.
        QTest::newRow("across 2^32 ms") << "" << 0xFFFFF000ull << 5000ull << "00:00:05,0";
        // The span is exactly 2^32 ms, which a 32-bit difference would turn into 0.
        QTest::newRow("past 49.7 days") << "" << 0ull << 0x100000000ull << "1193:02:47,2";
        QTest::newRow("60 days") << "" << 7ull << 60ull * 86400000 << "1440:00:00,0";
    }

    void reading() {
        QFETCH(QString, base);
        QFETCH(quint64, startTick);
        QFETCH(quint64, measured);
        QFETCH(QString, expected);

        StopwatchEngine engine;
        // Without a base the engine keeps its initial state. The parsed time is dereferenced
        // unchecked, so a base in the table must be a valid time.
        if (!base.isEmpty())
            engine.load(*parseStopwatchTime(base).time);
        engine.start(startTick);
        // One event covers the whole span, so the reading has to come from the ticks and not from
        // a count of events.
        engine.onTimer(startTick + measured);
        QCOMPARE(shown(engine), expected);
    }

    void loadedBaseShowsUntilFirstEvent() {
        StopwatchEngine engine;
        engine.load({1, 2, 3, 4});
        QCOMPARE(shown(engine), QStringLiteral("01:02:03,4"));
        engine.start(5000);
        QCOMPARE(shown(engine), QStringLiteral("01:02:03,4"));
    }

    void resumeContinuesFromShownTime() {
        StopwatchEngine engine;
        engine.start(1000);
        const quint64 last = runFor(engine, 1000, 3400);
        QCOMPARE(shown(engine), QStringLiteral("00:00:03,4"));
        // Stop 50 ms after the last event, stand ten seconds, start again.
        const quint64 resume = last + 50 + 10000;
        engine.start(resume);
        QCOMPARE(shown(engine), QStringLiteral("00:00:03,4"));
        // The span counts from the second start: 3400 + 100 ms. Had the pause counted too, this
        // would show 13,5 seconds.
        engine.onTimer(resume + 100);
        QCOMPARE(shown(engine), QStringLiteral("00:00:03,5"));
        // Both events measure from the same start, giving 3400 + 200 ms; adding each event's span
        // to the total would show 3,7.
        engine.onTimer(resume + 200);
        QCOMPARE(shown(engine), QStringLiteral("00:00:03,6"));
    }

    void spansAddUp() {
        StopwatchEngine engine;
        quint64 tick = 0xFFFF0000u; // crosses 2^32 ms on the way
        for (quint64 span : {1200u, 800u, 2500u}) {
            engine.start(tick);
            tick = runFor(engine, tick, span) + 70 + 5000; // stop later, then stand
        }
        // 1200 + 800 + 2500 ms; the 5070 ms after each span are left out.
        QCOMPARE(shown(engine), QStringLiteral("00:00:04,5"));
    }

    void startStopBeforeFirstEventStartsFresh() {
        StopwatchEngine engine;
        engine.start(1000);
        engine.start(9000); // stopped before any event: nothing measured, fresh again
        engine.onTimer(9100);
        // Measured from 9000. Counting from the first start would show 8,1 seconds.
        QCOMPARE(shown(engine), QStringLiteral("00:00:00,1"));
    }

    void resetClearsBase() {
        StopwatchEngine engine;
        engine.load({1, 2, 3, 4});
        engine.start(1000);
        runFor(engine, 1000, 2000);
        engine.reset();
        QCOMPARE(engine.reading(), StopwatchTime{});
        // The separate field texts must join into the same form as the full text, separators
        // included.
        QCOMPARE(stopwatchHoursText(0) + stopwatchMinutesText(0) + stopwatchSecondsText(0, 0),
                 QStringLiteral("00:00:00,0"));
        // A new start after the reset shows that neither the loaded base nor the 2 s measured on
        // it comes back.
        engine.start(50000);
        engine.onTimer(50700);
        QCOMPARE(shown(engine), QStringLiteral("00:00:00,7"));
    }
};

QTEST_GUILESS_MAIN(TstStopwatchEngine)
#include "tst_stopwatchengine.moc"
