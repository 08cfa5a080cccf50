// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The real main window keeps its run safe: the checkpoint written from the clock tick and
// removed by the exit save, a run of 60 days, a start that finds a checkpoint left by a
// killed run, damaged settings and history files.

#include "TrayIkona/TrayIkona.h"
#include "app/RunCheckpoint.h"
#include "tests/support/TestRig.h"
#include "ui/Hlavni/TfrmHlavni.h"

#include <QListView>
#include <QListWidget>
#include <QtTest>

namespace {

constexpr quint64 kSecond = 1000, kDay = 86400 * kSecond;

const QString kOlder = QStringLiteral("17.09.2005---08:00:00 ||| 17.09.2005---16:00:00 ||| 001 : "
                                      "23 : 59 : 58 ||| 000 : 08 : 00 : 00");

// A data folder after a first run, with one older run in the history.
struct Installed : TestRig {
    explicit Installed(const QByteArray& total = "001 : 23 : 59 : 58",
                       const QByteArray& history = kOlder.toUtf8() + "\r\n") {
        writeInstalled(total);
        writeData("Historie.txt", history);
    }
    // Both clocks go on; the window's one-second tick runs once.
    void tick(Program& p, quint64 ms) {
        ticks.advance(ms);
        clock.advance(qint64(ms));
        fire(p.session.get(), "TimerHodiny");
    }
    // The eight lines of the checkpoint the file holds; {"<missing>"} without a file.
    QStringList checkpoint() {
        const QStringList file = readData("Beh.txt");
        if (file == QStringList{"<missing>"})
            return file;
        return RunCheckpointFile::toLines(RunCheckpointFile::fromFileLines(file).value());
    }
};

QStringList history(TfrmHlavni& w) {
    return shownTexts(control<QListView>(&w, "LBoxHistorie"));
}

} // namespace

class TestRunKeeping : public QObject {
    Q_OBJECT
private slots:
    void checkpointFollowsTheRunAndGoesWithTheExitSave();
    void exitSaveReadsTheRunOnceAndEndsTheCheckpoint_data();
    void exitSaveReadsTheRunOnceAndEndsTheCheckpoint();
    void checkpointIsWrittenBeforeTheComputerSleeps();
    void aRunOf60DaysIs60Days();
    void startRecordsTheRunOfAKilledProgram();
    void recoveryKeepsTheFirstRunFlagOfThatRun();
    void damagedSettingsTakeTheTotalFromTheHistory();
    void hugeLinesAreQuotedShort();
};

void TestRunKeeping::checkpointFollowsTheRunAndGoesWithTheExitSave() {
    Installed rig;
    Program p = rig.start();
    QCOMPARE(rig.readData("Beh.txt"), QStringList{"<missing>"});
    rig.tick(p, kSecond);
    const QStringList first = rig.checkpoint();
    QCOMPARE(first, (QStringList{"18.09.2005", "09:05:03", "001 : 23 : 59 : 58",
                                 "000 : 00 : 00 : 01", "18.09.2005", "09:05:04", "False", kOlder}));
    for (int i = 0; i < 49; ++i)
        rig.tick(p, kSecond);
    QCOMPARE(rig.checkpoint(), first); // not written every second
    rig.tick(p, kSecond);
    QCOMPARE(rig.checkpoint().value(3), QStringLiteral("000 : 00 : 00 : 51"));

    p.session->systemCloseRequest();
    QCOMPARE(rig.readData("Beh.txt"), QStringList{"<missing>"});
    QCOMPARE(rig.readData("Historie.txt"),
             (QStringList{"18.09.2005---09:05:03 ||| 18.09.2005---09:05:54 ||| "
                          "002 : 00 : 00 : 49 ||| 000 : 00 : 00 : 51",
                          kOlder}));
    QCOMPARE(rig.readData("Tempik.dat").value(2), QStringLiteral("002 : 00 : 00 : 49"));
}

// The history line's end, its run and the total come from one reading at the exit, and a
// clean end leaves no checkpoint, however many ticks come before the program is gone.
void TestRunKeeping::exitSaveReadsTheRunOnceAndEndsTheCheckpoint_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<quint64>("afterLastTick");
    QTest::addColumn<QString>("line");
    QTest::newRow("before the first tick")
        << 0 << quint64(900)
        << "18.09.2005---09:05:03 ||| 18.09.2005---09:05:03 ||| 001 : 23 : 59 : 58 ||| ";
    QTest::newRow("no tick yet, a second into the run")
        << 0 << quint64(1300)
        << "18.09.2005---09:05:03 ||| 18.09.2005---09:05:04 ||| 001 : 23 : 59 : 59 ||| "
           "000 : 00 : 00 : 01";
    QTest::newRow("in the last tick's second")
        << 3 << quint64(400)
        << "18.09.2005---09:05:03 ||| 18.09.2005---09:05:06 ||| 002 : 00 : 00 : 01 ||| "
           "000 : 00 : 00 : 03";
    QTest::newRow("a second after the last tick")
        << 3 << quint64(1400)
        << "18.09.2005---09:05:03 ||| 18.09.2005---09:05:07 ||| 002 : 00 : 00 : 02 ||| "
           "000 : 00 : 00 : 04";
}

