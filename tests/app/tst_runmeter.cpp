// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The run-time meter: the run from the tick count, the total on top of the saved one, their
// texts and the run's history line.

#include "app/RunMeter.h"
#include "app/RunRecord.h"
#include "platform/TextFile.h"
#include "tests/support/FakeTicks.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
constexpr qint64 kHour = 3600000, kMinute = 60000, kSecond = 1000;
constexpr qint64 kNoTick = -1;
const QDateTime kStarted(QDate(2005, 9, 18), QTime(9, 5, 3));
} // namespace

class TestRunMeter : public QObject {
    Q_OBJECT
private slots:
    void counts_data();
    void counts();
    void historyLineOfTheRun();
    void keepsTheRunInItsCheckpoint();
    void tellsAwakeFromAsleep_data();
    void tellsAwakeFromAsleep();
    void aRunCutShortKeepsItsSleep_data();
    void aRunCutShortKeepsItsSleep();
};

namespace {

// Plays a run on the fake clock pair: "a90" 90 minutes awake, "s120" 120 minutes asleep,
// "ms400" 400 ms asleep; the wall clock follows the boot-time count. The meter is updated
// after every step, as the clock tick (or the wake-up) does.
void play(RunMeter& meter, FakeTicks& ticks, const QDateTime& started, const QString& script) {
    for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool ms = step.startsWith(QLatin1String("ms"));
        const quint64 amount = step.mid(ms ? 2 : 1).toULongLong() * (ms ? 1 : kMinute);
        if (step.startsWith(QLatin1Char('a')))
            ticks.advance(amount);
        else
            ticks.sleep(amount);
        meter.update(ticks.reading(), started.addMSecs(qint64(ticks.value - 1000)));
    }
}

QString daysText(const RunFacts& facts) {
    QStringList out;
    for (const auto& [day, seconds] : facts.asleepByDay)
        out.append(day.toString(QStringLiteral("d.M.")) + QLatin1Char('=') +
                   QString::number(seconds / 60));
    return out.join(QLatin1Char(' '));
}

} // namespace

void TestRunMeter::counts_data() {
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<quint64>("start");
    QTest::addColumn<qint64>("elapsed"); // kNoTick: no clock tick yet
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("run");
    // Until the first tick the total is the text as read, and an exit saves it so.
    QTest::newRow("before the first tick")
        << "0012 : 03 : 20 : 45" << true << quint64(5000) << kNoTick << "0012 : 03 : 20 : 45"
        << "";
    QTest::newRow("right after start")
        << "012 : 03 : 20 : 45" << true << quint64(5000) << qint64(999) << "012 : 03 : 20 : 45"
        << "000 : 00 : 00 : 00";
    QTest::newRow("every field carries")
        << "001 : 23 : 59 : 58" << true << quint64(5000) << (1 * kHour + 2 * kMinute + 3 * kSecond)
        << "002 : 01 : 02 : 01"
        << "000 : 01 : 02 : 03";
    QTest::newRow("25 hours across midnight")
        << "000 : 00 : 00 : 00" << true << quint64(0) << 25 * kHour << "001 : 01 : 00 : 00"
        << "001 : 01 : 00 : 00";
    QTest::newRow("1000 days keep counting")
        << "999 : 23 : 59 : 59" << true << quint64(0) << kSecond << "1000 : 00 : 00 : 00"
        << "000 : 00 : 00 : 01";
    QTest::newRow("milliseconds dropped")
        << "000 : 00 : 00 : 00" << true << quint64(7) << qint64(59999) << "000 : 00 : 00 : 59"
        << "000 : 00 : 00 : 59";
    QTest::newRow("across 2^32 ms of uptime")
        << "000 : 00 : 00 : 10" << true << quint64(0xFFFFFFFFu - 4999u) << 10 * kSecond
        << "000 : 00 : 00 : 20"
        << "000 : 00 : 00 : 10";
    QTest::newRow("tick past 32 bits") << "000 : 00 : 00 : 00" << true << quint64(5) * 1000000000u
                                       << 61 * kSecond << "000 : 00 : 01 : 01"
                                       << "000 : 00 : 01 : 01";
    QTest::newRow("a run of 60 days") << "010 : 00 : 00 : 00" << true << quint64(0xFFFF0000u)
                                      << 60 * 24 * kHour + 30 * kSecond << "070 : 00 : 00 : 30"
                                      << "060 : 00 : 00 : 30";
    QTest::newRow("unreadable total counts from zero")
        << "12 dni" << false << quint64(1000) << 61 * kSecond << "000 : 00 : 01 : 01"
        << "000 : 00 : 01 : 01";
    QTest::newRow("unreadable total, before the first tick")
        << "" << false << quint64(1000) << kNoTick << "000 : 00 : 00 : 00"
        << "";
}

