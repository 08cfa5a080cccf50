// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Everyone's runs from a shared folder: the files' lines read back as written, and the merge
// over small folders as sync tools leave them (conflict copies, temporary files, cut lines,
// hostile files, clocks that are off, a copied data folder).

#include "app/SharedFiles.h"
#include "app/SharedRuns.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The ids differ within their first eight characters, which matters because that part serves as
// the name of a computer without a readable pocitac.txt.
const QString kA = QStringLiteral("aaaaaaaa-0000-4000-8000-000000000001");
const QString kB = QStringLiteral("bbbbbbbb-0000-4000-8000-000000000002");
const QString kSelf = QStringLiteral("99999999-0000-4000-8000-000000000009");
// A fixed offset of +01:00, the same as in runAt(), keeps the expected values independent of the
// time zone of the machine running the tests.
const QDateTime kNow = QDateTime(QDate(2026, 12, 18), QTime(12, 0), Qt::OffsetFromUTC, 3600);

// Run lines of the fixtures: a day's run at `hour` on the 17th, `seconds` long.
QString runAt(int hour, int seconds = 3600) {
    const QDateTime start(QDate(2026, 12, 17), QTime(hour, 0), Qt::OffsetFromUTC, 3600);
    // The fields are start, end, seconds running, seconds awake, seconds asleep, how it ended, and
    // sleep by day. %3 stands twice and both places get `seconds`, so the run never slept.
    // runAt(9, 1800) gives
    // "2026-12-17T09:00:00+01:00;2026-12-17T09:30:00+01:00;1800;1800;0;closed;".
    return QStringLiteral("%1;%2;%3;%3;0;closed;")
        .arg(SharedFiles::timeText(start), SharedFiles::timeText(start.addSecs(seconds)))
        .arg(seconds);
}

// With `running` left out the text still has the line "running=", which stands for no current run.
// total_s is 100 whatever the runs add up to; summary() counts the runs themselves.
QString computerText(const QString& name, const QDateTime& updated, const QString& running = {}) {
    return QStringLiteral("tempik-computer 1\nname=%1\ntotal_s=100\nupdated=%2\nrunning=%3\n")
        .arg(name, SharedFiles::timeText(updated), running);
}

