// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The run's way into the data folder: the checkpoint file, the exit save and the recovery
// stopped between any two writes, the total recovered from the history, stale temporaries.

#include "app/RunCheckpoint.h"
#include "app/RunMeter.h"
#include "app/RunRecord.h"
#include "app/RunTime.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Stands for the process being killed: everything written before it stays, nothing after.
struct Interrupted {};

// The real files, stopped before the operation numbered `stopAt` (0 = the first).
class StoppingFiles : public FolderRunFiles {
public:
    // In-place rewrites wait for the disk here, so the next one never finds it busy.
    StoppingFiles(const QString& folder, int stopAt)
        : FolderRunFiles(folder, InPlaceFile::Sync::Waiting), stopAt_(stopAt) {}
    // The three overrides count first and act second, so an operation that is stopped leaves the
    // folder as the one before it left it. Calls that reach FolderRunFiles by another method, such
    // as read(), are not counted.
    void write(const QString& name, const QStringList& lines) override {
        step();
        FolderRunFiles::write(name, lines);
    }
    void prepend(const QString& name, const QString& line) override {
        step();
        FolderRunFiles::prepend(name, line);
    }
    void remove(const QString& name) override {
        step();
        FolderRunFiles::remove(name);
    }
    // Counts the operations asked for, with the one that was stopped among them: a stop at 2 lets
    // numbers 0 and 1 through, throws at the third and leaves 3 here.
    int operations = 0;

private:
    // The count is compared before it is raised, which makes stopAt_ zero-based. With -1, or a
    // number past the last operation, nothing matches and the object merely counts.
    void step() {
        if (operations++ == stopAt_)
            throw Interrupted{};
    }
    int stopAt_;
};

// The run already in the history. Its third field is the total after it, one day, and the fourth
// its own eight hours; the runs in these tests start from that same one-day total.
const QString kOlder = QStringLiteral("17.09.2005---08:00:00 ||| 17.09.2005---16:00:00 ||| 001 : "
                                      "00 : 00 : 00 ||| 000 : 08 : 00 : 00");

// The fields are filled by position, and nearly all are strings, so a change of their order in
// RunCheckpoint would still compile and put texts in the wrong places. The start total stays at
// one day, hence a run of 000 : 08 : 40 : 07 gives a total of 001 : 08 : 40 : 07.
RunCheckpoint sampleRun(const QString& runText, const QString& timeText) {
    return {QStringLiteral("18.09.2005"),
            QStringLiteral("09:05:03"),
            QStringLiteral("001 : 00 : 00 : 00"),
            runText,
            QStringLiteral("18.09.2005"),
            timeText,
            QStringLiteral("False"),
            kOlder,
            {}};
}

// A file rewritten in place keeps its inode, while one replaced by a rename gets that of the new
// file. A failed stat gives 0, which would show up as one more value in a set of inodes.
ino_t inodeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

// Qt Test runs these slots in the order declared and calls a slot's _data twin first to fill its
// table. QFETCH finds a column by the name of its variable, so the two must be renamed together.
class TestRunRecord : public QObject {
    Q_OBJECT
private slots:
    void checkpointLinesRoundTrip();
    void checkpointIsWrittenAtLeastOnceAMinute();
    void newestWholeSlotIsRead_data();
    void newestWholeSlotIsRead();
    void damagedCheckpointsAreRefused_data();
    void damagedCheckpointsAreRefused();
    void tellsTheRunsLineFromAnEarlierOne_data();
    void tellsTheRunsLineFromAnEarlierOne();
    void everyRunOnceWhereverTheSavingStops_data();
    void everyRunOnceWhereverTheSavingStops();
    void damagedCheckpointIsReportedAndRemoved_data();
    void damagedCheckpointIsReportedAndRemoved();
    void recoveredMessageNamesTheRun();
    void totalComesBackFromTheHistory_data();
    void totalComesBackFromTheHistory();
    void staleTemporariesAreRemoved();

private:
    QTemporaryDir dir_;
    QString folder() const { return dir_.path() + QLatin1Char('/'); }
    QString file(const QString& name) const { return folder() + name; }
};

