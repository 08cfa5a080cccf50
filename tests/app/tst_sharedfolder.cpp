// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared folder as the session runs it: publishing writes this computer's files and
// nothing else, a folder that goes away or cannot be written is told once and loses
// nothing, and a change another computer makes arrives through the watcher.

#include "app/SharedFolder.h"
#include "platform/WallClock.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every SharedFolder in these tests gets a pointer to this clock, so time stands still at the
// value below unless a test assigns another one. The clock is a member of the test object while
// the folders are locals of the slots, so it outlives them.
class Clock : public WallClock {
public:
    QDateTime value{QDate(2026, 12, 18), QTime(10, 0)};
    QDateTime now() const override { return value; }
};

// Two finished runs, chosen for their years. The second starts on 31.12.2025 and ends half an hour
// into 2026; it is the only one touching 2025, so a behy-2025.txt appears because a run is filed
// under the year it started.
const QStringList kHistory = {
    QStringLiteral("18.12.2026---08:00:00 ||| 18.12.2026---09:00:00 ||| 000 : 02 : 00 : 00 ||| "
                   "000 : 01 : 00 : 00"),
    QStringLiteral("31.12.2025---23:00:00 ||| 01.01.2026---00:30:00 ||| 000 : 01 : 00 : 00 ||| "
                   "000 : 01 : 30 : 00"),
};

// Every file under `folder`, relative to it, sorted.
QStringList filesUnder(const QString& folder) {
    QStringList files;
    // Hidden and System are asked for so that a leftover temporary file with a leading dot would
    // be listed too and break the exact comparisons below.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // QDirIterator promises no order, so the list is sorted before it is compared.
    files.sort();
    return files;
}

// A run still going: it began ten minutes before `now`, its end is `now`, and the 600 measured
// seconds fill the whole span.
HistoryRun currentRun(const QDateTime& now) {
    HistoryRun run;
    run.start = now.addSecs(-600);
    run.end = now;
    run.measuredSeconds = 600;
    return run;
}

} // namespace

// Each slot builds its own SharedFolder over two temporary directories: data_ plays this
// computer's data folder, shared_ the folder that is synchronised. Publishing returns before the
// files are written, so a test calls waitForIdle() before it looks at the disk, and runs the event
// loop where it expects a signal from a watcher.
class TestSharedFolder : public QObject {
    Q_OBJECT
private slots:
    void init();
    void publishWritesOnlyItsOwnFiles();
    void aFolderThatGoesAwayIsToldOnceAndLosesNothing();
    void setFolderChecksBeforeItChangesAnything();
    void anotherComputersChangeArrivesThroughTheWatcher();
    void followsSdileniTxtWrittenFromTheTerminal();

private:
    std::unique_ptr<QTemporaryDir> data_;
    std::unique_ptr<QTemporaryDir> shared_;
    QString machineId_;
    Clock clock_;
};

// Qt Test calls this before each test slot on the same object. Fresh directories keep the settings
// and published files of one test out of the next; replacing the pointers deletes the old
// directories.
void TestSharedFolder::init() {
    data_ = std::make_unique<QTemporaryDir>();
    shared_ = std::make_unique<QTemporaryDir>();
    machineId_ = data_->filePath(QStringLiteral("machine-id"));
    QFile id(machineId_);
    QVERIFY(id.open(QIODevice::WriteOnly));
    // The shape of /etc/machine-id: 32 hex digits and a newline. The bytes reach the disk when
    // `id` closes at the end of init(), before a test reads them.
    id.write("0123456789abcdef0123456789abcdef\n");
}

