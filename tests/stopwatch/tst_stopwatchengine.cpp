#include "stopwatch/SavedTimes.h"
#include "stopwatch/StopwatchEngine.h"

#include <QTest>

class TstStopwatchEngine : public QObject {
    Q_OBJECT

    static QString shown(const StopwatchEngine& engine) {
        return stopwatchTimeText(engine.reading());
    }

    // Timer events every 100 ms from `from` for `span` ms; returns the tick of the last one.
    static quint32 runFor(StopwatchEngine& engine, quint32 from, quint32 span) {
        quint32 tick = from;
        for (quint32 t = 100; t <= span; t += 100) {
            tick = from + t;
            engine.onTimer(tick);
        }
        return tick;
    }

private slots:
    void reading_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<quint32>("startTick");
        QTest::addColumn<quint32>("measured");
        QTest::addColumn<QString>("expected");

        QTest::newRow("first event") << "" << 1000u << 100u << "00:00:00,1";
        QTest::newRow("tenths truncated") << "" << 1000u << 1299u << "00:00:01,2";
        QTest::newRow("all fields") << "" << 1000u << 4029400u << "01:07:09,4";
        QTest::newRow("base, tenths carry") << "01:02:03,4" << 1000u << 700u << "01:02:04,1";
        QTest::newRow("base 59 s + 59 s") << "00:00:59,0" << 1000u << 59000u << "00:01:58,0";
        QTest::newRow("carry into hours") << "00:59:59,9" << 1000u << 100u << "01:00:00,0";
        QTest::newRow("100 hours") << "" << 1000u << 360000000u << "100:00:00,0";
        QTest::newRow("loaded 100 hours") << "100:00:00,0" << 1000u << 0u << "100:00:00,0";
        QTest::newRow("tick wraps") << "" << 0xFFFFF000u << 5000u << "00:00:05,0";
        QTest::newRow("longest span") << "" << 0u << 0xFFFFFFFFu << "1193:02:47,2";
    }

    void reading() {
        QFETCH(QString, base);
        QFETCH(quint32, startTick);
        QFETCH(quint32, measured);
        QFETCH(QString, expected);

        StopwatchEngine engine;
        if (!base.isEmpty())
            engine.load(*parseStopwatchTime(base).time);
        engine.start(startTick);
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
        const quint32 last = runFor(engine, 1000, 3400);
        QCOMPARE(shown(engine), QStringLiteral("00:00:03,4"));
        // Stop 50 ms after the last event, stand ten seconds, start again.
        const quint32 resume = last + 50 + 10000;
        engine.start(resume);
        QCOMPARE(shown(engine), QStringLiteral("00:00:03,4"));
        engine.onTimer(resume + 100);
        QCOMPARE(shown(engine), QStringLiteral("00:00:03,5"));
        engine.onTimer(resume + 200);
        QCOMPARE(shown(engine), QStringLiteral("00:00:03,6"));
    }

    void spansAddUp() {
        StopwatchEngine engine;
        quint32 tick = 0xFFFF0000u; // the counter wraps on the way
        for (quint32 span : {1200u, 800u, 2500u}) {
            engine.start(tick);
            tick = runFor(engine, tick, span) + 70 + 5000; // stop later, then stand
        }
        QCOMPARE(shown(engine), QStringLiteral("00:00:04,5"));
    }

    void startStopBeforeFirstEventStartsFresh() {
        StopwatchEngine engine;
        engine.start(1000);
        engine.start(9000); // stopped before any event: nothing measured, fresh again
        engine.onTimer(9100);
        QCOMPARE(shown(engine), QStringLiteral("00:00:00,1"));
    }

    void resetClearsBase() {
        StopwatchEngine engine;
        engine.load({1, 2, 3, 4});
        engine.start(1000);
        runFor(engine, 1000, 2000);
        engine.reset();
        QCOMPARE(engine.reading(), StopwatchTime{});
        QCOMPARE(stopwatchHoursText(0) + stopwatchMinutesText(0) + stopwatchSecondsText(0, 0),
                 QStringLiteral("00:00:00,0"));
        engine.start(50000);
        engine.onTimer(50700);
        QCOMPARE(shown(engine), QStringLiteral("00:00:00,7"));
    }
};

QTEST_GUILESS_MAIN(TstStopwatchEngine)
#include "tst_stopwatchengine.moc"