// The total is not among the eight lines: totalText() and historyLine() work it out from the start
// total and the run, here one day plus 8:40:07.
void TestRunRecord::checkpointLinesRoundTrip() {
    const RunCheckpoint run = sampleRun(QStringLiteral("000 : 08 : 40 : 07"), "17:45:10");
    const QStringList lines = RunCheckpointFile::toLines(run);
    QCOMPARE(lines.size(), 8);
    QCOMPARE(RunCheckpointFile::fromLines(lines), run);
    QCOMPARE(RunCheckpointFile::totalText(run), QStringLiteral("001 : 08 : 40 : 07"));
    QCOMPARE(RunCheckpointFile::historyLine(run),
             QStringLiteral("18.09.2005---09:05:03 ||| 18.09.2005---17:45:10 ||| "
                            "001 : 08 : 40 : 07 ||| 000 : 08 : 40 : 07"));
    // A first history: the eighth line is empty, and a file cut after line 7 reads the same.
    RunCheckpoint first = run;
    first.historyTopLine.clear();
    // Seven lines are enough because just the eighth may be empty; the six lines of the "too few
    // lines" row further down are refused.
    QCOMPARE(RunCheckpointFile::fromLines(RunCheckpointFile::toLines(first).mid(0, 7)), first);
}

// A minute of ticks at most between two writes, none of its own, and never before arm().
// The run's first write creates the file; the later ones rewrite it in place, until it is
// replaced (by an exit save that failed later, say): then the next write creates it again.
void TestRunRecord::checkpointIsWrittenAtLeastOnceAMinute() {
    QTemporaryDir dir;
    const QString data = dir.path() + QLatin1Char('/');
    const QString path = data + "Beh.txt";
    // With -1 nothing is stopped; the object serves to show that the tick before arm() asked for
    // no operation.
    StoppingFiles files(data, -1);
    RunCheckpointWriter writer(files);
    QDateTime now(QDate(2005, 9, 18), QTime(9, 5, 3));
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    quint64 tick = 0x1'0000'0000ull; // an uptime of 49.7 days and more
    writer.tick(tick, "000 : 00 : 00 : 00", now, czech);
    QCOMPARE(files.operations, 0);
    RunCheckpoint base = sampleRun(QString(), QString());
    // The run and the checkpoint's date and time are left empty here, since each write takes them
    // from its tick; the other fields are written as armed.
    writer.arm(base);
    QList<int> writtenAt;
    QSet<ino_t> inodes;
    // The range goes past 150 s to catch a fourth write and ends before 200 s, when the next would
    // be due.
    for (int second = 0; second <= 180; ++second) {
        const int before = writer.writes();
        writer.tick(tick + quint64(second) * 1000, durationText({0, 0, second / 60, second % 60}),
                    now.addSecs(second), czech);
        if (writer.writes() > before) {
            writtenAt.append(second);
            inodes.insert(inodeOf(path));
        }
    }
    // The first tick after arm() writes at once, and each later write comes 50 s after the one
    // before. That interval stays under the promised minute even if a tick comes some seconds
    // late.
    QCOMPARE(writtenAt, (QList<int>{0, 50, 100, 150}));
    QCOMPARE(writer.wholeWrites(), 1);
    QCOMPARE(inodes.size(), 1);
    // The later writes must not make the file grow: it stays two slots long, and a rewrite touches
    // one of them.
    QCOMPARE(QFileInfo(path).size(), 2 * RunCheckpointFile::kSlotBlock);
    RunCheckpoint expected = base;
    // The write at second 150 is the last one: 2:30 into the run, and 09:05:03 plus 150 s is
    // 09:07:33. Reading it back also shows that the newest slot is the one chosen.
    expected.runText = "000 : 00 : 02 : 30";
    expected.dateText = "18.09.2005";
    expected.timeText = "09:07:33";
    QCOMPARE(RunCheckpointFile::fromFileLines(TextFile::readLines(path)), expected);

    // Replacing the file puts another one under the same name. The writer has to notice, or its
    // next rewrite in place would go to a file that the folder no longer shows.
    TextFile::writeLines(path, RunCheckpointFile::toLines(base));
    // 200 s is 50 s after the write at 150 s, so this tick is due, and its time of day is 09:05:03
    // plus 200 s, 09:08:23.
    writer.tick(tick + 200000, "000 : 00 : 03 : 20", now.addSecs(200), czech);
    QCOMPARE(writer.wholeWrites(), 2);
    expected.runText = "000 : 00 : 03 : 20";
    expected.timeText = "09:08:23";
    QCOMPARE(RunCheckpointFile::fromFileLines(TextFile::readLines(path)), expected);
    QCOMPARE(writer.writes(), 5);

    // A folder that went away: the tick goes on, the next due tick tries again.
    QVERIFY(dir.remove());
    // Due again, 50 s after the last write. The failure must neither throw out of tick() nor count
    // as a write, so writes() stays at 5.
    writer.tick(tick + 250000, "000 : 00 : 04 : 10", now, czech);
    QCOMPARE(writer.writes(), 5);
}

