// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up's file work without a window, on the folder states a program meets: what it
// tells the user and in which order, what it reads, that the run is kept before the first
// box, and that nothing stored is lost; the exit save and the saved times written.

#include "app/DataFiles.h"
#include "app/RunMeter.h"
#include "platform/TempikError.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <unistd.h>

namespace {

// A history line holds start, end, total after the run and the run's own length, the last two as
// days, hours, minutes and seconds. This total is two seconds short of two days, so adding the
// killed run to it has to carry through seconds, minutes, hours and days.
const QString kOlder = QStringLiteral("17.09.2005---08:00:00 ||| 17.09.2005---16:00:00 ||| 001 : "
                                      "23 : 59 : 58 ||| 000 : 08 : 00 : 00");
const QString kSaved = QStringLiteral("2005.09.18  |||||  00:01:23,4  |||||  kolo");
// The run a killed program left in its checkpoint, and its line once recovered.
const QByteArray kKilled = "18.09.2005\r\n08:00:00\r\n001 : 23 : 59 : 58\r\n000 : 09 : 44 : 10\r\n"
                           "18.09.2005\r\n17:44:10\r\nFalse\r\n" +
                           kOlder.toUtf8() + "\r\n";
// The killed run lasted 09:44:10 on top of 1 day 23:59:58, which makes 2 days 09:44:08. The end is
// the last moment the checkpoint noted, 17:44:10.
const QString kRecovered = QStringLiteral("18.09.2005---08:00:00 ||| 18.09.2005---17:44:10 ||| "
                                          "002 : 09 : 44 : 08 ||| 000 : 09 : 44 : 10");

const QString kStopkyNotice =
    QStringLiteral("Soubor Stopky.txt nelze najít, proto bude vytvořen nový.");
const QString kFirstRunNotice = QStringLiteral(
    "Aby se program zaváděl automaticky po startu Windows, stiskněte tlačítko pro přidání do "
    "registru. Díky tomu vám pak bude program měřit celkovou dobu spuštění počítače. "
    "Automatické spouštění aplikace lze kdykoliv zrušit tlačítkem Odebrat z registru.");
const QString kCannotStart = QStringLiteral(" Program proto nelze spustit");

// Milliseconds of a running counter. It does not start at zero, so a run length taken from the
// tick itself instead of the difference would come out 5 seconds too long.
constexpr quint64 kStartTick = 5000;
const QDateTime kStart(QDate(2005, 9, 19), QTime(7, 30, 0));

// A program's folder: a stand-in executable beside Data/ with the face and the melody that
// ship, and the user's own data folder under XDG_DATA_HOME.
struct Folder {
    // Deletes the whole tree together with the Folder, so each test and each row starts on fresh
    // files.
    QTemporaryDir dir;

    // The environment variable has to be set before a DataFiles is made, so a test creates its
    // Folder first. It holds for the whole process, and the next Folder points it to its own
    // directory. home-data is only named here, not created.
    Folder() {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/home-data")));
        QDir(dir.path()).mkpath(QStringLiteral("Data/Skiny"));
        write("Skiny/Hodiny.bmp", "BM");
        write("Alarm.mid", "MThd");
    }
    QString executable() const { return dir.path() + QStringLiteral("/tempik"); }
    QString shipped() const { return dir.path() + QStringLiteral("/Data/"); }
    QString user() const { return dir.path() + QStringLiteral("/home-data/tempik/"); }
    // A file beside the program.
    void write(const QString& name, const QByteArray& bytes) const {
        // Opening a file creates no folders, so Data/ must exist by now; the constructor makes it
        // first. QVERIFY leaves by a plain return, so this helper has to return void.
        QFile file(shipped() + name);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    void writeSettings(const QByteArray& total, const QByteArray& flag) const {
        // The four lines are face, melody, total run time and first-run flag. Both paths point to
        // files that the constructor wrote, so no notice about a missing file is due.
        write("Tempik.dat",
              (shipped() + "Skiny/Hodiny.bmp\r\n" + shipped() + "Alarm.mid\r\n").toUtf8() + total +
                  "\r\n" + flag + "\r\n");
    }
    // After a first run: the lists with one entry each and the total of the older run.
    void writeUsed() const {
        writeSettings("001 : 23 : 59 : 58", "False");
        write("Historie.txt", kOlder.toUtf8() + "\r\n");
        write("Stopky.txt", kSaved.toUtf8() + "\r\n");
    }
    // Every file under the folder with its bytes (folders as "<folder>").
    QMap<QString, QByteArray> snapshot(const QString& folder) const {
        // Hidden entries count too, so a stray temporary or lock file would make two snapshots
        // differ. An entry that cannot be opened for reading gets the folder mark as well.
        QMap<QString, QByteArray> files;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            QFile file(info.filePath());
            files.insert(info.filePath(), info.isDir() || !file.open(QIODevice::ReadOnly)
                                              ? QByteArray("<folder>")
                                              : file.readAll());
        }
        return files;
    }
    QString fill(QString text) const {
        return text.replace(QLatin1String("{shipped}"), shipped())
            .replace(QLatin1String("{user}"), user());
    }
};

// The mark keeps a missing file apart from an empty one: comparing with an empty list passes only
// when the file exists and holds no lines.
QStringList lines(const QString& path) {
    return TextFile::readLinesIfExists(path).value_or(QStringList{QStringLiteral("<missing>")});
}

using Setup = std::function<void(Folder&)>;

} // namespace

