// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The terminal's commands when no program runs for the data folder: an alarm or a shutdown
// timer starts one hidden and is carried out by it; --status and --cancel start none.

#include "app/TerminalCommands.h"
#include "platform/HiddenStart.h"
#include "platform/SingleInstance.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// Stands for the program's start: it counts the starts, and the test plays the program.
class FakeStarter : public ProgramStarter {
public:
    Start result = Start::Started;
    bool endsAtOnce = false;
    std::atomic<int> starts{0};

    Start start() override {
        ++starts;
        return result;
    }
    bool hasEnded() override { return endsAtOnce; }
};

} // namespace

class TestTerminalCommands : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    }

    void commandWithNoneRunning_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("start"); // what the start gives; -1: none is asked for
        QTest::addColumn<bool>("endsAtOnce");
        // The started program takes the folder and carries commands out, or takes it but
        // refuses them all along (its start-up waits for a box to be read).
        QTest::addColumn<bool>("startedListens");
        QTest::addColumn<bool>("startedServes");
        QTest::addColumn<int>("exitCode");
        const int started = int(ProgramStarter::Start::Started);
        QTest::newRow("status starts none")
            << QStringList{"--status"} << -1 << false << false << false << 3;
        QTest::newRow("cancel: nothing is armed")
            << QStringList{"--cancel", "alarm"} << -1 << false << false << false << 0;
        QTest::newRow("alarm starts one that takes it")
            << QStringList{"--alarm-in", "1h"} << started << false << true << true << 0;
        QTest::newRow("shutdown starts one that takes it")
            << QStringList{"--shutdown-at", "23:00", "--action", "reboot"} << started << false
            << true << true << 0;
        QTest::newRow("no display to start one on")
            << QStringList{"--alarm", "6:30"} << int(ProgramStarter::Start::NoDisplay) << false
            << false << false << 3;
        QTest::newRow("the start fails")
            << QStringList{"--alarm", "6:30"} << int(ProgramStarter::Start::Failed) << false
            << false << false << 1;
        QTest::newRow("the started one ends at once")
            << QStringList{"--shutdown-in", "10m"} << started << true << false << false << 1;
        QTest::newRow("the started one does not get ready")
            << QStringList{"--alarm-in", "1h"} << started << false << true << false << 1;
    }
    void commandWithNoneRunning() {
        QFETCH(QStringList, arguments);
        QFETCH(int, start);
        QFETCH(bool, endsAtOnce);
        QFETCH(bool, startedListens);
        QFETCH(bool, startedServes);
        QFETCH(int, exitCode);
        QTemporaryDir data;
        FakeStarter starter;
        if (start >= 0)
            starter.result = ProgramStarter::Start(start);
        starter.endsAtOnce = endsAtOnce;
        const CommandLine line(QStringList{"tempik"} + arguments);
        QCOMPARE(line.action() == CommandLine::Action::Status ||
                     line.action() == CommandLine::Action::Command,
                 true);

        std::atomic<int> code{-1};
        QElapsedTimer took;
        took.start();
        std::thread terminal([&] { code = answerFromTerminal(line, data.path(), starter); });
        // The program that the start brings up: it takes the folder a moment later, as a
        // real one does, and is served by the test.
        std::unique_ptr<SingleInstance> running;
        int taken = 0;
        bool claimed = true; // compared once the terminal's thread has ended
        if (startedListens) {
            (void)QTest::qWaitFor([&starter] { return starter.starts > 0; }, 5000);
            QTest::qWait(300);
            running = std::make_unique<SingleInstance>(data.path());
            claimed = running->claim() == SingleInstance::Claim::First;
        }
        if (startedServes) {
            connect(running.get(), &SingleInstance::alarmRequested, this, [&taken] { ++taken; });
            connect(running.get(), &SingleInstance::shutdownRequested, this,
                    [&taken](bool countdown, const QTime& time, ShutdownAction action) {
                        QVERIFY(!countdown);
                        QCOMPARE(time, QTime(23, 0));
                        QCOMPARE(action, ShutdownAction::Reboot);
                        ++taken;
                    });
        }
        (void)QTest::qWaitFor([&code] { return code.load() >= 0; }, 15000);
        terminal.join();
        QVERIFY(claimed);
        QCOMPARE(code.load(), exitCode);
        QCOMPARE(starter.starts.load(), start >= 0 ? 1 : 0);
        if (startedServes)
            QTRY_COMPARE(taken, 1);
        // Nothing waits longer than a few seconds, failure included.
        QVERIFY2(took.elapsed() < 8000, qPrintable(QString::number(took.elapsed())));
    }

private:
    QTemporaryDir runtime;
};

QTEST_GUILESS_MAIN(TestTerminalCommands)
#include "tst_terminalcommands.moc"
