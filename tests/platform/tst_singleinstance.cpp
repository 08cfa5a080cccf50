// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// One running program per data folder: the lock in the folder, the hand-over to the running
// one over the local channel, a crashed run's leftovers, two folders side by side.

#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A user other than this test's, for the strangers' tests; they need root to become one.
uid_t strangerUid() {
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? nobody->pw_uid : 65534;
}

// Connects to the channel as another user (a child that gives up root) and writes `bytes`.
// True when the child could connect.
bool sendAsStranger(const QByteArray& path, const QByteArray& bytes) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(strangerUid()) != 0 || ::setuid(strangerUid()) != 0)
            ::_exit(3);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            ::_exit(1);
        (void)!::write(fd, bytes.constData(), size_t(bytes.size()));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
        std::thread client(
            [&data, &answer] { answer = int(SingleInstance(data.path()).askRunningToQuit(5000)); });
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

    // Whether a program runs on the folder, told from the lock without taking it.
    void runningIsToldFromTheLock_data() {
        QTest::addColumn<QByteArray>("lockText");
        QTest::addColumn<bool>("running");
        QTest::newRow("no lock") << QByteArray() << false;
        QTest::newRow("process gone") << QByteArray::number(deadPid()) + "\ntempik\n\n" << false;
        QTest::newRow("number reused by another program") << QByteArray("1\ntempik\n\n") << false;
        QTest::newRow("this program")
            << QByteArray::number(QCoreApplication::applicationPid()) + "\ntempik\n\n"
            << true;
        QTest::newRow("damaged") << QByteArray("not a lock") << false;
    }
    void runningIsToldFromTheLock() {
        QFETCH(QByteArray, lockText);
        QFETCH(bool, running);
        QTemporaryDir data;
        if (!lockText.isEmpty()) {
            QFile lock(data.filePath(SingleInstance::lockFileName()));
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(lockText);
        }
        const QStringList before = snapshot(data.path());
        QCOMPARE(SingleInstance::isRunningFor(data.path()), running);
        QCOMPARE(snapshot(data.path()), before);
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

    // A client that connects and says nothing, or a part of a request, holds up nobody: a
    // request after it goes through at once, and the silent one is closed after the limit.
    void silentClientsBlockNothing() {
        QTemporaryDir data;
        SingleInstance first(data.path());
        QSignalSpy asked(&first, &SingleInstance::showRequested);
        QCOMPARE(first.claim(), SingleInstance::Claim::First);
        QLocalSocket silent, halfway;
        silent.connectToServer(SingleInstance::channelPath(data.path()));
        halfway.connectToServer(SingleInstance::channelPath(data.path()));
        QVERIFY(silent.waitForConnected(1000) && halfway.waitForConnected(1000));
        halfway.write("show\n");
        QVERIFY(halfway.waitForBytesWritten(1000));
        sendRaw(data.path(), "show\nafter\n");
        QTRY_COMPARE(asked.size(), 1);
        QCOMPARE(asked[0].at(0).toString(), QStringLiteral("after"));
        QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QLocalSocket::UnconnectedState,
                                  SingleInstance::kClientTimeLimitMs + 2000);
        QTRY_COMPARE(halfway.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(asked.size(), 1);
    }

    // More connections at once than any starts make are closed at once.
    void aFloodOfConnectionsIsCut() {
        QTemporaryDir data;
        SingleInstance first(data.path());
        QCOMPARE(first.claim(), SingleInstance::Claim::First);
        std::vector<std::unique_ptr<QLocalSocket>> open;
        for (int i = 0; i <= SingleInstance::kMaxClients; ++i) {
            open.push_back(std::make_unique<QLocalSocket>());
            open.back()->connectToServer(SingleInstance::channelPath(data.path()));
            QVERIFY(open.back()->waitForConnected(1000));
            QTest::qWait(20); // let the program take each
        }
        QTRY_COMPARE(open.back()->state(), QLocalSocket::UnconnectedState);
        QCOMPARE(open.front()->state(), QLocalSocket::ConnectedState);
    }

    // Another user's connection is closed unread, even where the socket is open to them.
    void anotherUsersRequestIsRefused() {
        if (::geteuid() != 0)
            QSKIP("becoming another user needs root");
        QTemporaryDir data;
        SingleInstance first(data.path());
        QSignalSpy asked(&first, &SingleInstance::showRequested);
        QSignalSpy quit(&first, &SingleInstance::quitRequested);
        QCOMPARE(first.claim(), SingleInstance::Claim::First);
        const QByteArray socket = QFile::encodeName(SingleInstance::channelPath(data.path()));
        QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), 0777) == 0);
        QVERIFY(::chmod(socket.constData(), 0777) == 0);
        const bool connected = sendAsStranger(socket, "quit\n\n");
        QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), 0700) == 0);
        QVERIFY(connected);
        sendRaw(data.path(), "show\nlast\n");
        QTRY_COMPARE(asked.size(), 1);
        QCOMPARE(quit.size(), 0);
    }

    // A socket in the channel's place that another user put there is not talked to: the
    // start does not hand its token to a stranger, and reports the holder as not answering.
    void anotherUsersSocketIsNotTalkedTo() {
        if (::geteuid() != 0)
            QSKIP("a socket of another user needs root");
        QTemporaryDir data;
        QLockFile holder(data.filePath(SingleInstance::lockFileName()));
        QVERIFY(holder.tryLock(0));
        QLocalServer planted;
        QVERIFY(planted.listen(SingleInstance::channelPath(data.path())));
        QVERIFY(::chown(QFile::encodeName(planted.fullServerName()).constData(), strangerUid(),
                        strangerUid()) == 0);
        SingleInstance second(data.path(), 300);
        QCOMPARE(second.claim(QStringLiteral("secret")), SingleInstance::Claim::NoAnswer);
        QVERIFY(!planted.hasPendingConnections());
    }

    // The requests from the terminal: each reaches its signal, status is answered by the
    // provider, and what the running program cannot do is reported as such.
    void commandsReachTheRunningProgram() {
        QTemporaryDir data;
        SingleInstance running(data.path());
        QCOMPARE(running.claim(), SingleInstance::Claim::First);
        SingleInstance asking(data.path(), 300);
        InstanceRequest alarm;
        alarm.kind = InstanceRequest::Kind::Alarm;
        alarm.countdown = true;
        alarm.time = QTime(0, 25);
        InstanceRequest status;
        status.kind = InstanceRequest::Kind::Status;
        const auto ask = [&asking](const InstanceRequest& request, QByteArray* reply = nullptr) {
            std::atomic<int> answer{-1};
            std::thread client([&] { answer = int(asking.ask(request, 2000, reply)); });
            (void)QTest::qWaitFor([&answer] { return answer.load() >= 0; }, 5000);
            client.join();
            return SingleInstance::CommandAnswer(answer.load());
        };
        QCOMPARE(ask(alarm), SingleInstance::CommandAnswer::Unsupported);
        QCOMPARE(ask(status), SingleInstance::CommandAnswer::Unsupported);

        QSignalSpy alarms(&running, &SingleInstance::alarmRequested);
        QSignalSpy shutdowns(&running, &SingleInstance::shutdownRequested);
        QSignalSpy cancels(&running, &SingleInstance::cancelRequested);
        InstanceStatus state;
        state.runStart = QDateTime(QDate(2026, 12, 18), QTime(8, 0), QTimeZone::utc());
        state.runSeconds = 60;
        running.setStatusProvider([&state] { return state; });
        QCOMPARE(ask(alarm), SingleInstance::CommandAnswer::Done);
        QTRY_COMPARE(alarms.size(), 1);
        QCOMPARE(alarms[0].at(0).toBool(), true);
        QCOMPARE(alarms[0].at(1).toTime(), QTime(0, 25));
        InstanceRequest shutdown = alarm;
        shutdown.kind = InstanceRequest::Kind::Shutdown;
        shutdown.countdown = false;
        shutdown.action = ShutdownAction::Reboot;
        QCOMPARE(ask(shutdown), SingleInstance::CommandAnswer::Done);
        QTRY_COMPARE(shutdowns.size(), 1);
        QCOMPARE(shutdowns[0].at(2).value<ShutdownAction>(), ShutdownAction::Reboot);
        InstanceRequest cancel;
        cancel.kind = InstanceRequest::Kind::Cancel;
        cancel.cancels = InstanceRequest::Schedule::Shutdown;
        QCOMPARE(ask(cancel), SingleInstance::CommandAnswer::Done);
        QTRY_COMPARE(cancels.size(), 1);
        QCOMPARE(cancels[0].at(0).value<InstanceRequest::Schedule>(),
                 InstanceRequest::Schedule::Shutdown);
        QByteArray reply;
        QCOMPARE(ask(status, &reply), SingleInstance::CommandAnswer::Done);
        QCOMPARE(parseInstanceStatus(reply), state);

        running.stopListening();
        SingleInstance elsewhere(data.filePath(QStringLiteral("gone")), 300);
        QCOMPARE(elsewhere.ask(status, 500), SingleInstance::CommandAnswer::NoneRuns);
    }

private:
    QTemporaryDir runtime;
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