void TestRunMeter::counts() {
    QFETCH(QString, saved);
    QFETCH(bool, readable);
    QFETCH(quint64, start);
    QFETCH(qint64, elapsed);
    QFETCH(QString, total);
    QFETCH(QString, run);
    RunMeter meter;
    meter.start(start, kStarted);
    QCOMPARE(meter.setSavedTotal(saved), readable);
    if (elapsed != kNoTick)
        meter.update(start + quint64(elapsed));
    QCOMPARE(meter.totalText(), total);
    QCOMPARE(meter.runText(), run);
    QCOMPARE(meter.hasCounted(), elapsed != kNoTick);
    QCOMPARE(meter.startedAt(), kStarted);
}

void TestRunMeter::historyLineOfTheRun() {
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    RunMeter meter;
    meter.start(1000, kStarted);
    QVERIFY(meter.setSavedTotal(QStringLiteral("012 : 03 : 20 : 45")));
    // An exit before the first tick: the run's text is still empty.
    QCOMPARE(meter.historyLine(kStarted, czech),
             QStringLiteral("18.09.2005---09:05:03 ||| 18.09.2005---09:05:03 ||| "
                            "012 : 03 : 20 : 45 ||| "));
    meter.update(1000 + 8 * kHour + 40 * kMinute + 7 * kSecond);
    QCOMPARE(meter.historyLine(QDateTime(QDate(2005, 9, 19), QTime(1, 2, 3)), czech),
             QStringLiteral("18.09.2005---09:05:03 ||| 19.09.2005---01:02:03 ||| "
                            "012 : 12 : 00 : 52 ||| 000 : 08 : 40 : 07"));
}

// The checkpoint is written from the updates, which know when the next one is due, and the
// exit save's record of the run is the run's history line.
void TestRunMeter::keepsTheRunInItsCheckpoint() {
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    QTemporaryDir dir;
    FolderRunFiles files(dir.path() + QLatin1Char('/'));
    const QString top = QStringLiteral("older line");
    RunMeter meter;
    meter.start(1000, kStarted);
    meter.update(2000, kStarted.addSecs(1)); // not kept yet: nothing written
    QVERIFY(!files.read(QStringLiteral("Beh.txt")));
    QVERIFY(!meter.msToCheckpoint(2000)); // nothing to wake for
    QVERIFY(meter.setSavedTotal(QStringLiteral("012 : 03 : 20 : 45")));
    meter.keepCheckpoint(files, czech, top, QStringLiteral("True"));
    meter.setFirstRunFlag(QStringLiteral("False"));
    QCOMPARE(meter.msToCheckpoint(2500), std::optional<quint64>(0)); // due at once
    meter.update(3000, kStarted.addSecs(2));
    QCOMPARE(meter.msToCheckpoint(23000), std::optional<quint64>(30000));
    const auto checkpoint = [&files] {
        const std::optional<RunCheckpoint> read =
            RunCheckpointFile::fromFileLines(files.read(QStringLiteral("Beh.txt")).value());
        return read ? RunCheckpointFile::toLines(*read) : QStringList();
    };
    QCOMPARE(checkpoint(),
             (QStringList{"18.09.2005", "09:05:03", "012 : 03 : 20 : 45", "000 : 00 : 00 : 02",
                          "18.09.2005", "09:05:05", "False", top}));
    meter.update(1000 + 8 * kHour + 40 * kMinute + 7 * kSecond, kStarted.addSecs(31207));
    const QDateTime end(QDate(2005, 9, 19), QTime(1, 2, 3));
    const RunCheckpoint record = meter.record(end);
    QCOMPARE(RunCheckpointFile::historyLine(record), meter.historyLine(end, czech));
    QCOMPARE(checkpoint().value(3), QStringLiteral("000 : 08 : 40 : 07"));
    // The computer is about to sleep: written at once, though not due for a while.
    meter.keepNow(1000 + 8 * kHour + 40 * kMinute + 17 * kSecond, kStarted.addSecs(31217));
    QCOMPARE(checkpoint().value(3), QStringLiteral("000 : 08 : 40 : 17"));
    QCOMPARE(meter.msToCheckpoint(1000 + 8 * kHour + 40 * kMinute + 17 * kSecond),
             std::optional<quint64>(RunCheckpointWriter::kIntervalMs));
}

// The fake clock pair: boot time jumps while the awake count stands still, as in a suspend.
void TestRunMeter::tellsAwakeFromAsleep_data() {
    QTest::addColumn<QTime>("startTime"); // on 18.9.2005
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("countsAsleep");
    QTest::addColumn<QString>("run");
    QTest::addColumn<int>("awakeMinutes");
    QTest::addColumn<int>("asleepMinutes");
    QTest::addColumn<QString>("asleepByDay"); // minutes
    const QTime nine(9, 0);
    QTest::newRow("no sleep") << nine << "a90" << true << "000 : 01 : 30 : 00" << 90 << 0 << "";
    QTest::newRow("one sleep, counted")
        << nine << "a60 s120 a60" << true << "000 : 04 : 00 : 00" << 120 << 120 << "18.9.=120";
    QTest::newRow("one sleep, not counted")
        << nine << "a60 s120 a60" << false << "000 : 02 : 00 : 00" << 120 << 120 << "18.9.=120";
    QTest::newRow("several sleeps") << nine << "a60 s30 a60 s90 a10" << true << "000 : 04 : 10 : 00"
                                    << 130 << 120 << "18.9.=120";
    QTest::newRow("a sleep across midnight: each day its part")
        << QTime(21, 0) << "a60 s600 a60" << false << "000 : 02 : 00 : 00" << 120 << 600
        << "18.9.=120 19.9.=480";
    QTest::newRow("asleep for two nights")
        << QTime(21, 0) << "a60 s2000 a5" << true << "001 : 10 : 25 : 00" << 65 << 2000
        << "18.9.=120 19.9.=1440 20.9.=440";
    QTest::newRow("the clocks' rounding is no sleep")
        << nine << "a1 ms400 a1 ms400 a1" << false << "000 : 00 : 03 : 00" << 3 << 0 << "";
}