// A write cut short by a power cut spoils the slot it rewrote, never the other one.
void TestRunRecord::newestWholeSlotIsRead_data() {
    // The two samples differ in the run and the time of day alone, so the run text that is read
    // tells which slot it came from.
    const RunCheckpoint older = sampleRun("000 : 08 : 39 : 07", "17:44:10");
    const RunCheckpoint newer = sampleRun("000 : 08 : 40 : 07", "17:45:10");
    // The number grows with each write and tells the newer slot, whichever place it has in the
    // file. The block size pads the slot to a fixed length, so that a rewrite covers exactly its
    // own bytes.
    const auto slot = [](const RunCheckpoint& c, quint64 sequence) {
        return TextFile::encode(
            RunCheckpointFile::slotLines(c, sequence, RunCheckpointFile::kSlotBlock));
    };
    // The rewrite of a slot that reached the disk only up to `bytes`.
    const auto torn = [](const QByteArray& rewritten, const QByteArray& was, int bytes) {
        // Works because both slots have the same length: the first bytes are the new ones, and the
        // rest stays at its old offset.
        return rewritten.left(bytes) + was.mid(bytes);
    };
    // This slot is written whole, with the higher number, 9, but its start date does not exist.
    // Being undamaged is not enough, the fields must be valid too, so the reader falls back to
    // number 3.
    RunCheckpoint impossible = newer;
    impossible.startDateText = "31.02.2005";

    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("run"); // the run time read; empty: no checkpoint
    QTest::newRow("a new file: both slots alike")
        << TextFile::encode(RunCheckpointFile::fileLines(newer)) << newer.runText;
    QTest::newRow("the newer in the second slot")
        << slot(older, 2) + slot(newer, 3) << newer.runText;
    QTest::newRow("the newer in the first slot, an older number in the other")
        << slot(newer, 4) + slot(older, 3) << newer.runText;
    QTest::newRow("torn inside the run time")
        << torn(slot(newer, 4), slot(older, 2), 54) + slot(older, 3) << older.runText;
    QTest::newRow("torn inside the time of day")
        << slot(older, 2) + torn(slot(newer, 5), slot(older, 3), 77) << older.runText;
    // 41 minutes is as valid as 40 and the length is unchanged, so no check of the fields alone
    // would notice; the slot as a whole has to vouch for its bytes.
    QTest::newRow("one byte changed")
        << QByteArray(slot(newer, 6)).replace("40 : 07", "41 : 07") + slot(older, 5)
        << older.runText;
    // The first 512 bytes of the newer slot are lost and the rest of it is intact, which must not
    // be enough to have it read.
    QTest::newRow("a sector of zeros")
        << QByteArray(512, '\0') + slot(newer, 6).mid(512) + slot(older, 5) << older.runText;
    QTest::newRow("a whole slot with an impossible date")
        << slot(impossible, 9) + slot(older, 3) << older.runText;
    QTest::newRow("both slots torn")
        << torn(slot(newer, 4), slot(older, 2), 54) + torn(slot(newer, 5), slot(older, 3), 77)
        << "";
    // The second slot is cut after 100 bytes, but the first is whole and has the higher number, so
    // a file of the wrong length is still read.
    QTest::newRow("cut inside the second slot")
        << slot(newer, 4) + slot(older, 3).left(100) << newer.runText;
    QTest::newRow("the plain eight lines of an earlier version")
        << TextFile::encode(RunCheckpointFile::toLines(newer)) << newer.runText;
    QTest::newRow("nine plain lines")
        << TextFile::encode(RunCheckpointFile::toLines(newer) << "x") << "";
}