void TestSharedFolder::publishWritesOnlyItsOwnFiles() {
    SharedFolder folder(data_->path(), machineId_, &clock_);
    QVERIFY(folder.folder().isEmpty()); // not shared by default
    // setFolder() returns the text of an error, so an empty string means it worked.
    QCOMPARE(folder.setFolder(shared_->path()), QString());
    const QString own = QStringLiteral("Tempik/") + folder.computerId();
    // A symbolic link a sync tool brought in place of a file is replaced, not written through.
    QTemporaryDir outside;
    QFile target(outside.filePath(QStringLiteral("target")));
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.close();
    // Making the link needs an existing parent directory and no pocitac.txt yet. It therefore also
    // shows that setFolder() has made Tempik/<id>/ and left that file to the first publish.
    QVERIFY(
        QFile::link(target.fileName(), shared_->filePath(own + QStringLiteral("/pocitac.txt"))));

    const HistoryRun current = currentRun(clock_.value);
    folder.publish(kHistory, RunFactsFile(), &current, 10800);
    QVERIFY(folder.waitForIdle(5000));
    QCOMPARE(filesUnder(shared_->path()),
             QStringList({own + "/behy-2025.txt", own + "/behy-2026.txt", own + "/pocitac.txt"}));
    // The target was created empty; any size above 0 would mean the publish had written through
    // the link.
    QCOMPARE(QFileInfo(target.fileName()).size(), 0);
    QVERIFY(!QFileInfo(shared_->filePath(own + QStringLiteral("/pocitac.txt"))).isSymLink());
    QVERIFY(folder.problem().isEmpty());
    QCOMPARE(folder.snapshot().computers.size(), std::size_t(1));
    // Two runs from kHistory and the current one.
    QCOMPARE(folder.snapshot().computers.front().runs.size(), std::size_t(3));

    // Nothing changed: nothing is written again.
    const QDateTime written =
        QFileInfo(shared_->filePath(own + QStringLiteral("/behy-2026.txt"))).lastModified();
    // The removed file is the probe: if publishCurrent() wrote again for the same arguments,
    // pocitac.txt would be back. A time stamp alone could miss a rewrite within the file system's
    // resolution.
    QFile::remove(shared_->filePath(own + QStringLiteral("/pocitac.txt")));
    folder.publishCurrent(&current, 10800);
    QVERIFY(folder.waitForIdle(5000));
    QVERIFY(!QFile::exists(shared_->filePath(own + QStringLiteral("/pocitac.txt"))));
    QCOMPARE(QFileInfo(shared_->filePath(own + QStringLiteral("/behy-2026.txt"))).lastModified(),
             written);
}