void TestRunMeter::tellsAwakeFromAsleep() {
    QFETCH(QTime, startTime);
    QFETCH(QString, script);
    QFETCH(bool, countsAsleep);
    QFETCH(QString, run);
    QFETCH(int, awakeMinutes);
    QFETCH(int, asleepMinutes);
    QFETCH(QString, asleepByDay);
    const QDateTime started(QDate(2005, 9, 18), startTime);
    FakeTicks ticks;
    ticks.value = 1000;
    RunMeter meter;
    meter.setCountsAsleep(countsAsleep);
    meter.start(ticks.reading(), started);
    QVERIFY(meter.setSavedTotal(QStringLiteral("001 : 00 : 00 : 00")));
    play(meter, ticks, started, script);
    QCOMPARE(meter.runText(), run);
    QCOMPARE(meter.totalText(), durationText(addRunToTotal({1, 0, 0, 0}, *parseDurationText(run))));
    QCOMPARE(meter.awakeMs() / kMinute, quint64(awakeMinutes));
    QCOMPARE(meter.asleepMs() / kMinute, quint64(asleepMinutes));
    const RunFacts facts = meter.facts(RunEnd::Closed);
    QCOMPARE(facts.asleepSeconds, asleepMinutes * 60);
    QCOMPARE(facts.awakeSeconds, awakeMinutes * 60);
    QCOMPARE(daysText(facts), asleepByDay);
    QCOMPARE(qint64(meter.asleepMsOn(started.date()) / 1000),
             facts.asleepByDay.empty() || facts.asleepByDay.front().first != started.date()
                 ? 0
                 : facts.asleepByDay.front().second);
    // The minute of the tip follows what counts as running.
    const quint64 counted = countsAsleep ? ticks.value - 1000 : meter.awakeMs();
    QCOMPARE(meter.msToNextMinute(ticks.value), kMinute - counted % kMinute);
}

// A run that the battery ends while the computer sleeps, or that is killed: the next start
// records it from its checkpoint with the time awake and asleep it had, as recovered.
void TestRunMeter::aRunCutShortKeepsItsSleep_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("sleepsAtTheEnd");
    QTest::addColumn<QString>("run");
    QTest::addColumn<int>("asleepMinutes");
    QTest::newRow("ended asleep") << "a60 s120 a60" << true << "000 : 04 : 00 : 00" << 120;
    QTest::newRow("killed") << "a60 s120 a60" << false << "000 : 04 : 00 : 00" << 120;
}

void TestRunMeter::aRunCutShortKeepsItsSleep() {
    QFETCH(QString, script);
    QFETCH(bool, sleepsAtTheEnd);
    QFETCH(QString, run);
    QFETCH(int, asleepMinutes);
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    QTemporaryDir dir;
    const QString data = dir.path() + QLatin1Char('/');
    FolderRunFiles files(data, InPlaceFile::Sync::Waiting);
    FakeTicks ticks;
    RunMeter meter;
    meter.start(ticks.reading(), kStarted);
    QVERIFY(meter.setSavedTotal(QStringLiteral("000 : 00 : 00 : 00")));
    meter.keepCheckpoint(files, czech, QString(), QStringLiteral("False"));
    play(meter, ticks, kStarted, script);
    const QDateTime last = kStarted.addMSecs(qint64(ticks.value - 1000));
    if (sleepsAtTheEnd)
        meter.keepNow(ticks.reading(), last); // and the computer never wakes
    else
        meter.update(ticks.reading(), last.addSecs(60)); // a checkpoint is due by now

    const RunRecord::Recovery recovery = RunRecord::recoverRun(files, data);
    QCOMPARE(recovery.kind, RunRecord::Recovery::Recovered);
    QCOMPARE(historyLineRun(recovery.historyLine), run);
    const RunFactsFile facts(TextFile::readLines(data + QStringLiteral("HistorieBehu.txt")));
    const RunFacts* kept = facts.find(recovery.historyLine);
    QVERIFY(kept);
    QCOMPARE(kept->asleepSeconds, asleepMinutes * 60);
    QCOMPARE(kept->ended, RunEnd::Recovered);
}

QTEST_GUILESS_MAIN(TestRunMeter)
#include "tst_runmeter.moc"