// The start time and the older history line are the same in both samples, so they must come back
// whichever slot wins. A row with an empty run expects no checkpoint at all.
void TestRunRecord::newestWholeSlotIsRead() {
    QFETCH(QByteArray, file);
    QFETCH(QString, run);
    const std::optional<RunCheckpoint> read =
        RunCheckpointFile::fromFileLines(TextFile::decodeLines(file));
    QCOMPARE(read.has_value(), !run.isEmpty());
    if (read) {
        QCOMPARE(read->runText, run);
        QCOMPARE(read->startTimeText, QStringLiteral("09:05:03"));
        QCOMPARE(read->historyTopLine, kOlder);
    }
}

void TestRunRecord::damagedCheckpointsAreRefused_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("start date") << 0 << "2005-09-18";
    QTest::newRow("impossible date") << 0 << "31.02.2005";
    QTest::newRow("start time empty") << 1 << "";
    QTest::newRow("start total") << 2 << "12 dni";
    // 61 hours has the right shape but is out of range: hours beyond 23 belong in the days field.
    QTest::newRow("run time") << 3 << "000 : 61 : 00 : 00";
    QTest::newRow("checkpoint date") << 4 << "";
    // The bars separate the fields of a history line, so a time that contains them would add a
    // field to the line made from the checkpoint.
    QTest::newRow("checkpoint time with bars") << 5 << "10:00 ||| x";
    QTest::newRow("too few lines") << -1 << "";
}

// A row spoils a single line and leaves the others as they were; -1 stands for no line and cuts
// the list to six instead.
void TestRunRecord::damagedCheckpointsAreRefused() {
    QFETCH(int, line);
    QFETCH(QString, text);
    QStringList lines = RunCheckpointFile::toLines(sampleRun("000 : 00 : 01 : 00", "9:06:03"));
    if (line < 0)
        lines = lines.mid(0, 6);
    else
        lines[line] = text;
    QVERIFY(!RunCheckpointFile::fromLines(lines));
}

void TestRunRecord::tellsTheRunsLineFromAnEarlierOne_data() {
    const RunCheckpoint run = sampleRun("000 : 00 : 00 : 00", "09:05:03");
    const QString line = RunCheckpointFile::historyLine(run);
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<bool>("onTop");
    QTest::newRow("empty history") << QStringList{} << false;
    QTest::newRow("only the earlier run") << QStringList{kOlder} << false;
    // Newest first: the run's line is on top, and beneath it lies kOlder, the line the checkpoint
    // names as the top one when the run began.
    QTest::newRow("the run on top") << QStringList{line, kOlder} << true;
    // The end differs and the line is still taken as the run's own. The saved line may have a
    // later end than the checkpoint, and adding the run again would put it in the history twice.
    QTest::newRow("the run, ended later than the checkpoint")
        << QStringList{QString(line).replace("18.09.2005---09:05:03 ||| 18.09.2005---09:05:03",
                                             "18.09.2005---09:05:03 ||| 18.09.2005---09:06:00"),
                       kOlder}
        << true;
    // An earlier run of the same second, identical in every field: the line beneath tells.
    QTest::newRow("an identical earlier line") << QStringList{line, kOlder, kOlder} << false;
}

void TestRunRecord::tellsTheRunsLineFromAnEarlierOne() {
    QFETCH(QStringList, history);
    QFETCH(bool, onTop);
    RunCheckpoint run = sampleRun("000 : 00 : 00 : 00", "09:05:03");
    // Here the run began with a line on top that equals its own. Had it been saved, that line
    // would be there twice; beneath the top one lies kOlder, so the top line is the earlier run's
    // and this run is still to be added.
    if (QString(QTest::currentDataTag()) == QLatin1String("an identical earlier line"))
        run.historyTopLine = RunCheckpointFile::historyLine(run);
    QCOMPARE(RunCheckpointFile::isOnTopOf(run, history), onTop);
}