// addColumn() and QFETCH carry values as QVariant, which needs these types declared to it. The
// macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(DataFiles::AfterFailedSave)

class TestDataFiles : public QObject {
    Q_OBJECT
private slots:
    void startOnAFolder_data();
    void startOnAFolder();
    void exitSaveRecordsTheRunOnce();
    void failedExitSaveLeavesTheCheckpoint_data();
    void failedExitSaveLeavesTheCheckpoint();
    void exitSaveAfterAFailedStartWritesNothing();
    void savedTimesAreWrittenWholeOrNotAtAll();
};

// Each row's setup changes a fresh Folder that holds just the shipped face and melody. A row with
// an error ends the test before history, saved times and total are compared, so those columns
// count only in rows that start successfully, while notices, the data folder and recoveredInTray
// are checked in both kinds.
void TestDataFiles::startOnAFolder_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("notices"); // {shipped} and {user} stand for the folders
    QTest::addColumn<int>("firstRunAt");      // the first-run notice's place, or -1
    QTest::addColumn<QString>("error");       // how the error that ends the program begins
    QTest::addColumn<bool>("inUserFolder");   // the data live in the user's folder
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QStringList>("savedTimes");
    QTest::addColumn<QString>("total");
    QTest::addColumn<bool>("recoveredInTray");

    const QString zero = QStringLiteral("000 : 00 : 00 : 00");
    const QString older = QStringLiteral("001 : 23 : 59 : 58");
    // The same sentence is expected after a crash: the carried Beh.txt is not named in it,
    // although the run is recovered from it.
    const QString carried =
        QStringLiteral("Složka {shipped} patří nainstalovanému programu a data uživatelů se v ní "
                       "už neukládají. Soubory Stopky.txt, Historie.txt, Tempik.dat proto byly "
                       "zkopírovány do složky {user} a program od nynějška ukládá svá data tam. "
                       "Původní soubory zůstaly beze změny.");

    // Index 1 counts from zero: the first-run notice follows the one about Stopky.txt and comes
    // before those about the face and the melody. Without settings and history the total begins at
    // zero.
    QTest::newRow("empty folder")
        << Setup([](Folder& f) {
               QDir(f.shipped()).removeRecursively();
               QDir().mkpath(f.shipped());
           })
        << QStringList{kStopkyNotice, kFirstRunNotice,
                       "Nelze najít soubor {shipped}Skiny/Hodiny.bmp. Proto nedojde k jeho "
                       "načtení do analogových hodin. Změňte tedy Skin u analogových hodin.",
                       "Nelze najít soubor {shipped}Alarm.mid. Změňte tedy melodii pro alarm (v "
                       "záložce alarm)."}
        << 1 << QString() << false << QStringList() << QStringList() << zero << false;
    QTest::newRow("first run: only the shipped files")
        << Setup([](Folder&) {}) << QStringList{kStopkyNotice, kFirstRunNotice} << 1 << QString()
        << false << QStringList() << QStringList() << zero << false;
    QTest::newRow("a later start")
        << Setup([](Folder& f) { f.writeUsed(); }) << QStringList() << -1 << QString() << false
        << QStringList{kOlder} << QStringList{kSaved} << older << false;
    // The recovery is told in a message of its own, not in a notice. Tempik.dat still holds the
    // older total, so the expected 2 days 09:44:08 can only come from the checkpoint, and the
    // recovered line goes above kOlder.
    QTest::newRow("a crashed run") << Setup([](Folder& f) {
        f.writeUsed();
        f.write("Beh.txt", kKilled);
    }) << QStringList() << -1 << QString()
                                   << false << QStringList{kRecovered, kOlder}
                                   << QStringList{kSaved} << "002 : 09 : 44 : 08" << true;
    // The checkpoint cannot be parsed, so it is reported with its text, where ␊ marks the line
    // break, and then removed. History and total stay at the older run.
    QTest::newRow("a damaged checkpoint")
        << Setup([](Folder& f) {
               f.writeUsed();
               f.write("Beh.txt", "18.09.2005\r\nnonsense\r\n");
           })
        << QStringList{"Soubor {shipped}Beh.txt se záznamem minulého běhu je poškozený: "
                       "„18.09.2005␊nonsense“. Minulý běh proto nelze obnovit; soubor byl "
                       "odstraněn."}
        << -1 << QString() << false << QStringList{kOlder} << QStringList{kSaved} << older << false;
    // A third line that is no run time is replaced by the total in the top history line, here 001
    // : 23 : 59 : 58 from kOlder.
    QTest::newRow("a damaged Tempik.dat")
        << Setup([](Folder& f) {
               f.writeUsed();
               f.writeSettings("12 dni", "False");
           })
        << QStringList{"Soubor {shipped}Tempik.dat má na 3. řádku místo celkové doby běhu text "
                       "„12 dni“. Celková doba se proto obnoví z posledního záznamu historie: "
                       "001 : 23 : 59 : 58."}
        << -1 << QString() << false << QStringList{kOlder} << QStringList{kSaved} << older << false;
    // Four notices fix the order: checkpoint, Stopky.txt, first run, total. That puts the
    // first-run notice at index 2. The settings file has just the face line, and with no history
    // to restore the total from, counting begins at zero.
    QTest::newRow("a first run with a damaged checkpoint, no Stopky.txt and a missing total")
        << Setup([](Folder& f) {
               f.write("Tempik.dat", (f.shipped() + "Skiny/Hodiny.bmp\r\n").toUtf8());
               f.write("Beh.txt", "x");
           })
        << QStringList{"Soubor {shipped}Beh.txt se záznamem minulého běhu je poškozený: „x“. "
                       "Minulý běh proto nelze obnovit; soubor byl odstraněn.",
                       kStopkyNotice, kFirstRunNotice,
                       "V souboru {shipped}Tempik.dat chybí 3. řádek s celkovou dobou běhu. "
                       "Celková doba se proto bude počítat od nuly."}
        << 2 << QString() << false << QStringList() << QStringList() << zero << false;
    QTest::newRow("an installed copy carries the files left beside it") << Setup([](Folder& f) {
        f.writeUsed();
        f.write("Instalace.txt", "");
    }) << QStringList{carried} << -1 << QString() << true << QStringList{kOlder}
                                                                        << QStringList{kSaved}
                                                                        << older << false;
    // The checkpoint is carried along with the lists, so recovery takes place in the user's folder
    // while the files beside the program, Beh.txt among them, stay unchanged.
    QTest::newRow("an installed copy carries a crashed run") << Setup([](Folder& f) {
        f.writeUsed();
        f.write("Instalace.txt", "");
        f.write("Beh.txt", kKilled);
    }) << QStringList{carried} << -1 << QString() << true << QStringList{kRecovered, kOlder}
                                                             << QStringList{kSaved}
                                                             << "002 : 09 : 44 : 08" << true;
    QTest::newRow("a read-only copy")
        << Setup([](Folder& f) {
               f.writeUsed();
               // Read and execute rights stay, so the folder can still be listed and copied from;
               // only writing into it fails.
               QFile::setPermissions(f.shipped(), QFile::ReadOwner | QFile::ExeOwner);
           })
        << QStringList{QStringLiteral("Do složky {shipped} nelze zapisovat. Soubory Stopky.txt, "
                                      "Historie.txt, Tempik.dat proto byly zkopírovány do "
                                      "složky {user} a program od nynějška ukládá svá data "
                                      "tam. Původní soubory zůstaly beze změny.")}
        << -1 << QString() << true << QStringList{kOlder} << QStringList{kSaved} << older << false;
    QTest::newRow("no data folder can be used")
        << Setup([](Folder& f) {
               QDir(f.shipped()).removeRecursively();
               // A plain file sits where the path to the user's folder needs a directory. The
               // object closes it on leaving the lambda, and the file remains as the obstacle.
               QFile blocker(f.dir.path() + QStringLiteral("/home-data"));
               QVERIFY(blocker.open(QIODevice::WriteOnly));
           })
        << QStringList() << -1
        << "Složku s daty programu {user} nelze použít. Část cesty není složka." + kCannotStart
        << true << QStringList() << QStringList() << QString() << false;
    QTest::newRow("Tempik.dat cannot be read") << Setup([](Folder& f) {
        f.writeUsed();
        QFile::remove(f.shipped() + "Tempik.dat");
        // A directory under the file's name cannot be opened as a file, even by root, so the
        // failure does not depend on rights.
        QDir(f.shipped()).mkdir(QStringLiteral("Tempik.dat"));
    }) << QStringList() << -1 << "Soubor „{shipped}Tempik.dat“ nelze otevřít."
                                               << false << QStringList{kOlder} << QStringList()
                                               << QString() << false;
    QTest::newRow("Historie.txt cannot be read") << Setup([](Folder& f) {
        f.writeUsed();
        QFile::remove(f.shipped() + "Historie.txt");
        QDir(f.shipped()).mkdir(QStringLiteral("Historie.txt"));
    }) << QStringList() << -1 << "Soubor „{shipped}Historie.txt“ nelze otevřít."
                                                 << false << QStringList() << QStringList()
                                                 << QString() << false;
}

