// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Each run's time awake and asleep and how it ended, kept beside the history: the text of the
// facts, their file, and that a data folder goes both ways between this version and the
// previous one, which knew nothing of them, without a loss.

#include "app/DataFiles.h"
#include "app/RunFacts.h"
#include "app/RunHistoryDays.h"
#include "app/RunMeter.h"
#include "platform/InPlaceFile.h"
#include "platform/TextFile.h"
#include "tests/support/FakeTicks.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <array>

namespace {

constexpr quint64 kMinute = 60000;
const QLocale kCzech(QLocale::Czech, QLocale::CzechRepublic);

// The previous version's reading of its checkpoint, kept as it was: the newest slot whose
// ninth line is followed by the CRC-32 of the nine, or the plain eight lines.
quint32 previousCrc32(const QByteArray& bytes) {
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::optional<QStringList> previousVersionCheckpoint(const QStringList& lines) {
    std::optional<QStringList> newest;
    quint64 newestSequence = 0;
    for (qsizetype i = 0; i + 9 < lines.size(); ++i) {
        const QString& checksum = lines.at(i + 9);
        if (checksum.size() != 8)
            continue;
        const QStringList record = lines.mid(i, 9);
        bool number = false;
        const quint64 sequence = record.at(8).toULongLong(&number);
        const QString crc = QStringLiteral("%1").arg(previousCrc32(TextFile::encode(record)), 8, 16,
                                                     QLatin1Char('0'));
        if (!number || crc != checksum)
            continue;
        if (!newest || sequence > newestSequence) {
            newest = record.mid(0, 8);
            newestSequence = sequence;
        }
    }
    return newest;
}

// A program beside its Data/ folder, which is its data folder too.
struct Folder {
    QTemporaryDir dir;
    QString executable() const { return dir.path() + QStringLiteral("/tempik"); }
    QString data() const { return dir.path() + QStringLiteral("/Data/"); }
    QByteArray bytes(const QString& name) const {
        QFile file(data() + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

class TestRunFacts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("XDG_DATA_HOME", "/nonexistent"); }
    void factsText_data();
    void factsText();
    void factsFileKeepsWhatItCannotRead();
    void historyShowsTheSplitAndTheEnd();
    void previousVersionsFolderReadsAsAsleepUnknown();
    void previousVersionReadsThisVersionsCheckpoint();
    void previousVersionsExitSaveKeepsTheFacts();
    void theChoiceOfWhatCountsIsKeptInTempikDat();
};

void TestRunFacts::factsText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("again"); // written back; the same text where empty
    QTest::newRow("a night asleep")
        << "21600;36000;closed;2005-09-18=7200,2005-09-19=28800" << true << "";
    QTest::newRow("no sleep, still running") << "60;0;running;" << true << "";
    QTest::newRow("an end of a later version reads unknown")
        << "60;0;hibernated;" << true << "60;0;;";
    QTest::newRow("asleep without its days") << "60;120;system;" << true << "";
    QTest::newRow("days that do not add up") << "60;120;closed;2005-09-18=60" << false << "";
    QTest::newRow("days out of order")
        << "60;120;closed;2005-09-19=60,2005-09-18=60" << false << "";
    QTest::newRow("a negative count") << "-60;0;closed;" << false << "";
    QTest::newRow("a field missing") << "60;0;closed" << false << "";
    QTest::newRow("no day") << "60;60;closed;=60" << false << "";
}

void TestRunFacts::factsText() {
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(QString, again);
    const std::optional<RunFacts> facts = RunFactsText::fromText(text);
    QCOMPARE(facts.has_value(), read);
    if (facts)
        QCOMPARE(RunFactsText::toText(*facts), again.isEmpty() ? text : again);
}

void TestRunFacts::factsFileKeepsWhatItCannotRead() {
    const QString older = QStringLiteral("17.09.2005---08:00:00 ||| 17.09.2005---16:00:00 ||| "
                                         "001 : 00 : 00 : 00 ||| 000 : 08 : 00 : 00");
    const QString newer = QStringLiteral("18.09.2005---08:00:00 ||| 18.09.2005---10:00:00 ||| "
                                         "001 : 02 : 00 : 00 ||| 000 : 02 : 00 : 00");
    RunFactsFile file({QStringLiteral("28800;0;closed; ||| ") + older, QStringLiteral("smetí"),
                       QStringLiteral("1;0;closed; ||| ") + older}); // the same run twice
    QCOMPARE(file.skippedLines(), 2);
    QVERIFY(!file.find(newer));
    file.set(newer, {3600, 3600, RunEnd::SystemEnd, {{QDate(2005, 9, 18), 3600}}});
    file.set(older, {28800, 0, RunEnd::Recovered, {}});
    QCOMPARE(file.lines(), (QStringList{"3600;3600;system;2005-09-18=3600 ||| " + newer,
                                        "28800;0;recovered; ||| " + older, QStringLiteral("smetí"),
                                        "1;0;closed; ||| " + older}));

    HistoryRun run;
    file.fill(newer, run);
    QCOMPARE(run.asleepSeconds, std::optional<qint64>(3600));
    QCOMPARE(run.awakeSeconds, std::optional<qint64>(3600));
    QCOMPARE(run.ended, RunEnd::SystemEnd);
    HistoryRun unknown;
    file.fill(newer + QLatin1Char(' '), unknown); // a line edited by hand
    QVERIFY(!unknown.asleepSeconds);
    QCOMPARE(unknown.ended, RunEnd::Unknown);
}

void TestRunFacts::historyShowsTheSplitAndTheEnd() {
    const QString line = QStringLiteral("18.09.2005---08:00:00 ||| 18.09.2005---12:00:00 ||| "
                                        "001 : 04 : 00 : 00 ||| 000 : 04 : 00 : 00");
    const RunFacts facts{7200, 7200, RunEnd::Recovered, {}};
    QCOMPARE(historyDisplayText(line, &facts),
             line + " ||| spánek 000 : 02 : 00 : 00 ||| obnoven po pádu nebo výpadku napájení");
    QCOMPARE(historyDisplayText(line, nullptr), line + " ||| spánek neznámý");
}

// A folder as the previous version left it after a kill: its runs read as asleep unknown,
// its checkpoint's run is recovered (how it ended is known, its sleep is not), and this run's
// exit save adds its facts while every older line stays letter for letter.
void TestRunFacts::previousVersionsFolderReadsAsAsleepUnknown() {
    Folder folder;
    const QString fixture =
        QStringLiteral(TEMPIK_SOURCE_DIR "/tests/app/fixtures/previous-version/");
    QVERIFY(QDir().mkpath(folder.data() + QStringLiteral("Skiny")));
    for (const QString& name : QDir(fixture).entryList(QDir::Files))
        QVERIFY(QFile::copy(fixture + name, folder.data() + name));
    const QByteArray oldHistory = folder.bytes(QStringLiteral("Historie.txt"));

    FakeTicks ticks;
    RunMeter meter;
    const QDateTime started(QDate(2005, 9, 21), QTime(21, 0));
    meter.start(ticks.reading(), started);
    DataFiles files(folder.executable());
    const DataFiles::StartResult result = files.start(meter, kCzech);
    QVERIFY2(result.succeeded(), qPrintable(result.error));
    const QString recovered = QStringLiteral("21.09.2005---08:00:10 ||| 21.09.2005---12:30:00 ||| "
                                             "002 : 09 : 34 : 28 ||| 000 : 04 : 29 : 50");
    const QStringList startHistory = files.readHistory();
    QCOMPARE(startHistory.size(), 4);
    QCOMPARE(startHistory.at(0), recovered);
    QCOMPARE(result.runFacts.lines(), QStringList()); // nothing known of their sleep
    const RunHistoryDays days(startHistory, kCzech, QTimeZone::systemTimeZone(), result.runFacts);
    QCOMPARE(days.daySplit(QDate(2005, 9, 21)), (AwakeAsleep{0, 0, 4 * 3600 + 29 * 60 + 50}));
    QCOMPARE(days.daySplit(QDate(2005, 9, 20)).unsplit, 10 * 3600 + 4 * 60 + 28);

    // This run: an hour, a night asleep, an hour; the session ends.
    ticks.advance(60 * kMinute);
    meter.update(ticks.reading(), started.addSecs(3600));
    ticks.sleep(10 * 60 * kMinute);
    ticks.advance(60 * kMinute);
    const QDateTime end = started.addSecs(12 * 3600);
    QVERIFY(files.saveRun(meter, result.settings, ticks.reading(), end,
                          DataFiles::AfterFailedSave::ProgramEnds, RunEnd::SystemEnd));
    const QStringList history = TextFile::readLines(folder.data() + QStringLiteral("Historie.txt"));
    QCOMPARE(history.size(), 5);
    QCOMPARE(history.at(0), QStringLiteral("21.09.2005---21:00:00 ||| 22.09.2005---09:00:00 ||| "
                                           "002 : 21 : 34 : 28 ||| 000 : 12 : 00 : 00"));
    QVERIFY(folder.bytes(QStringLiteral("Historie.txt")).endsWith(oldHistory));
    const RunFactsFile kept(
        TextFile::readLines(folder.data() + QStringLiteral("HistorieBehu.txt")));
    QCOMPARE(kept.lines(), QStringList{"7200;36000;system;2005-09-21=3600,2005-09-22=32400 ||| " +
                                       history.at(0)});
    QCOMPARE(files.runFacts().lines(), kept.lines());
}

// The checkpoint this version writes, whole and rewritten in place, is the run the previous
// version recovers: it finds the slot by its first checksum and passes over the facts.
void TestRunFacts::previousVersionReadsThisVersionsCheckpoint() {
    QTemporaryDir dir;
    const QString data = dir.path() + QLatin1Char('/');
    FolderRunFiles files(data, InPlaceFile::Sync::Waiting);
    FakeTicks ticks;
    RunMeter meter;
    const QDateTime started(QDate(2005, 9, 18), QTime(21, 0));
    meter.start(ticks.reading(), started);
    QVERIFY(meter.setSavedTotal(QStringLiteral("001 : 00 : 00 : 00")));
    meter.keepCheckpoint(files, kCzech, QStringLiteral("older line"), QStringLiteral("False"));
    const auto readBoth = [&] {
        const QStringList lines = files.read(QStringLiteral("Beh.txt")).value();
        const std::optional<RunCheckpoint> ours = RunCheckpointFile::fromFileLines(lines);
        QVERIFY(ours && ours->facts);
        QCOMPARE(previousVersionCheckpoint(lines), RunCheckpointFile::toLines(*ours));
    };
    for (int step = 0; step < 3; ++step) { // created whole, then rewritten slot by slot
        ticks.advance(60 * kMinute);
        ticks.sleep(5 * 60 * kMinute);
        meter.update(ticks.reading(), started.addMSecs(qint64(ticks.value - 1000)));
        readBoth();
    }
    QVERIFY(meter.facts().asleepByDay.size() == 2);
}

// The previous version's exit save puts its line on top of the history and leaves
// HistorieBehu.txt alone: its run reads as asleep unknown, the runs before keep their facts.
void TestRunFacts::previousVersionsExitSaveKeepsTheFacts() {
    QTemporaryDir dir;
    const QString data = dir.path() + QLatin1Char('/');
    FolderRunFiles files(data);
    const QString ours = QStringLiteral("18.09.2005---08:00:00 ||| 18.09.2005---12:00:00 ||| "
                                        "001 : 04 : 00 : 00 ||| 000 : 04 : 00 : 00");
    files.write(QStringLiteral("Historie.txt"), {ours});
    RunRecord::keepFacts(files, ours, {7200, 7200, RunEnd::Closed, {{QDate(2005, 9, 18), 7200}}});
    const QStringList factLines = files.read(QStringLiteral("HistorieBehu.txt")).value();

    RunCheckpoint previous{"19.09.2005",
                           "08:00:00",
                           "001 : 04 : 00 : 00",
                           "000 : 01 : 00 : 00",
                           "19.09.2005",
                           "09:00:00",
                           "False",
                           ours,
                           std::nullopt};
    files.write(QStringLiteral("Historie.txt"), {ours});
    RunRecord::saveRun(files, Settings{"a.bmp", "a.mid", "001 : 04 : 00 : 00", "False"}, previous);
    const QStringList history = files.read(QStringLiteral("Historie.txt")).value();
    QCOMPARE(history.value(1), ours);
    QCOMPARE(files.read(QStringLiteral("HistorieBehu.txt")).value(), factLines);

    const RunHistoryDays days(history, kCzech, QTimeZone::systemTimeZone(),
                              RunFactsFile(factLines));
    QCOMPARE(days.skippedLines(), 0);
    QCOMPARE(days.daySplit(QDate(2005, 9, 18)), (AwakeAsleep{7200, 7200, 0}));
    QCOMPARE(days.daySplit(QDate(2005, 9, 19)), (AwakeAsleep{0, 0, 3600}));
}

// Off, the choice is a fifth line of Tempik.dat, which the meter takes at start and the exit
// save writes back; the run and the total then leave the sleep out, its facts still tell it.
void TestRunFacts::theChoiceOfWhatCountsIsKeptInTempikDat() {
    Folder folder;
    QVERIFY(QDir().mkpath(folder.data() + QStringLiteral("Skiny")));
    TextFile::writeLines(folder.data() + QStringLiteral("Tempik.dat"),
                         {"Skiny/Hodiny.bmp", "Alarm.mid", "001 : 00 : 00 : 00", "False", "False"});
    FakeTicks ticks;
    RunMeter meter;
    const QDateTime started(QDate(2005, 9, 18), QTime(9, 0));
    meter.start(ticks.reading(), started);
    DataFiles files(folder.executable());
    const DataFiles::StartResult result = files.start(meter, kCzech);
    QVERIFY(result.succeeded());
    QVERIFY(!meter.countsAsleep());
    ticks.advance(60 * kMinute);
    ticks.sleep(120 * kMinute);
    ticks.advance(60 * kMinute);
    QVERIFY(files.saveRun(meter, result.settings, ticks.reading(), started.addSecs(4 * 3600),
                          DataFiles::AfterFailedSave::ProgramEnds));
    QCOMPARE(
        TextFile::readLines(folder.data() + QStringLiteral("Tempik.dat")),
        (QStringList{"Skiny/Hodiny.bmp", "Alarm.mid", "001 : 02 : 00 : 00", "False", "False"}));
    QCOMPARE(files.runFacts().lines().value(0).section(QStringLiteral(" ||| "), 0, 0),
             QStringLiteral("7200;7200;closed;2005-09-18=7200"));

    // Back on: the file is as every version wrote it.
    meter.setCountsAsleep(true);
    Settings on = result.settings;
    QCOMPARE(SettingsFile::toLines(on).size(), 5);
    on.countsAsleep = true;
    QCOMPARE(SettingsFile::toLines(on).size(), 4);
}

QTEST_GUILESS_MAIN(TestRunFacts)
#include "tst_runfacts.moc"
