// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The run-time meter: the run from the tick count, the total on top of the saved one, their
// texts and the run's history line.

#include "app/RunMeter.h"
#include "app/RunRecord.h"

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
};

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

QTEST_GUILESS_MAIN(TestRunMeter)
#include "tst_runmeter.moc"