// The text ends with a newline, so a test can append half a line after it and only that half is
// damaged.
QString runsText(const QStringList& lines) {
    return QStringLiteral("tempik-runs 1\n") + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// "<id>/<file>" => content
using Files = QList<QPair<QString, QByteArray>>;

// WriteOnly truncates, so a second call with the same path replaces the file, which
// clockSkewAndStaleness() relies on. A QVERIFY failing here leaves only this helper: the test is
// marked as failed but its caller goes on.
void writeFiles(const QString& folder, const Files& files) {
    for (const auto& [path, bytes] : files) {
        const QString full = folder + QStringLiteral("/Tempik/") + path;
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
}

// "name:runs:seconds" per computer, this computer first.
QString summary(const SharedSnapshot& snapshot) {
    // Computers stay in the order of the snapshot, so comparing the text checks the order too. One
    // that has two finished runs of an hour and one of ten minutes still going reads
    // "Alfa:3:7800:running".
    QStringList parts;
    for (const SharedComputer& computer : snapshot.computers) {
        qint64 seconds = 0;
        int running = 0;
        for (const HistoryRun& run : computer.runs) {
            seconds += run.measuredSeconds;
            // The comparison adds 0 or 1; one running run is enough for the suffix.
            running += run.ended == RunEnd::Running;
        }
        parts << QStringLiteral("%1:%2:%3%4")
                     .arg(computer.name)
                     .arg(computer.runs.size())
                     .arg(seconds)
                     .arg(running ? QStringLiteral(":running") : QString());
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

// The first three tests take single lines and file names. The others that read files write them
// into a temporary folder with writeFiles(), pass it through readFolder() and merge(), and compare
// the short text of summary(). The SeenUpdates object handed to merge() carries memory from one
// call to the next, so a test that wants a first sight starts with an empty one.
class TestSharedRuns : public QObject {
    Q_OBJECT
private slots:
    void runLinesReadBackAsWritten_data();
    void runLinesReadBackAsWritten();
    void badRunLinesAreRefused_data();
    void badRunLinesAreRefused();
    void fileNames_data();
    void fileNames();
    void merge_data();
    void merge();
    void hostileFilesAreSkipped();
    void clockSkewAndStaleness();
    void dayTotalsPerComputer();
};

// Qt Test runs a slot ending in _data first and then the test of the same name once for each row.
void TestSharedRuns::runLinesReadBackAsWritten_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("closed") << runAt(8);
    // The numbers agree with each other: 23:00 to 02:00 is 10800 s, of which 7200 awake and 3600
    // asleep, and the sleep is shared as 1800 + 1800 over the two days. The days are those of the
    // written offset, not of UTC.
    QTest::newRow("sleep by day, negative offset")
        << QStringLiteral("2026-12-17T23:00:00-05:30;2026-12-18T02:00:00-05:30;10800;7200;3600;"
                          "system;2026-12-17=1800,2026-12-18=1800");
    // Empty fields mean unknown and have to come back empty; a 0 in their place would claim that
    // the computer never slept.
    QTest::newRow("unknown sleep and end, UTC")
        << QStringLiteral("2005-09-18T21:00:00+00:00;2005-09-19T03:00:00+00:00;21600;;;;");
    QTest::newRow("running") << QStringLiteral(
        "2026-12-18T08:00:00+01:00;2026-12-18T09:00:00+01:00;3600;3000;600;running;");
}

void TestSharedRuns::runLinesReadBackAsWritten() {
    QFETCH(QString, line);
    const std::optional<HistoryRun> run = SharedFiles::readRunLine(line);
    // The check returns from the test on an empty result, so the dereference below is reached only
    // with a run.
    QVERIFY(run);
    // Comparing the text catches a field that is lost, rounded or moved to another offset, without
    // naming the fields one by one.
    QCOMPARE(SharedFiles::runLine(*run), line);
}

void TestSharedRuns::badRunLinesAreRefused_data() {
    QTest::addColumn<QString>("line");
    const QString good = runAt(8);
    // A time takes 25 characters and its semicolon one, so 40 leaves the whole start and
    // "2026-12-17T09:" of the end.
    QTest::newRow("cut in the middle") << good.left(40);
    // runAt() ends with an empty seventh field; this adds an eighth.
    QTest::newRow("a field more") << good + QStringLiteral(";x");
    // Both times lose their offset. Such a time would be another moment on each computer that
    // reads it.
    QTest::newRow("no offset") << QString(good).replace(QStringLiteral("+01:00"), QString());
    QTest::newRow("negative seconds")
        << QStringLiteral("2026-12-17T08:00:00+01:00;2026-12-17T09:00:00+01:00;-5;;;;");
    // The number fits into 64 bits, so parsing alone lets it through and a limit on the value has
    // to refuse it.
    QTest::newRow("centuries of running")
        << QStringLiteral("2026-12-17T08:00:00+01:00;2026-12-17T09:00:00+01:00;999999999999;;;;");
    QTest::newRow("asleep without awake")
        << QStringLiteral("2026-12-17T08:00:00+01:00;2026-12-17T09:00:00+01:00;3600;;60;;");
    QTest::newRow("unknown end word")
        << QStringLiteral("2026-12-17T08:00:00+01:00;2026-12-17T09:00:00+01:00;3600;;;rm -rf;");
    // The sums are right, 3000 + 600 = 3600 and 300 + 300 = 600, so the order of the days is all
    // that is left to refuse.
    QTest::newRow("days out of order")
        << QStringLiteral("2026-12-17T08:00:00+01:00;2026-12-19T09:00:00+01:00;3600;3000;600;;"
                          "2026-12-18=300,2026-12-17=300");
    // Offsets from UTC in use reach 14 hours at most.
    QTest::newRow("offset past 14 h")
        << QStringLiteral("2026-12-17T08:00:00+15:00;2026-12-17T09:00:00+15:00;3600;;;;");
    QTest::newRow("too long") << good + QStringLiteral(";") + QString(2000, QLatin1Char('x'));
}

void TestSharedRuns::badRunLinesAreRefused() {
    QFETCH(QString, line);
    QVERIFY(!SharedFiles::readRunLine(line));
}

void TestSharedRuns::fileNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("conflict");
    const int none = int(SharedFiles::FileKind::None);
    const int computer = int(SharedFiles::FileKind::Computer);
    const int runs = int(SharedFiles::FileKind::Runs);
    QTest::newRow("computer") << "pocitac.txt" << computer << false;
    QTest::newRow("year") << "behy-2026.txt" << runs << false;
    // Conflict copies keep the start of the name and the .txt at its end, with the tool's mark
    // between them. They hold whole files and are read, unlike the temporary names below, which
    // differ at the front or after .txt.
    QTest::newRow("Syncthing conflict")
        << "behy-2026.sync-conflict-20261218-101010-ABCDEFG.txt" << runs << true;
    QTest::newRow("Nextcloud conflict")
        << "pocitac (conflicted copy 2026-12-18 101010).txt" << computer << true;
    QTest::newRow("other conflict") << "behy-2025_conflict-20261218.txt" << runs << true;
    QTest::newRow("Syncthing temporary") << ".syncthing.behy-2026.txt.tmp" << none << false;
    QTest::newRow("Syncthing temporary, Windows")
        << "~syncthing~behy-2026.txt.tmp" << none << false;
    QTest::newRow("partial download") << "behy-2026.txt.part" << none << false;
    QTest::newRow("lock") << ".~lock.pocitac.txt#" << none << false;
    // The shape QSaveFile gives its temporary file: the final name, a dot and six random
    // characters.
    QTest::newRow("our own temporary") << "pocitac.txt.Ab12Cd" << none << false;
    QTest::newRow("not ours") << "notes.txt" << none << false;
}

void TestSharedRuns::fileNames() {
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(bool, conflict);
    const SharedFiles::NameKind found = SharedFiles::kindOf(name);
    QCOMPARE(int(found.kind), kind);
    QCOMPARE(found.conflictCopy, conflict);
}

void TestSharedRuns::merge_data() {
    QTest::addColumn<Files>("files");
    QTest::addColumn<QStringList>("selfRuns");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("skipped");
    // Both files were updated a minute before kNow, so neither computer is stale.
    const QByteArray a = computerText(QStringLiteral("Alfa"), kNow.addSecs(-60)).toUtf8();
    const QByteArray b = computerText(QStringLiteral("Beta"), kNow.addSecs(-60)).toUtf8();

    // Alfa has 2 × 3600 = 7200 s. The run in selfRuns does not come from the folder; it belongs to
    // "Tento", which stands first.
    QTest::newRow("two computers")
        << Files{{kA + "/pocitac.txt", a},
                 {kA + "/behy-2026.txt", runsText({runAt(8), runAt(10)}).toUtf8()},
                 {kB + "/pocitac.txt", b},
                 {kB + "/behy-2026.txt", runsText({runAt(9, 1800)}).toUtf8()}}
        << QStringList{runAt(7)} << "Tento:1:3600 Alfa:2:7200 Beta:1:1800" << 0;
    // The three files hold the hours 8, 10, then 8, 12, then 12, 14. United that is 8, 10, 12, 14:
    // four runs, 14400 s.
    QTest::newRow("conflict copies are united, the same run counted once")
        << Files{{kA + "/pocitac.txt", a},
                 {kA + "/behy-2026.txt", runsText({runAt(8), runAt(10)}).toUtf8()},
                 {kA + "/behy-2026.sync-conflict-20261218-080000-XYZ.txt",
                  runsText({runAt(8), runAt(12)}).toUtf8()},
                 {kA + "/behy-2026 (conflicted copy 2026-12-18).txt",
                  runsText({runAt(12), runAt(14)}).toUtf8()}}
        << QStringList() << "Tento:0:0 Alfa:4:14400" << 0;
    // The copy was updated 30 s before kNow and the plain file 60 s before, so the copy wins
    // although its name marks it as a conflict.
    QTest::newRow("the newest of conflicting computer files names it")
        << Files{{kA + "/pocitac.txt", a},
                 {kA + "/pocitac.sync-conflict-20261218-080000-XYZ.txt",
                  computerText(QStringLiteral("Alfa nová"), kNow.addSecs(-30)).toUtf8()}}
        << QStringList() << "Tento:0:0 Alfa nová:0:0" << 0;
    QTest::newRow("temporary files of sync tools are not read")
        << Files{{kA + "/pocitac.txt", a},
                 {kA + "/.syncthing.behy-2026.txt.tmp", runsText({runAt(8)}).toUtf8()},
                 {kA + "/~syncthing~behy-2026.txt.tmp", runsText({runAt(8)}).toUtf8()},
                 {kA + "/behy-2026.txt.part", runsText({runAt(8)}).toUtf8()}}
        << QStringList() << "Tento:0:0 Alfa:0:0" << 0;
    // Only the cut line is lost and counted as skipped; the run at 8 before it stays.
    QTest::newRow("a line cut by a sync in progress is skipped")
        << Files{{kA + "/pocitac.txt", a},
                 {kA + "/behy-2026.txt", (runsText({runAt(8)}) + runAt(10).left(30)).toUtf8()}}
        << QStringList() << "Tento:0:0 Alfa:1:3600" << 1;
    // There is no pocitac.txt, so the first eight characters of the id stand in for the name. The
    // repeated line is dropped as a duplicate and not counted as skipped.
    QTest::newRow("a run seen twice in one file counts once")
        << Files{{kA + "/behy-2026.txt", runsText({runAt(8), runAt(8)}).toUtf8()}} << QStringList()
        << QStringLiteral("Tento:0:0 %1:1:3600").arg(kA.left(8)) << 0;
    // The run at 7 is in A and in selfRuns and stays with this computer. The run at 8 is in A and
    // B and stays with A, which leaves B the one at 9. Five lines become three runs.
    QTest::newRow("a copied data folder: the runs both publish count once, with this computer")
        << Files{{kA + "/pocitac.txt", a},
                 {kA + "/behy-2026.txt", runsText({runAt(7), runAt(8)}).toUtf8()},
                 {kB + "/pocitac.txt", b},
                 {kB + "/behy-2026.txt", runsText({runAt(8), runAt(9)}).toUtf8()}}
        << QStringList{runAt(7)} << "Tento:1:3600 Alfa:1:3600 Beta:1:3600" << 0;
    // The current run ends at 8:10 and the finished one at 9:00, so the two cannot be matched as
    // whole lines; the shared start makes them one run. The result is 3600 s, not 4200.
    QTest::newRow("a finished run replaces the same current run")
        << Files{{kA + "/pocitac.txt",
                  computerText(QStringLiteral("Alfa"), kNow.addSecs(-60), runAt(8, 600)).toUtf8()},
                 {kA + "/behy-2026.txt", runsText({runAt(8)}).toUtf8()}}
        << QStringList() << "Tento:0:0 Alfa:1:3600" << 0;
    // 3600 + 600 = 4200 s. The line given as running= says "closed", so being under that key in a
    // fresh file makes the run count as running, not its end word.
    QTest::newRow("a fresh current run counts as running")
        << Files{{kA + "/pocitac.txt",
                  computerText(QStringLiteral("Alfa"), kNow.addSecs(-60), runAt(11, 600)).toUtf8()},
                 {kA + "/behy-2026.txt", runsText({runAt(8)}).toUtf8()}}
        << QStringList() << "Tento:0:0 Alfa:2:4200:running" << 0;
    // The file is an hour old. The 600 s still count; only the running mark goes.
    QTest::newRow("a stale current run counts as ended")
        << Files{{kA + "/pocitac.txt",
                  computerText(QStringLiteral("Alfa"), kNow.addSecs(-3600), runAt(10, 600))
                      .toUtf8()}}
        << QStringList() << "Tento:0:0 Alfa:1:600" << 0;
    // The size 8 is given because the bytes contain a zero, where a plain literal would end. The
    // literal is split after \x7f since the E that follows is a hex digit and would be taken into
    // the escape. In Beta's name the escape character is dropped and the printable rest "[31m"
    // stays.
    QTest::newRow("damaged files: binary, another format, bad keys")
        << Files{{kA + "/pocitac.txt", QByteArray("\x7f"
                                                  "ELF\0\1\2\3",
                                                  8)},
                 {kA + "/behy-2026.txt", QByteArray("tempik-runs 9\n") + runAt(8).toUtf8()},
                 {kB + "/pocitac.txt", "tempik-computer 1\nname=B\x1b[31meta\ntotal_s=x\nupdated=" +
                                           SharedFiles::timeText(kNow).toUtf8() +
                                           "\nlater_key=1\n"}}
        << QStringList() << QStringLiteral("Tento:0:0 B[31meta:0:0")
        << 4; // A read nothing: not shown
}

void TestSharedRuns::merge() {
    QFETCH(Files, files);
    QFETCH(QStringList, selfRuns);
    QFETCH(QString, expected);
    QFETCH(int, skipped);
    QTemporaryDir folder;
    writeFiles(folder.path(), files);
    // This computer's own folder is never read: what it holds is this computer's to say.
    writeFiles(folder.path(), {{kSelf + "/behy-2026.txt", runsText({runAt(1)}).toUtf8()}});

    SharedComputer self;
    self.id = kSelf;
    self.name = QStringLiteral("Tento");
    // The results are dereferenced unchecked, so rows may put only valid run lines into selfRuns.
    for (const QString& line : selfRuns)
        self.runs.push_back(*SharedFiles::readRunLine(line));
    // Empty for each row: every file is seen for the first time, and its own updated= time decides
    // whether it is fresh.
    SharedRuns::SeenUpdates seen;
    const SharedRuns::FolderRead read = SharedRuns::readFolder(folder.path(), kSelf);
    QVERIFY(read.problem.isEmpty());
    const SharedSnapshot snapshot = SharedRuns::merge(self, read, kNow, seen);
    QCOMPARE(summary(snapshot), expected);
    QCOMPARE(snapshot.skippedLines, skipped);
    // This computer comes first even with no runs of its own.
    QVERIFY(snapshot.computers.front().thisComputer);
}

void TestSharedRuns::hostileFilesAreSkipped() {
    QTemporaryDir folder;
    QTemporaryDir outside;
    const QString secret = outside.filePath(QStringLiteral("secret.txt"));
    QFile leak(secret);
    QVERIFY(leak.open(QIODevice::WriteOnly));
    // The file behind the link holds a valid run, so following the link would show up in the
    // summary as a second run of Alfa.
    leak.write(runsText({runAt(3)}).toUtf8());
    leak.close();
    writeFiles(folder.path(),
               {{kA + "/pocitac.txt", computerText(QStringLiteral("Alfa"), kNow).toUtf8()}});
    const QString dirA = folder.path() + QStringLiteral("/Tempik/") + kA;
    // A symbolic link out of the folder, as a file and as a whole computer.
    QVERIFY(QFile::link(secret, dirA + QStringLiteral("/behy-2025.txt")));
    QVERIFY(QFile::link(outside.path(), folder.path() + QStringLiteral("/Tempik/") + kB));
    // A file past the size limit, and one line past the line limit.
    QFile huge(dirA + QStringLiteral("/behy-2024.txt"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    huge.write("tempik-runs 1\n");
    // The file begins with a valid header and is stretched to one byte over the limit, so its size
    // is the reason to skip it.
    huge.resize(SharedFiles::kMaxFileBytes + 1);
    huge.close();
    writeFiles(folder.path(),
               {{kA + "/behy-2026.txt",
                 (runsText({runAt(8)}) + QString(5000, QLatin1Char('9')) + "\n").toUtf8()}});

    // A FIFO nobody writes into, as a file on a hung disk that never delivers: the read
    // goes on past it instead of waiting.
    QCOMPARE(::mkfifo(QFile::encodeName(dirA + QStringLiteral("/behy-2023.txt")).constData(), 0600),
             0);

    // Opening a FIFO for reading normally blocks until somebody opens it for writing. If
    // readFolder() did that, this test would hang here rather than fail.
    SharedRuns::SeenUpdates seen;
    const SharedSnapshot snapshot =
        SharedRuns::merge({}, SharedRuns::readFolder(folder.path(), kSelf), kNow, seen);
    // A default SharedComputer is passed as this computer, hence the empty name in ":0:0". Alfa
    // keeps the run at 8, which stands in the same file as the overlong line.
    QCOMPARE(summary(snapshot), QStringLiteral(":0:0 Alfa:1:3600"));
    QCOMPARE(snapshot.skippedLines, 2); // the huge file and the long line; links are not looked at

    // Tempik/ itself a link out of the folder: nothing is read.
    QTemporaryDir linked;
    // The folder behind this link has a readable Alfa, so an empty result can only come from
    // refusing the link. Links further down are passed over quietly, while this one is reported in
    // `problem`.
    QVERIFY(QFile::link(folder.path() + QStringLiteral("/Tempik"),
                        linked.path() + QStringLiteral("/Tempik")));
    const SharedRuns::FolderRead read = SharedRuns::readFolder(linked.path(), kSelf);
    QVERIFY(read.computers.empty());
    QVERIFY(read.problem.contains(QStringLiteral("Tempik")));
}

// A computer whose clock is off: an hour ahead, its running run would count as fresh for an
// hour after it stopped; fifteen minutes behind, as stale while it runs. Once its file is
// seen to change, this computer's clock decides.
void TestSharedRuns::clockSkewAndStaleness() {
    QTemporaryDir folder;
    // Shared by all the calls below: it remembers when a change of a computer's file was last
    // noticed, in this computer's time.
    SharedRuns::SeenUpdates seen;
    // Plays one round of syncing: it rewrites Alfa's file with the stamp `updated`, then reads and
    // merges the folder as if it were `now`. Passing the same `updated` twice means that the file
    // did not change in between.
    const auto snapshotAt = [&](const QDateTime& now, const QDateTime& updated) {
        writeFiles(folder.path(),
                   {{kA + "/pocitac.txt",
                     computerText(QStringLiteral("Alfa"), updated, runAt(11, 600)).toUtf8()}});
        return summary(
            SharedRuns::merge({}, SharedRuns::readFolder(folder.path(), kSelf), now, seen));
    };
    const QString running = QStringLiteral(":0:0 Alfa:1:600:running");
    const QString ended = QStringLiteral(":0:0 Alfa:1:600");
    // Fifteen minutes behind: stale at first sight, running once its file changes.
    QCOMPARE(snapshotAt(kNow, kNow.addSecs(-900)), ended);
    // The stamp moved from -900 to -850, so the file is alive. From here the age counts from kNow
    // + 50, when the change was seen, and not from the stamp.
    QCOMPARE(snapshotAt(kNow.addSecs(50), kNow.addSecs(-850)), running);
    // 600 - 50 = 550 s since the change, within the ten minutes, although the stamp itself is 1450
    // s old.
    QCOMPARE(snapshotAt(kNow.addSecs(600), kNow.addSecs(-850)), running);
    // 700 - 50 = 650 s without a change is past the 600 s limit.
    QCOMPARE(snapshotAt(kNow.addSecs(700), kNow.addSecs(-850)), ended);
    // An hour ahead and then stopped: stale ten minutes after its last change here.
    seen.clear();
    // At first sight only the stamp is known, and one in the future counts as fresh.
    QCOMPARE(snapshotAt(kNow, kNow.addSecs(3600)), running);
    QCOMPARE(snapshotAt(kNow.addSecs(60), kNow.addSecs(3660)), running);
    const SharedSnapshot last =
        SharedRuns::merge({}, SharedRuns::readFolder(folder.path(), kSelf), kNow.addSecs(61), seen);
    // The change was seen at kNow + 60, so the run turns stale around 60 + 600 = 660. No file
    // changes at that moment, so the snapshot has to say when to merge again.
    QCOMPARE(last.recheckAt, kNow.addSecs(660));
    // 601 s after the last change seen here the run has ended, though its stamp still lies about
    // 50 minutes ahead.
    QCOMPARE(snapshotAt(kNow.addSecs(661), kNow.addSecs(3660)), ended);
}

// The chart's days: a run within a day whole, one across midnight shared out, each computer
// in its own column.
void TestSharedRuns::dayTotalsPerComputer() {
    SharedSnapshot snapshot;
    // A computer's place in this list is its column in the totals.
    snapshot.computers.resize(2);
    snapshot.computers[0].runs.push_back(*SharedFiles::readRunLine(runAt(8)));
    snapshot.computers[1].runs.push_back(*SharedFiles::readRunLine(runAt(9, 1800)));
    // Two hours across midnight: 3600 s go to the 17th and 3600 s to the 18th.
    snapshot.computers[1].runs.push_back(*SharedFiles::readRunLine(
        QStringLiteral("2026-12-17T23:00:00+01:00;2026-12-18T01:00:00+01:00;7200;;;;")));
    // This run ends exactly at midnight, so all of it belongs to the 18th and the 19th gets
    // nothing.
    snapshot.computers[1].runs.push_back(*SharedFiles::readRunLine(
        QStringLiteral("2026-12-18T23:00:00+01:00;2026-12-19T00:00:00+01:00;3600;;;;")));
    // The zone decides where midnight falls. Prague is at +01:00 in December, the same as the
    // offset of the lines.
    const auto totals = SharedRuns::dayTotals(snapshot, QTimeZone("Europe/Prague"));
    // Each day has a value for each computer, so the first one has a 0 on the 18th instead of a
    // shorter list. The maps are compared whole: an extra entry for the 19th, even one full of
    // zeros, would fail.
    const std::map<QDate, std::vector<qint64>> expected{
        {QDate(2026, 12, 17), {3600, 1800 + 3600}},
        {QDate(2026, 12, 18), {0, 3600 + 3600}},
    };
    QCOMPARE(totals, expected);
}

// The test class is declared in this .cpp, so the moc output with its meta-object is included
// below; without it the class would not link.
QTEST_GUILESS_MAIN(TestSharedRuns)
#include "tst_sharedruns.moc"