// The exit save is stopped before each of its four operations (4: it completed), and the
// recovery at the next start before each of its three (3: it completed); a third start
// then runs undisturbed. The run is kept by a real meter: its last checkpoint was written
// 40 s before its last tick, and it exits in that tick's second or in the next one.
// Whatever stopped where, the history holds the run once, on top of the older line, with
// an end and a run read together, and Tempik.dat's total is the top line's. Ticks that
// come after the save has begun write no checkpoint.
void TestRunRecord::everyRunOnceWhereverTheSavingStops_data() {
    QTest::addColumn<int>("saveStop");
    QTest::addColumn<int>("recoveryStop");
    QTest::addColumn<bool>("exitInNextSecond");
    // saveStop 0 to 4 stops before the operation of that index, and 5 lets all five through. The
    // order matters: the checkpoint is written first and removed last, so a stop in between leaves
    // something to recover from.
    const char* saveOps[] = {"final checkpoint", "history", "run facts",
                             "settings",         "removal", "nothing"};
    // The recovery has no final checkpoint to write, as it works from the one on the disk; its
    // stops are 0 to 3, and 4 lets it finish.
    const char* recoveryOps[] = {"history", "run facts", "settings", "removal", "nothing"};
    // Every pair of stops is tried for both exits: 2 times 6 times 5 makes 60 rows.
    for (const bool later : {false, true})
        for (int s = 0; s <= 5; ++s)
            for (int r = 0; r <= 4; ++r)
                QTest::addRow("save stopped before %s, recovery before %s, exit %s", saveOps[s],
                              recoveryOps[r],
                              later ? "a second after the last tick" : "in its second")
                    << s << r << later;
}

