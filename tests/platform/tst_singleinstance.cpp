// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// One running program per data folder: the lock in the folder, the hand-over to the running
// one over the local channel, a crashed run's leftovers, two folders side by side.

#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

// Names, sizes and times of everything in the folder: what a start may not change.
QStringList snapshot(const QString& folder) {
    QStringList out;
    for (const QFileInfo& info :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        out << QStringLiteral("%1 %2 %3")
                   .arg(info.fileName())
                   .arg(info.size())
                   .arg(info.lastModified().toMSecsSinceEpoch());
    return out;
}

// The PID of a process that has ended.
qint64 deadPid() {
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForStarted();
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

void sendRaw(const QString& folder, const QByteArray& bytes) {
    QLocalSocket socket;
    socket.connectToServer(SingleInstance::channelPath(folder));
    QVERIFY(socket.waitForConnected(1000));
    socket.write(bytes);
    QVERIFY(socket.waitForBytesWritten(1000));
    socket.disconnectFromServer();
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    }

    void secondStartHandsOverAndTouchesNothing() {
        QTemporaryDir data;
        SingleInstance first(data.path());
        QSignalSpy asked(&first, &SingleInstance::showRequested);
        QCOMPARE(first.claim(), SingleInstance::Claim::First);
        QVERIFY(QFile::exists(data.filePath(SingleInstance::lockFileName())));
        const QStringList before = snapshot(data.path());

        SingleInstance second(data.path());
        QCOMPARE(second.claim(QStringLiteral("token_1")), SingleInstance::Claim::OtherRuns);
        QTRY_COMPARE(asked.size(), 1);
        QCOMPARE(asked[0].at(0).toString(), QStringLiteral("token_1"));
        QCOMPARE(snapshot(data.path()), before);
    }

    void twoFoldersRunSideBySide() {
        QTemporaryDir one, two;
        SingleInstance a(one.path()), b(two.path());
        QCOMPARE(a.claim(), SingleInstance::Claim::First);
        QCOMPARE(b.claim(), SingleInstance::Claim::First);
        QVERIFY(SingleInstance::channelPath(one.path()) != SingleInstance::channelPath(two.path()));
        // One folder by two spellings is one folder.
        QCOMPARE(SingleInstance::channelPath(one.path() + QStringLiteral("/./")),
                 SingleInstance::channelPath(one.path()));
    }

    // A run that crashed left its lock and its socket behind: the next start takes both over
    // and a start after it hands over to that one.
    void crashedRunsLeftoversAreTakenOver_data() {
        QTest::addColumn<QByteArray>("lockText");
        QTest::newRow("process gone") << QByteArray::number(deadPid()) + "\ntempik\n\n";
        QTest::newRow("number reused by another program") << QByteArray("1\ntempik\n\n");
    }
    void crashedRunsLeftoversAreTakenOver() {
        QFETCH(QByteArray, lockText);
        QTemporaryDir data;
        QFile lock(data.filePath(SingleInstance::lockFileName()));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(lockText);
        lock.close();
        QFile socketLeft(SingleInstance::channelPath(data.path()));
        QVERIFY(socketLeft.open(QIODevice::WriteOnly));
        socketLeft.close();

        SingleInstance restarted(data.path());
        QSignalSpy asked(&restarted, &SingleInstance::showRequested);
        QCOMPARE(restarted.claim(), SingleInstance::Claim::First);
        SingleInstance later(data.path());
        QCOMPARE(later.claim(), SingleInstance::Claim::OtherRuns);
        QTRY_COMPARE(asked.size(), 1);
    }

    // A holder that cannot be reached (starting, stuck, or in another session) still keeps
    // the folder: the second start does not run on it.
    void heldFolderWithoutAnAnswerIsNotShared() {
        QTemporaryDir data;
        QLockFile holder(data.filePath(SingleInstance::lockFileName()));
        QVERIFY(holder.tryLock(0));
        SingleInstance second(data.path(), 300);
        QCOMPARE(second.claim(), SingleInstance::Claim::NoAnswer);
    }

    // A program that is ending no longer answers but still holds the lock for a moment: the
    // next start waits for the lock and then runs.
    void nextStartWaitsForAnEndingProgram() {
        QTemporaryDir data;
        QLockFile ending(data.filePath(SingleInstance::lockFileName()));
        QVERIFY(ending.tryLock(0));
        std::thread endsSoon([&ending] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            ending.unlock();
        });
        SingleInstance next(data.path(), 3000);
        const SingleInstance::Claim claim = next.claim();
        endsSoon.join();
        QCOMPARE(claim, SingleInstance::Claim::First);
    }

    // tempik --quit: the running one is asked, and the call returns once it has let the
    // folder go (here a moment after the request, as after an exit save).
    void quitWaitsUntilTheRunningOneHasEnded() {
        QTemporaryDir data;
        auto* running = new SingleInstance(data.path());
        QSignalSpy asked(running, &SingleInstance::quitRequested);
        QSignalSpy shown(running, &SingleInstance::showRequested);
        QCOMPARE(running->claim(), SingleInstance::Claim::First);
        std::atomic<int> answer{-1};
        std::thread client([&data, &answer] {
            answer = int(SingleInstance(data.path()).askRunningToQuit(5000));
        });
        QTRY_COMPARE(asked.size(), 1);
        QTest::qWait(100);
        QCOMPARE(answer.load(), -1); // still waiting for the exit save
        delete running;
        client.join();
        QCOMPARE(answer.load(), int(SingleInstance::QuitAnswer::Ended));
        QCOMPARE(shown.size(), 0);
        QCOMPARE(snapshot(data.path()), QStringList());
    }

    void quitWithNoneRunningLeavesTheFolderAsItWas_data() {
        QTest::addColumn<QByteArray>("lockText");
        QTest::newRow("no lock") << QByteArray();
        QTest::newRow("lock of a crashed run") << QByteArray::number(deadPid()) + "\ntempik\n\n";
    }
    void quitWithNoneRunningLeavesTheFolderAsItWas() {
        QFETCH(QByteArray, lockText);
        QTemporaryDir data;
        if (!lockText.isEmpty()) {
            QFile lock(data.filePath(SingleInstance::lockFileName()));
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(lockText);
        }
        SingleInstance asking(data.path(), 300);
        QCOMPARE(asking.askRunningToQuit(1000), SingleInstance::QuitAnswer::NoneRuns);
        QVERIFY(!QFile::exists(data.filePath(SingleInstance::lockFileName())) ||
                !lockText.isEmpty());
        SingleInstance missing(data.filePath(QStringLiteral("gone")), 300);
        QCOMPARE(missing.askRunningToQuit(1000), SingleInstance::QuitAnswer::NoneRuns);
        QVERIFY(!QFileInfo::exists(data.filePath(QStringLiteral("gone"))));
    }

    // One that is asked but keeps running (its exit save hangs) is reported after the wait.
    void quitReportsOneThatDoesNotEnd() {
        QTemporaryDir data;
        SingleInstance running(data.path());
        QCOMPARE(running.claim(), SingleInstance::Claim::First);
        SingleInstance asking(data.path(), 300);
        QCOMPARE(asking.askRunningToQuit(300), SingleInstance::QuitAnswer::StillRuns);
    }

    void folderWithoutALockLeavesTheVerdictToStartUp() {
        QTemporaryDir data;
        SingleInstance missing(data.filePath(QStringLiteral("gone")));
        QCOMPARE(missing.claim(), SingleInstance::Claim::First);
    }

    void strangeRequestsAreIgnored_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("shows");
        QTest::addColumn<QString>("token");
        QTest::newRow("another word") << QByteArray("hide\n\n") << 0 << QString();
        QTest::newRow("token with a space") << QByteArray("show\nbad token\n") << 1 << QString();
        QTest::newRow("too long") << QByteArray("show\n") + QByteArray(5000, 'a') + "\n"
                                  << 0 << QString();
        QTest::newRow("no token") << QByteArray("show\n\n") << 1 << QString();
    }
    void strangeRequestsAreIgnored() {
        QFETCH(QByteArray, request);
        QFETCH(int, shows);
        QFETCH(QString, token);
        QTemporaryDir data;
        SingleInstance first(data.path());
        QSignalSpy asked(&first, &SingleInstance::showRequested);
        QCOMPARE(first.claim(), SingleInstance::Claim::First);
        sendRaw(data.path(), request);
        // A good request after it still gets through, so the bad one has been dealt with.
        sendRaw(data.path(), "show\nlast\n");
        QTRY_COMPARE(asked.size(), shows + 1);
        if (shows)
            QCOMPARE(asked[0].at(0).toString(), token);
        QCOMPARE(asked.last().at(0).toString(), QStringLiteral("last"));
    }

private:
    QTemporaryDir runtime;
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