void TestRunKeeping::exitSaveReadsTheRunOnceAndEndsTheCheckpoint() {
    QFETCH(int, ticks);
    QFETCH(quint64, afterLastTick);
    QFETCH(QString, line);
    Installed rig;
    Program p = rig.start();
    for (int i = 0; i < ticks; ++i)
        rig.tick(p, kSecond);
    rig.ticks.advance(afterLastTick);
    rig.clock.advance(qint64(afterLastTick));
    p.session->systemCloseRequest();
    // Timeouts already due before the program is gone still come, the clock's and the
    // checkpoint's, though the save has stopped their timers.
    for (const char* name : {"TimerHodiny", "TimerBeh"}) {
        rig.ticks.advance(60 * kSecond);
        rig.clock.advance(60 * qint64(kSecond));
        QVERIFY(QMetaObject::invokeMethod(control<QTimer>(p.session.get(), name), "timeout"));
    }
    QCOMPARE(rig.readData("Historie.txt"), (QStringList{line, kOlder}));
    QCOMPARE(rig.readData("Tempik.dat").value(2), line.split(" ||| ").value(2));
    QCOMPARE(rig.readData("Beh.txt"), QStringList{"<missing>"});
}

void TestRunKeeping::checkpointIsWrittenBeforeTheComputerSleeps() {
    Installed rig;
    Program p = rig.start();
    for (int i = 0; i < 21; ++i)
        rig.tick(p, kSecond);
    QCOMPARE(rig.checkpoint().value(3), QStringLiteral("000 : 00 : 00 : 01"));
    // Announced between two ticks.
    rig.ticks.advance(2 * kSecond);
    rig.clock.advance(2 * qint64(kSecond));
    p.session->keepRunBeforeSleep();
    QCOMPARE(rig.checkpoint().value(3), QStringLiteral("000 : 00 : 00 : 23"));
    QCOMPARE(rig.checkpoint().value(5), QStringLiteral("09:05:26"));
}

// The tick is 64 bits wide: nothing is lost at 49.7 days, in the run or in the total.
void TestRunKeeping::aRunOf60DaysIs60Days() {
    Installed rig("010 : 00 : 00 : 00");
    rig.ticks.value = 0xFFFF0000ull; // the machine has been up for 49.7 days already
    Program p = rig.start();
    for (int day = 0; day < 60; ++day)
        rig.tick(p, kDay);
    rig.tick(p, 30 * kSecond);
    QCOMPARE(p.session->runMeter().runText(), QStringLiteral("060 : 00 : 00 : 30"));
    QCOMPARE(p.session->runMeter().totalText(), QStringLiteral("070 : 00 : 00 : 30"));
    p.session->systemCloseRequest();
    QCOMPARE(rig.readData("Tempik.dat").value(2), QStringLiteral("070 : 00 : 00 : 30"));
    QVERIFY(rig.readData("Historie.txt").value(0).endsWith(" ||| 060 : 00 : 00 : 30"));
}

void TestRunKeeping::startRecordsTheRunOfAKilledProgram() {
    Installed rig;
    // The killed run: started 18.09. at 8:00:00 from the total on file, last checkpoint at
    // 17:44:10 after 9 h 44 min 10 s.
    RunCheckpoint killed{"18.09.2005",
                         "08:00:00",
                         "001 : 23 : 59 : 58",
                         "000 : 09 : 44 : 10",
                         "18.09.2005",
                         "17:44:10",
                         "False",
                         kOlder,
                         std::nullopt};
    QStringList lines = RunCheckpointFile::toLines(killed);
    rig.writeData("Beh.txt", lines.join("\r\n").toUtf8() + "\r\n");
    rig.clock.value = QDateTime(QDate(2005, 9, 19), QTime(7, 30, 0));
    Program p = rig.start();
    TfrmHlavni& w = *p.frmHlavni;

    const QString recovered = "18.09.2005---08:00:00 ||| 18.09.2005---17:44:10 ||| "
                              "002 : 09 : 44 : 08 ||| 000 : 09 : 44 : 10";
    QCOMPARE(rig.readData("Historie.txt"), (QStringList{recovered, kOlder}));
    QCOMPARE(rig.readData("Tempik.dat").value(2), QStringLiteral("002 : 09 : 44 : 08"));
    QCOMPARE(p.session->runMeter().totalText(), QStringLiteral("002 : 09 : 44 : 08"));
    QCOMPARE(history(w).value(0), recovered + " ||| spánek neznámý"); // an old checkpoint
    QVERIFY(rig.dialogs.shown.isEmpty());                             // no box waits for the user
    QCOMPARE(rig.trayMessages.size(), 1);
    QVERIFY2(rig.trayMessages.at(0).contains("Běh od 18.09.2005 08:00:00 do 18.09.2005 17:44:10 "
                                             "(000 : 09 : 44 : 10) byl obnoven"),
             qPrintable(rig.trayMessages.at(0)));
    QCOMPARE(rig.readData("Beh.txt"), QStringList{"<missing>"});

    // The new run keeps its own checkpoint, above the recovered line, and saves once.
    rig.tick(p, kSecond);
    QCOMPARE(rig.checkpoint().value(7), recovered);
    p.session->systemCloseRequest();
    p.session->systemCloseRequest();
    QCOMPARE(rig.readData("Historie.txt").size(), 3);
    QCOMPARE(rig.readData("Historie.txt").value(1), recovered);
}