void TestRunRecord::everyRunOnceWhereverTheSavingStops() {
    QFETCH(int, saveStop);
    QFETCH(int, recoveryStop);
    QFETCH(bool, exitInNextSecond);
    QTemporaryDir dir;
    const QString data = dir.path() + QLatin1Char('/');
    // The saved total equals that of kOlder, and the first-run flag is "True", so that the "False"
    // expected at the end can only come from the run's checkpoint.
    const Settings settings{data + "Skiny/Hodiny.bmp", data + "Alarm.mid", "001 : 00 : 00 : 00",
                            "True"};
    TextFile::writeLines(data + "Tempik.dat", SettingsFile::toLines(settings));
    TextFile::writeLines(data + "Historie.txt", {kOlder});

    // Started 18.09.2005 at 9:05:03; checkpoint at 8:39:27 into the run, last tick at
    // 8:40:07.300, exit at 8:40:07.800 or 8:40:08.600.
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    const QDateTime started(QDate(2005, 9, 18), QTime(9, 5, 3));
    // The meter starts at tick 0, so a tick is also the time since the start in milliseconds and
    // can be added to the start time as it is: 8:40:07.300 gives 31207300.
    const auto at = [](int h, int m, int s, int ms) {
        return quint64(((h * 60 + m) * 60 + s) * 1000 + ms);
    };
    FolderRunFiles ticking(data, InPlaceFile::Sync::Waiting);
    RunMeter meter;
    meter.start(0, started);
    QVERIFY(meter.setSavedTotal(settings.totalRunText));
    // kOlder is handed over as the top line at the start; the recovery needs it to tell whether
    // the run's line has already been added.
    meter.keepCheckpoint(ticking, czech, kOlder, settings.firstRunFlag);
    meter.setFirstRunFlag("False");
    // The first update writes the checkpoint. The second comes 40 s later, short of the 50 s
    // interval, and writes nothing, so the file is behind the meter when the exit comes.
    for (const quint64 tick : {at(8, 39, 27, 300), at(8, 40, 7, 300)})
        meter.update(tick, started.addMSecs(qint64(tick)));
    const quint64 exit = exitInNextSecond ? at(8, 40, 8, 600) : at(8, 40, 7, 800);
    // After finish() the meter must leave the checkpoint alone. Whole seconds count: 8:40:07.800
    // is still 8:40:07, while 8:40:08.600 makes the run one second longer and its end 17:45:11.
    const RunCheckpoint final = meter.finish(exit, started.addMSecs(qint64(exit)));

    StoppingFiles saving(data, saveStop);
    try {
        RunRecord::saveRun(saving, settings, final);
        // Reached only if nothing was stopped, so a save with fewer operations than the table
        // assumes fails here.
        QCOMPARE(saveStop, 5);
    } catch (const Interrupted&) {
    }
    // A minute after the exit a checkpoint would be due. Written now, it would bring Beh.txt back
    // after its removal, and the next start would recover a run that was already saved.
    meter.update(exit + 60000, started.addMSecs(qint64(exit) + 60000)); // a tick before the end
    StoppingFiles recovering(data, recoveryStop);
    try {
        // As long as the removal has not happened the answer is Recovered, even if the history,
        // the facts and the settings were already saved. The steps before it must therefore bear
        // being done again. A recovery that is stopped gives no answer to compare.
        const RunRecord::Recovery r = RunRecord::recoverRun(recovering, data);
        QCOMPARE(r.kind,
                 saveStop == 5 ? RunRecord::Recovery::Nothing : RunRecord::Recovery::Recovered);
    } catch (const Interrupted&) {
    }
    FolderRunFiles files(data);
    // The third start finds either nothing to do or the same checkpoint once more; a half-done
    // save or recovery must not look like damage.
    const RunRecord::Recovery last = RunRecord::recoverRun(files, data);
    QVERIFY(last.kind != RunRecord::Recovery::Damaged);

    const QStringList history = TextFile::readLines(data + "Historie.txt");
    // Two lines show that the run was neither lost nor added again by a recovery that came after
    // the history had been written.
    QCOMPARE(history.size(), 2);
    QCOMPARE(history.at(1), kOlder);
    // Up to the final checkpoint only what followed the last one can be missing; after it,
    // nothing.
    const QString expected = saveStop == 0 ? "18.09.2005---09:05:03 ||| 18.09.2005---17:44:30 ||| "
                                             "001 : 08 : 39 : 27 ||| 000 : 08 : 39 : 27"
                             : exitInNextSecond
                                 ? "18.09.2005---09:05:03 ||| 18.09.2005---17:45:11 ||| "
                                   "001 : 08 : 40 : 08 ||| 000 : 08 : 40 : 08"
                                 : "18.09.2005---09:05:03 ||| 18.09.2005---17:45:10 ||| "
                                   "001 : 08 : 40 : 07 ||| 000 : 08 : 40 : 07";
    // With saveStop 0 the final checkpoint never reached the disk, so the run ends at the periodic
    // one: 09:05:03 plus 8:39:27 is 17:44:30, and the last 40 s are missing from the run and the
    // total alike.
    QCOMPARE(history.at(0), expected);
    const QStringList saved = TextFile::readLines(data + "Tempik.dat");
    // The total is taken from the expected history line, which ties Tempik.dat to the history: one
    // must not be a step ahead of the other.
    QCOMPARE(saved, (QStringList{settings.skinFile, settings.melodyFile,
                                 historyLineTotal(expected).value(), "False"}));
    // The run's facts belong to its line; a final checkpoint says the user closed it.
    const RunFactsFile facts(TextFile::readLines(data + "HistorieBehu.txt"));
    QVERIFY(facts.find(expected));
    // How the run ended travels in the final checkpoint, so a run the user closed stays Closed
    // even when the next start has to finish the save.
    QCOMPARE(facts.find(expected)->ended, saveStop == 0 ? RunEnd::Recovered : RunEnd::Closed);
    // The computer never slept in this run, so the time awake is the whole run in seconds.
    QCOMPARE(facts.find(expected)->awakeSeconds,
             secondsOf(*parseDurationText(historyLineRun(expected))));
    QCOMPARE(facts.lines().size(), 1);
    // Hidden files are listed too, so neither a checkpoint nor a temporary file can be left behind
    // unnoticed.
    QCOMPARE(QDir(data).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"Historie.txt", "HistorieBehu.txt", "Tempik.dat"}));
}

void TestRunRecord::damagedCheckpointIsReportedAndRemoved_data() {
    const auto slot = [](const QString& runText, quint64 sequence) {
        return TextFile::encode(RunCheckpointFile::slotLines(
            sampleRun(runText, "17:45:10"), sequence, RunCheckpointFile::kSlotBlock));
    };
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("quoted"); // a part of what the message quotes
    // The 5000 letters are far more than the message may hold, so the quotation has to be cut, and
    // a line break in it is shown as a visible sign.
    QTest::newRow("garbage") << TextFile::encode({"18.09.2005", QString(5000, QChar('x')) + "\t"})
                             << "18.09.2005␊xxx";
    // Both replacements keep the length and leave valid-looking fields, yet neither slot is
    // accepted. The message quotes the bytes as found, beginning with the first slot, hence the
    // altered 08 : 50.
    QTest::newRow("both slots spoilt")
        << QByteArray(slot("000 : 08 : 40 : 07", 4)).replace("08 : 40", "08 : 50") +
               QByteArray(slot("000 : 08 : 41 : 07", 5)).replace("18.09.2005", "18.09.2006")
        << "18.09.2005␊09:05:03␊001 : 00 : 00 : 00␊000 : 08 : 50 : 07";
}