void TestDataFiles::startOnAFolder() {
    QFETCH(Setup, setup);
    QFETCH(QStringList, notices);
    QFETCH(int, firstRunAt);
    QFETCH(QString, error);
    QFETCH(bool, inUserFolder);
    QFETCH(QStringList, history);
    QFETCH(QStringList, savedTimes);
    QFETCH(QString, total);
    QFETCH(bool, recoveredInTray);
    if (QByteArray(QTest::currentDataTag()) == "a read-only copy" && geteuid() == 0)
        QSKIP("root writes into read-only folders; the installed copy takes the same path");

    Folder f;
    setup(f);
    // Rights must come back before the temporary directory is deleted. The guard is declared after
    // f and so runs before f's destructor, also when a failed check returns early.
    const auto writable = qScopeGuard([&] {
        QFile::setPermissions(f.shipped(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    const QMap<QString, QByteArray> beside = f.snapshot(f.shipped());
    DataFiles files(f.executable());
    const QString data = inUserFolder ? f.user() : f.shipped();
    QCOMPARE(files.dataFolder(), data);
    QCOMPARE(files.shippedFolder(), f.shipped());

    RunMeter meter;
    meter.start(kStartTick, kStart);
    const DataFiles::StartResult result = files.start(meter, QLocale(QLocale::Czech));

    QStringList texts;
    int firstRunFound = -1;
    for (const DataFiles::Notice& notice : result.notices) {
        if (notice.firstRun)
            firstRunFound = int(texts.size());
        texts.append(notice.text);
    }
    // The loop changes this row's local copy, as QFETCH has taken the list out of the table. The
    // folders can be filled in only now because each has a new temporary name.
    for (QString& text : notices)
        text = f.fill(text);
    QCOMPARE(texts, notices);
    QCOMPARE(firstRunFound, firstRunAt);
    QCOMPARE(result.isFirstRun(), firstRunAt >= 0);
    QCOMPARE(!result.recoveredRunMessage.isEmpty(), recoveredInTray);
    if (inUserFolder) // the files beside the program stay as they were
        QCOMPARE(f.snapshot(f.shipped()), beside);

    if (!error.isEmpty()) {
        QVERIFY2(result.error.startsWith(f.fill(error)), qPrintable(result.error));
        QVERIFY2(result.error.endsWith(kCannotStart + '.') || result.error.endsWith(kCannotStart),
                 qPrintable(result.error));
        QVERIFY(!result.succeeded());
        QVERIFY(!meter.keepsCheckpoint()); // nothing read, nothing to keep or to save
        return;
    }
    QVERIFY2(result.succeeded(), qPrintable(result.error));
    QCOMPARE(result.historyTopLine, history.value(0));
    QCOMPARE(files.readHistory(), history);
    QCOMPARE(result.savedTimes, savedTimes);
    QCOMPARE(result.settings.totalRunText, total);
    QCOMPARE(meter.totalText(), total);

    // The files hold what the window shows.
    QCOMPARE(lines(data + "Historie.txt"), history);
    QCOMPARE(lines(data + "Stopky.txt"), savedTimes);
    QCOMPARE(lines(data + "Tempik.dat"),
             (QStringList{result.settings.skinFile, result.settings.melodyFile, total,
                          result.settings.firstRunFlag}));
    // The faces' folder is made where they ship, only in a copy that keeps its own files.
    QVERIFY(QFileInfo(f.shipped() + "Skiny").isDir() || inUserFolder);
    QVERIFY(!QFileInfo::exists(f.user() + "Skiny"));

    // The run is kept by the time start-up returns: the first tick writes its checkpoint,
    // above the history's top line as it was found.
    QVERIFY(meter.keepsCheckpoint());
    // Zero means that a checkpoint is due at once; an empty optional would mean that none is kept.
    QCOMPARE(meter.msToCheckpoint(kStartTick), std::optional<quint64>(0));
    QVERIFY(!QFileInfo::exists(data + "Beh.txt")); // a crashed run's is gone
    meter.update(kStartTick + 1000, kStart.addSecs(1));
    const std::optional<RunCheckpoint> kept =
        RunCheckpointFile::fromFileLines(lines(data + "Beh.txt"));
    QVERIFY(kept);
    // After a crash this is the total with the recovered run already in it, 2 days 09:44:08, so if
    // this run is killed too, the earlier one is not lost.
    QCOMPARE(kept->startTotalText, total);
    QCOMPARE(kept->historyTopLine, history.value(0));
    QCOMPARE(kept->firstRunFlag, QLatin1String(firstRunAt >= 0 ? "True" : "False"));
}

// The run goes on top of the history in its file, and its total and the first-run flag
// into Tempik.dat; the checkpoint goes.
void TestDataFiles::exitSaveRecordsTheRunOnce() {
    Folder f;
    DataFiles files(f.executable());
    RunMeter meter;
    meter.start(kStartTick, kStart);
    const DataFiles::StartResult result = files.start(meter, QLocale(QLocale::Czech));
    QVERIFY(result.isFirstRun());
    // This tick writes a checkpoint, so the later check that Beh.txt is absent shows that the save
    // removed it.
    meter.update(kStartTick + 65000, kStart.addSecs(65));

    Settings settings = result.settings;
    settings.firstRunFlag = QStringLiteral("False"); // the user has read the first-run notice
    settings.skinFile = f.shipped() + QStringLiteral("Skiny/Jiny.bmp"); // chosen meanwhile
    // The file changes after start-up has read it. The save has to read it again and put its line
    // on top; writing from what start() had read would drop this line.
    TextFile::writeLines(f.shipped() + "Historie.txt", {QStringLiteral("an older run")});
    const std::optional<QString> line =
        files.saveRun(meter, settings, kStartTick + 70500, kStart.addMSecs(70500),
                      DataFiles::AfterFailedSave::RunGoesOn);
    // The run took 70.5 seconds and is cut to whole seconds: 00:01:10, with the end at 07:31:10.
    // The total equals the run's length because counting began at zero.
    const QString expected = QStringLiteral("19.09.2005---07:30:00 ||| 19.09.2005---07:31:10 ||| "
                                            "000 : 00 : 01 : 10 ||| 000 : 00 : 01 : 10");
    QCOMPARE(line, std::optional<QString>(expected));
    QCOMPARE(lines(f.shipped() + "Historie.txt"),
             (QStringList{expected, QStringLiteral("an older run")}));
    // Face, melody and flag come from the settings passed in, but the total comes from the meter:
    // settings.totalRunText still holds the zero from start-up.
    QCOMPARE(lines(f.shipped() + "Tempik.dat"),
             (QStringList{settings.skinFile, settings.melodyFile, "000 : 00 : 01 : 10", "False"}));
    QVERIFY(!QFileInfo::exists(f.shipped() + "Beh.txt"));
    QCOMPARE(lines(f.shipped() + "Stopky.txt"), QStringList()); // not the exit save's
}

void TestDataFiles::failedExitSaveLeavesTheCheckpoint_data() {
    QTest::addColumn<DataFiles::AfterFailedSave>("after");
    QTest::newRow("the run goes on") << DataFiles::AfterFailedSave::RunGoesOn;
    QTest::newRow("the session ends") << DataFiles::AfterFailedSave::ProgramEnds;
}

// A history that cannot be written: the final checkpoint stays for the next start to
// record, Tempik.dat keeps its old total, and a run that goes on keeps its checkpoint.
void TestDataFiles::failedExitSaveLeavesTheCheckpoint() {
    QFETCH(DataFiles::AfterFailedSave, after);
    Folder f;
    f.writeUsed();
    DataFiles files(f.executable());
    RunMeter meter;
    meter.start(kStartTick, kStart);
    const DataFiles::StartResult result = files.start(meter, QLocale(QLocale::Czech));
    // Start-up has to succeed first, so that the meter keeps a checkpoint and only the save meets
    // the unwritable history.
    QFile::remove(f.shipped() + "Historie.txt");
    QDir(f.shipped()).mkdir(QStringLiteral("Historie.txt"));
    // Read after start(), which may have rewritten the file, so the comparison covers the save
    // alone.
    const QStringList settingsBefore = lines(f.shipped() + "Tempik.dat");

    QVERIFY_THROWS_EXCEPTION(TempikError, files.saveRun(meter, result.settings, kStartTick + 3000,
                                                        kStart.addSecs(3), after));
    QCOMPARE(lines(f.shipped() + "Tempik.dat"), settingsBefore);
    const std::optional<RunCheckpoint> left =
        RunCheckpointFile::fromFileLines(lines(f.shipped() + "Beh.txt"));
    QVERIFY(left);
    // No tick came between start and save, so the 3 seconds can only have been written by
    // saveRun() itself, which stores the final checkpoint even though it ends in an exception.
    QCOMPARE(left->runText, QStringLiteral("000 : 00 : 00 : 03"));
    QCOMPARE(left->historyTopLine, kOlder);
    // A run that goes on still has a next checkpoint to come; after ProgramEnds the meter has none
    // due, and the final one is the last.
    QCOMPARE(meter.msToCheckpoint(kStartTick + 3000).has_value(),
             after == DataFiles::AfterFailedSave::RunGoesOn);
}

void TestDataFiles::exitSaveAfterAFailedStartWritesNothing() {
    Folder f;
    f.writeUsed();
    QFile::remove(f.shipped() + "Tempik.dat");
    QDir(f.shipped()).mkdir(QStringLiteral("Tempik.dat"));
    const QMap<QString, QByteArray> before = f.snapshot(f.shipped());
    DataFiles files(f.executable());
    RunMeter meter;
    meter.start(kStartTick, kStart);
    QVERIFY(!files.start(meter, QLocale(QLocale::Czech)).succeeded());
    // An empty result, not an exception, says that nothing was saved. Had the save gone ahead, the
    // empty settings passed here would have taken the place of face, melody and flag.
    QVERIFY(!files.saveRun(meter, {}, kStartTick + 3000, kStart.addSecs(3),
                           DataFiles::AfterFailedSave::ProgramEnds));
    // Equal snapshots cover both calls: neither the failed start nor the save changed a file or
    // left a Beh.txt.
    QCOMPARE(f.snapshot(f.shipped()), before);
}

// Stopky.txt is replaced whole; one that cannot be written keeps its old content, and the
// error names it.
void TestDataFiles::savedTimesAreWrittenWholeOrNotAtAll() {
    Folder f;
    f.writeUsed();
    DataFiles files(f.executable());
    files.writeSavedTimes({QStringLiteral("nový"), kSaved});
    QFile written(f.shipped() + "Stopky.txt");
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the raw bytes are compared: UTF-8 without a byte
    // order mark, and CR LF after each line, the last one included.
    QCOMPARE(written.readAll(), "nový\r\n" + kSaved.toUtf8() + "\r\n");

    // The folder is gone (root too cannot write there): nothing is half-written.
    const QString away = f.dir.path() + QStringLiteral("/Away");
    QVERIFY(QDir().rename(f.shipped(), away));
    try {
        files.writeSavedTimes({QStringLiteral("ztracený")});
        // QFAIL returns from the test, so the checks after the catch block run only when the
        // exception came.
        QFAIL("the write did not fail");
    } catch (const TempikError& e) {
        QVERIFY2(e.text().startsWith(
                     QStringLiteral("Soubor „%1Stopky.txt“ nelze vytvořit.").arg(f.shipped())),
                 qPrintable(e.text()));
    }
    QCOMPARE(lines(away + "/Stopky.txt"), (QStringList{QStringLiteral("nový"), kSaved}));
    QVERIFY(!QFileInfo::exists(f.shipped()));
}

QTEST_GUILESS_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