void TestRunKeeping::recoveryKeepsTheFirstRunFlagOfThatRun() {
    TestRig rig; // a fresh folder: the first run was killed after its notice
    rig.writeData("Stopky.txt", "");
    rig.writeData("Beh.txt", "18.09.2005\r\n08:00:00\r\n000 : 00 : 00 : 00\r\n000 : 00 : 05 : 00"
                             "\r\n18.09.2005\r\n08:05:00\r\nFalse\r\n\r\n");
    Program p = rig.start();
    QCOMPARE(rig.readData("Tempik.dat").value(3), QStringLiteral("False"));
    QCOMPARE(rig.readData("Tempik.dat").value(2), QStringLiteral("000 : 00 : 05 : 00"));
    QVERIFY(!p.frmHlavni->isVisible()); // no second first-run notice
    QCOMPARE(rig.dialogs.shown.size(), 0);
}

void TestRunKeeping::damagedSettingsTakeTheTotalFromTheHistory() {
    // Below the newest run a UTF-8 line, then one cut inside a letter.
    Installed rig("", kOlder.toUtf8() + "\r\nstar\xc3\xbd\r\nz\xc3\r\n");
    // One line left: the total (and the first-run flag) are missing.
    rig.writeData("Tempik.dat", rig.dataFile("Skiny/Hodiny.bmp").toUtf8() + "\r\n");
    Program p = rig.start();
    TfrmHlavni& w = *p.frmHlavni;
    QCOMPARE(p.session->runMeter().totalText(), QStringLiteral("001 : 23 : 59 : 58"));
    QCOMPARE(rig.dialogs.texts().value(1),
             QStringLiteral("V souboru %1 chybí 3. řádek s celkovou dobou běhu. Celková doba "
                            "se proto obnoví z posledního záznamu historie: 001 : 23 : 59 : 58.")
                 .arg(rig.dataFile("Tempik.dat")));
    QCOMPARE(rig.readData("Tempik.dat").value(2), QStringLiteral("001 : 23 : 59 : 58"));
    QCOMPARE(history(w).value(1), QStringLiteral("starý ||| spánek neznámý"));
    QCOMPARE(history(w).value(2), QStringLiteral("z\u0102 ||| spánek neznámý"));
    rig.tick(p, kSecond);
    p.session->systemCloseRequest();
    // Every line goes back with the text it was read as; the UTF-8 line byte for byte.
    QCOMPARE(rig.readData("Historie.txt").mid(1), (QStringList{kOlder, "starý", "z\u0102"}));
    QFile history(rig.dataFile("Historie.txt"));
    QVERIFY(history.open(QIODevice::ReadOnly));
    QVERIFY(history.readAll().contains("\r\nstar\xc3\xbd\r\n"));
}

// A line of a megabyte in each place of Tempik.dat: the start goes on, and no message
// quotes more than about 200 characters of it.
void TestRunKeeping::hugeLinesAreQuotedShort() {
    for (int line = 0; line < 4; ++line) {
        Installed rig;
        QStringList lines{rig.dataFile("Skiny/Hodiny.bmp"), rig.dataFile("Alarm.mid"),
                          "001 : 23 : 59 : 58", "False"};
        lines[line] = "\x01" + QString(1 << 20, QLatin1Char(line == 2 ? '7' : 'x'));
        rig.writeData("Tempik.dat", lines.join("\r\n").toUtf8());
        Program p = rig.start();
        QVERIFY(p.session->startupSucceeded());
        for (const QString& text : rig.dialogs.texts())
            QVERIFY2(text.size() < 600 && text.contains("␁"), qPrintable(text.left(300)));
        QCOMPARE(rig.dialogs.texts().size(), line == 3 ? 0 : 1);
    }
}

QTEST_MAIN(TestRunKeeping)
#include "tst_runkeeping.moc"