void TestSharedFolder::aFolderThatGoesAwayIsToldOnceAndLosesNothing() {
    SharedFolder folder(data_->path(), machineId_, &clock_);
    const QString path = shared_->path();
    QCOMPARE(folder.setFolder(path), QString());
    QSignalSpy told(&folder, &SharedFolder::problemFound);
    // Unmounted: the folder is gone.
    QVERIFY(shared_->remove());
    HistoryRun current = currentRun(clock_.value);
    folder.publish(kHistory, RunFactsFile(), &current, 10800);
    // Each round makes the run 60 s longer, so no call can be skipped as unchanged. With the
    // publish() above that is four attempts at a missing folder, for one message.
    for (int minute = 1; minute <= 3; ++minute) {
        current.end = current.end.addSecs(60);
        current.measuredSeconds += 60;
        folder.publishCurrent(&current, 10800 + 60 * minute);
    }
    QVERIFY(folder.waitForIdle(5000));
    QCOMPARE(told.size(), 1);
    QVERIFY(told.front().front().toString().contains(path));
    QCOMPARE(folder.folder(), path); // still shared: it may come back
    QVERIFY(!QFile::exists(path));   // never made again by us (an empty mount point)

    // Mounted again: everything is published, nothing was lost.
    QVERIFY(QDir().mkpath(path));
    // Only the current run is handed over here, yet both year files must appear as well, so the
    // history given while the folder was away has to be kept until it can be written.
    folder.publishCurrent(&current, 11000);
    QVERIFY(folder.waitForIdle(5000));
    QVERIFY(folder.problem().isEmpty());
    QCOMPARE(filesUnder(path).size(), 3);

    // A folder this computer cannot write in (here Tempik/ is a file): told once too.
    QVERIFY(QDir(path).removeRecursively());
    QVERIFY(QDir().mkpath(path));
    QFile blocker(path + QStringLiteral("/Tempik"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The message from the missing folder is still in the spy; without clearing it the count below
    // would be 2.
    told.clear();
    folder.publish(kHistory, RunFactsFile(), &current, 11000);
    folder.publishCurrent(&current, 11060);
    QVERIFY(folder.waitForIdle(5000));
    QCOMPARE(told.size(), 1);
    QVERIFY(told.front().front().toString().contains(path));
}

void TestSharedFolder::setFolderChecksBeforeItChangesAnything() {
    SharedFolder folder(data_->path(), machineId_, &clock_);
    QSignalSpy changed(&folder, &SharedFolder::sharingChanged);
    const QString missing = shared_->filePath(QStringLiteral("nikde"));
    const QString error = folder.setFolder(missing);
    QVERIFY(error.contains(missing));
    QVERIFY(folder.folder().isEmpty());
    // The refused path must leave no settings file behind, otherwise the next start would read it.
    QVERIFY(!QFile::exists(data_->filePath(QStringLiteral("Sdileni.txt"))));
    QCOMPARE(changed.size(), 0);

    QCOMPARE(folder.setComputerName(QStringLiteral("Pracovní")), QString());
    QCOMPARE(folder.computerName(), QStringLiteral("Pracovní"));
    QCOMPARE(folder.setFolder(shared_->path()), QString());
    // The refused folder gave no signal, the name one and the accepted folder one: 0 + 1 + 1 = 2.
    QCOMPARE(changed.size(), 2);
    // The same identity after a restart.
    SharedFolder again(data_->path(), machineId_, &clock_);
    QCOMPARE(again.computerId(), folder.computerId());
    QCOMPARE(again.computerName(), QStringLiteral("Pracovní"));
    QCOMPARE(again.folder(), shared_->path());
    // An empty path ends the sharing and is not an error.
    QCOMPARE(folder.setFolder(QString()), QString());
    QVERIFY(folder.folder().isEmpty());
}

void TestSharedFolder::anotherComputersChangeArrivesThroughTheWatcher() {
    SharedFolder folder(data_->path(), machineId_, &clock_);
    QCOMPARE(folder.setFolder(shared_->path()), QString());
    folder.publish(kHistory, RunFactsFile(), nullptr, 10800);
    QVERIFY(folder.waitForIdle(5000));
    // The spy starts after this computer's own publish has settled, so that publish is not taken
    // for the other computer's change.
    QSignalSpy changed(&folder, &SharedFolder::snapshotChanged);

    // Another computer's sync tool: a temporary file, then renamed into place.
    const QString other = shared_->filePath(QStringLiteral("Tempik/other-computer"));
    QVERIFY(QDir().mkpath(other));
    QFile file(other + QStringLiteral("/.syncthing.pocitac.txt.tmp"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("tempik-computer 1\nname=Druhý\ntotal_s=5\nupdated=2026-12-18T09:59:00+01:00\n");
    file.close();
    QVERIFY(file.rename(other + QStringLiteral("/pocitac.txt")));
    // The macro keeps the event loop running while it waits, which the watcher needs to deliver
    // its notice. The second computer counts with pocitac.txt alone; it has no runs file.
    QTRY_VERIFY_WITH_TIMEOUT(folder.snapshot().computers.size() == 2, 5000);
    QVERIFY(changed.size() >= 1);
    QCOMPARE(folder.snapshot().computers.back().name, QStringLiteral("Druhý"));
}

void TestSharedFolder::followsSdileniTxtWrittenFromTheTerminal() {
    SharedFolder folder(data_->path(), machineId_, &clock_);
    QSignalSpy changed(&folder, &SharedFolder::sharingChanged);
    QCOMPARE(storeSharedFolder(data_->path(), machineId_, shared_->path(), clock_.value),
             QString());
    // wait() runs the event loop and gives false if no signal comes within 5 s. Nobody calls
    // setFolder() here, so the object has to notice the changed file by itself.
    QVERIFY(changed.wait(5000));
    QCOMPARE(folder.folder(), shared_->path());
    // A relative path would mean another folder for each working directory, so it is refused with
    // an error text.
    QVERIFY(
        !storeSharedFolder(data_->path(), machineId_, QStringLiteral("relative/path"), clock_.value)
             .isEmpty());
}

// Runs under QCoreApplication: there is an event loop for the watcher and the signals, but no
// display is needed.
QTEST_GUILESS_MAIN(TestSharedFolder)
#include "tst_sharedfolder.moc"