void TestRunRecord::damagedCheckpointIsReportedAndRemoved() {
    QFETCH(QByteArray, file);
    QFETCH(QString, quoted);
    QTemporaryDir dir;
    const QString data = dir.path() + QLatin1Char('/');
    TextFile::writeLines(data + "Historie.txt", {kOlder});
    // Written byte by byte, since the spoilt slots must reach the disk exactly as the table made
    // them.
    QFile checkpoint(data + "Beh.txt");
    QVERIFY(checkpoint.open(QIODevice::WriteOnly));
    checkpoint.write(file);
    checkpoint.close();
    FolderRunFiles files(data);
    const RunRecord::Recovery r = RunRecord::recoverRun(files, data);
    // A damaged checkpoint adds no run to the history. The file has to go all the same, or every
    // start would report it again.
    QCOMPARE(r.kind, RunRecord::Recovery::Damaged);
    const QString message = RunRecord::damagedMessage(r, data + "Beh.txt");
    QVERIFY2(message.size() < 500, qPrintable(message));
    QVERIFY2(message.contains(quoted), qPrintable(message));
    QVERIFY(!QFile::exists(data + "Beh.txt"));
    QCOMPARE(TextFile::readLines(data + "Historie.txt"), QStringList{kOlder});
}

void TestRunRecord::recoveredMessageNamesTheRun() {
    // Only the kind and the history line are set, so the message must get both times and the run
    // out of that line, with its dashes turned into a space.
    RunRecord::Recovery r;
    r.kind = RunRecord::Recovery::Recovered;
    r.historyLine = RunCheckpointFile::historyLine(sampleRun("000 : 08 : 40 : 07", "17:45:10"));
    const QString message = RunRecord::recoveredMessage(r);
    QVERIFY2(message.contains("Běh od 18.09.2005 09:05:03 do 18.09.2005 17:45:10 "
                              "(000 : 08 : 40 : 07) byl obnoven"),
             qPrintable(message));
}

void TestRunRecord::totalComesBackFromTheHistory_data() {
    QTest::addColumn<QStringList>("settings"); // {"<missing>"}: no file
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("message"); // a part of it; empty: no message
    QTest::addColumn<bool>("write");
    QTest::addColumn<bool>("historyRead"); // a sound total needs no history
    // A marker for a file that does not exist, which an empty list cannot express: that one stands
    // for a file without lines.
    const QStringList none{"<missing>"};
    // Its total, 012 : 03 : 20 : 45, differs from the one in kOlder, so the result shows which
    // history line was used.
    const QString top = QStringLiteral("18.09.2005---09:05:03 ||| 18.09.2005---17:45:10 ||| 012 : "
                                       "03 : 20 : 45 ||| 000 : 08 : 40 : 07");
    const QStringList history{top, kOlder};
    const QString fromHistory = "obnoví z posledního záznamu historie: 012 : 03 : 20 : 45.";
    const QString fromZero = "bude počítat od nuly.";
    // The saved five days win although the history says twelve: the history is a fallback, not a
    // cross-check.
    QTest::newRow("all well") << QStringList{"a", "b", "005 : 00 : 00 : 00", "False"} << history
                              << "005 : 00 : 00 : 00"
                              << "" << false << false;
    // No file and no history is an ordinary first start, so there is nothing to tell the user, but
    // the settings still have to be written.
    QTest::newRow("first start") << none << QStringList{} << "000 : 00 : 00 : 00"
                                 << "" << true << true;
    QTest::newRow("missing, history kept")
        << none << history << "012 : 03 : 20 : 45" << fromHistory << true << true;
    QTest::newRow("two lines") << QStringList{"a", "b"} << history << "012 : 03 : 20 : 45"
                               << "chybí 3. řádek" << true << true;
    QTest::newRow("empty file") << QStringList{} << history << "012 : 03 : 20 : 45" << fromHistory
                                << true << true;
    QTest::newRow("unreadable total")
        << QStringList{"a", "b", "12 dni", "False"} << history << "012 : 03 : 20 : 45"
        << "text „12 dni“" << true << true;
    QTest::newRow("unreadable, no history")
        << QStringList{"a", "b", "12 dni", "False"} << QStringList{} << "000 : 00 : 00 : 00"
        << "text „12 dni“. Celková doba se proto bude počítat od nuly." << true << true;
    QTest::newRow("two lines, no history") << QStringList{"a", "b"} << QStringList{}
                                           << "000 : 00 : 00 : 00" << fromZero << true << true;
    // The first line has no readable total, so the search goes on to kOlder, and the message names
    // the total found there.
    QTest::newRow("top history line damaged: the next one")
        << QStringList{"a", "b"} << QStringList{"garbage", kOlder} << "001 : 00 : 00 : 00"
        << "historie: 001 : 00 : 00 : 00." << true << true;
    // 1048576 sevens and two control characters make 1048578. The message gives that length but
    // must itself stay under 600 characters, so the text is quoted in part.
    QTest::newRow("a 1 MB total with control characters")
        << QStringList{"a", "b", QString(1 << 20, QChar('7')) + "\r\x01", "False"} << history
        << "012 : 03 : 20 : 45"
        << "(celkem 1048578 znaků)" << true << true;
}

void TestRunRecord::totalComesBackFromTheHistory() {
    QFETCH(QStringList, settings);
    QFETCH(QStringList, history);
    QFETCH(QString, total);
    QFETCH(QString, message);
    QFETCH(bool, write);
    QFETCH(bool, historyRead);
    std::optional<QStringList> lines;
    if (settings != QStringList{"<missing>"})
        lines = settings;
    int reads = 0;
    // The history is passed as a function so that a sound total costs no reading; the counter
    // shows that it is called once at most.
    const RunRecord::LoadedSettings loaded = RunRecord::loadSettings(
        lines,
        [&] {
            ++reads;
            return history;
        },
        "/d/Data/", "/d/Data/Tempik.dat");
    QCOMPARE(reads, historyRead ? 1 : 0);
    QCOMPARE(loaded.settings.totalRunText, total);
    QCOMPARE(loaded.write, write);
    if (message.isEmpty()) {
        QCOMPARE(loaded.message, QString());
    } else {
        // The failure text is cut to 600 characters, so that a message which wrongly quoted the
        // whole megabyte would not flood the log.
        QVERIFY2(loaded.message.contains(message), qPrintable(loaded.message.left(600)));
        QVERIFY2(loaded.message.contains("/d/Data/Tempik.dat"), qPrintable(loaded.message));
        QVERIFY(loaded.message.size() < 600);
    }
    // Files without a second line have no melody to keep, so the check is skipped for them.
    if (lines && lines->size() >= 2)
        QCOMPARE(loaded.settings.melodyFile, lines->at(1)); // the other lines stay
}

void TestRunRecord::staleTemporariesAreRemoved() {
    QTemporaryDir dir;
    const QString data = dir.path() + QLatin1Char('/');
    // A temporary is one of the program's file names with a dot and six letters or digits, or
    // "zapis-" and six.
    const QStringList stale{"Historie.txt.a1B2c3", "Tempik.dat.XyZ123", "Stopky.txt.000000",
                            "Beh.txt.QqQqQq", "zapis-AbCdEf"};
    // Near misses that must survive: the real files, an ending of three characters, one of seven,
    // and a six-letter ending on a name that is not the program's. Removing too much here would
    // cost the user data.
    const QStringList kept{"Beh.txt", "Historie.txt", "Historie.txt.bak", "Moje.txt.abcdef",
                           "Tempik.dat.a1b2c3d"};
    for (const QString& name : stale + kept)
        TextFile::writeLines(data + name, {name});
    RunRecord::removeStaleTemporaries(data);
    QStringList expected = kept;
    expected.sort();
    QCOMPARE(QDir(data).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestRunRecord)
#include "tst_runrecord.moc"
