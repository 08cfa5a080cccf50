// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The session that runs Tempik, without a window: a shell of ten lines stands in for the
// window and the tray icon, the clocks and the boxes are the rig's fakes, and what the
// session says is read from its signals and its timers.

#include "app/TempikSession.h"
#include "tests/support/TestRig.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

using State = WindowPresence::State;

// The window and the tray icon as the session sees them; the window follows what the session
// says, as the real one does.
class FakeShell : public SessionShell {
public:
    bool shown = false;
    bool minimised = false;
    bool tray = true;
    bool icon = false;
    bool tipKept = false;
    bool windowShown() const override { return shown; }
    bool windowMinimised() const override { return minimised; }
    bool trayAvailable() const override { return tray; }
    bool iconShown() const override { return icon; }
    bool tipKeptByTray() const override { return tipKept; }
    bool tipShowing() const override { return false; }

    void follow(TempikSession& session) {
        QObject::connect(&session, &TempikSession::presenceChanged, &session,
                         [this](State state, TempikSession::PresentAs as) {
                             if (as == TempikSession::PresentAs::AsItIs)
                                 return;
                             shown = state == State::Shown || state == State::WaitingForTray;
                             minimised = state == State::WaitingForTray &&
                                         as == TempikSession::PresentAs::Minimised;
                             icon = state == State::InTray;
                         });
    }
};

// A data folder after a first run, the session on it and its shell.
struct Running {
    TestRig rig;
    FakeShell shell;
    std::unique_ptr<TempikSession> session;

    // `settingsTail`: lines Tempik.dat holds after its four.
    explicit Running(bool tray = true, bool tipKept = false, const QByteArray& settingsTail = {},
                     const QString& sharedFolder = {}) {
        rig.writeInstalled("001 : 00 : 00 : 00");
        if (!settingsTail.isEmpty())
            rig.writeData(QStringLiteral("Tempik.dat"),
                          rig.readData(QStringLiteral("Tempik.dat")).join("\r\n").toUtf8() +
                              "\r\n" + settingsTail);
        if (!sharedFolder.isEmpty())
            QVERIFY(storeSharedFolder(rig.dataFolder(), rig.folder() + QStringLiteral("/no-id"),
                                      sharedFolder, rig.clock.value)
                        .isEmpty());
        shell.tray = tray;
        shell.tipKept = tipKept;
        SessionServices s;
        s.ticks = &rig.ticks;
        s.clock = &rig.clock;
        s.clockJumps = &rig.clockJumps;
        s.dialogs = &rig.dialogs;
        s.player = &rig.player;
        s.session = &rig.session;
        s.opener = &rig.opener;
        s.notifier = &rig.notifier;
        s.executable = rig.folder() + QStringLiteral("/tempik");
        s.locale = rig.locale;
        s.machineIdFile = rig.folder() + QStringLiteral("/no-id");
        session = std::make_unique<TempikSession>(s);
        session->setShell(&shell);
        shell.follow(*session);
        session->start();
    }
    QTimer* timer(const char* name) const { return control<QTimer>(session.get(), name); }
    // Both clocks go on by `ms`, and the clock's tick wakes the session.
    void tick(qint64 ms) {
        rig.ticks.advance(quint64(ms));
        rig.clock.advance(ms);
        fire(session.get(), "TimerHodiny");
    }
    // The computer sleeps `asleepMs` (the boot-time clock and the wall clock go on, the awake
    // clock stands), then is awake `awakeMs`; then the session wakes, as at a wake-up.
    void wakeAfter(qint64 asleepMs, qint64 awakeMs = 0) {
        rig.ticks.sleep(quint64(asleepMs));
        rig.ticks.advance(quint64(awakeMs));
        rig.clock.advance(asleepMs + awakeMs);
        session->wakeNow();
    }
};

} // namespace

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void settingsSayWhatChanged_data();
    void settingsSayWhatChanged();
    void presenceFollowsTheRequests_data();
    void presenceFollowsTheRequests();
    void timersWakeOnlyForWhatIsDue_data();
    void timersWakeOnlyForWhatIsDue();
    void alarmFiresAtItsSecondAndBringsTheWindow();
    void alarmThatFellDueAsleepRingsAtTheWakeUp();
    void aMissingMelodyCancelsTheAlarm();
    void shutdownIsCancelledFromTheTray();
    void exitSavePutsTheRunOnTopOfTheHistory();
    void runsArePublishedIntoTheSharedFolder();
    void countsAsleepGoesToTheMeter_data();
    void countsAsleepGoesToTheMeter();
    void shutdownWarningDoesNotCountASleep_data();
    void shutdownWarningDoesNotCountASleep();
};

void TestSession::settingsSayWhatChanged_data() {
    QTest::addColumn<AppSettings::Key>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("emitted");
    QTest::newRow("skin") << AppSettings::Key::SkinFile << QVariant(QStringLiteral("/x.bmp")) << 1;
    QTest::newRow("melody") << AppSettings::Key::MelodyFile << QVariant(QStringLiteral("/a.mid"))
                            << 1;
    QTest::newRow("hide on closing off")
        << AppSettings::Key::MinimiseOnClose << QVariant(false) << 1;
    QTest::newRow("hide on closing, as it is")
        << AppSettings::Key::MinimiseOnClose << QVariant(true) << 0;
    QTest::newRow("melody off") << AppSettings::Key::UseMelody << QVariant(false) << 1;
    QTest::newRow("no action") << AppSettings::Key::ShutdownAction << QVariant(-1) << 1;
    QTest::newRow("power off, as it is") << AppSettings::Key::ShutdownAction << QVariant(0) << 0;
    QTest::newRow("sleep not counted") << AppSettings::Key::CountsAsleep << QVariant(false) << 1;
}

void TestSession::settingsSayWhatChanged() {
    QFETCH(AppSettings::Key, key);
    QFETCH(QVariant, value);
    QFETCH(int, emitted);
    AppSettings settings;
    QSignalSpy changed(&settings, &AppSettings::changed);
    settings.set(key, value);
    settings.set(key, value); // the same again says nothing
    QCOMPARE(changed.size(), emitted);
    if (emitted)
        QCOMPARE(changed.at(0).at(0).value<AppSettings::Key>(), key);
    QCOMPARE(settings.value(key), value);
}

// Each row: whether there is a tray, the steps, and where the window ends up; "ends" when the
// program ended (with its exit save).
void TestSession::presenceFollowsTheRequests_data() {
    QTest::addColumn<bool>("tray");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<State>("state");
    QTest::addColumn<bool>("ended");
    QTest::newRow("hidden start") << true << QStringList{} << State::InTray << false;
    QTest::newRow("no tray: the window waits")
        << false << QStringList{} << State::WaitingForTray << false;
    QTest::newRow("shown, then closed: hides")
        << true << QStringList{"show", "close"} << State::InTray << false;
    QTest::newRow("close with the option off ends")
        << true << QStringList{"show", "option off", "close"} << State::Ended << true;
    QTest::newRow("quit chosen, then closed")
        << true << QStringList{"show", "quit", "close"} << State::Ended << true;
    QTest::newRow("the system closes")
        << true << QStringList{"system close"} << State::Ended << true;
    QTest::newRow("a tray comes for the waiting window")
        << false << QStringList{"tray comes"} << State::InTray << false;
    QTest::newRow("the tray goes with the window in it")
        << true << QStringList{"tray goes"} << State::WaitingForTray << false;
    QTest::newRow("hidden without a tray: the taskbar")
        << false << QStringList{"show", "hide"} << State::WaitingForTray << false;
}

void TestSession::presenceFollowsTheRequests() {
    QFETCH(bool, tray);
    QFETCH(QStringList, steps);
    QFETCH(State, state);
    QFETCH(bool, ended);
    Running r(tray);
    QSignalSpy end(r.session.get(), &TempikSession::programEnded);
    for (const QString& step : steps) {
        if (step == QLatin1String("show"))
            r.session->showFromTray();
        else if (step == QLatin1String("hide"))
            r.session->hideToTray();
        else if (step == QLatin1String("close"))
            r.session->closeRequested();
        else if (step == QLatin1String("option off"))
            r.session->settings().set(AppSettings::Key::MinimiseOnClose, false);
        else if (step == QLatin1String("quit"))
            r.session->quitChosen();
        else if (step == QLatin1String("system close"))
            r.session->systemCloseRequest();
        else if (step == QLatin1String("tray comes") || step == QLatin1String("tray goes"))
            r.session->trayCameOrWent((r.shell.tray = step == QLatin1String("tray comes")));
    }
    QCOMPARE(r.session->presence().state(), state);
    QCOMPARE(end.size(), ended ? 1 : 0);
    // An ended run is in the history once.
    QCOMPARE(r.rig.readData(QStringLiteral("Historie.txt")).size(), ended ? 1 : 0);
}

// Which timers the session arms after a tick, hidden or shown: the clock's tick each second
// only while someone can see the seconds, each minute of the run for a tray that keeps a copy
// of the tip, and the checkpoint's own timer while the tick sleeps.
void TestSession::timersWakeOnlyForWhatIsDue_data() {
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("tipKept");
    QTest::addColumn<int>("tickMs"); // -1: not armed
    QTest::addColumn<bool>("checkpoint");
    QTest::newRow("shown") << true << false << 1000 << false;
    QTest::newRow("hidden, XEmbed tray") << false << false << -1 << true;
    QTest::newRow("hidden, a tray that keeps the tip") << false << true << 59000 << true;
}

void TestSession::timersWakeOnlyForWhatIsDue() {
    QFETCH(bool, shown);
    QFETCH(bool, tipKept);
    QFETCH(int, tickMs);
    QFETCH(bool, checkpoint);
    Running r(true, tipKept);
    r.rig.clock.value = QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0));
    if (shown)
        r.session->showFromTray();
    r.tick(1000);
    QCOMPARE(r.timer("TimerHodiny")->isActive(), tickMs >= 0);
    if (tickMs >= 0)
        QCOMPARE(r.timer("TimerHodiny")->interval(), tickMs);
    QCOMPARE(r.timer("TimerBeh")->isActive(), checkpoint);
    QVERIFY(!r.timer("TimerAlarm")->isActive());
    QVERIFY(!r.timer("TimerStopky")->isActive());
}

void TestSession::alarmFiresAtItsSecondAndBringsTheWindow() {
    Running r;
    r.rig.clock.value = QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0));
    r.tick(0);
    QSignalSpy changed(r.session.get(), &TempikSession::alarmChanged);
    QSignalSpy fired(r.session.get(), &TempikSession::alarmFired);
    QCOMPARE(r.session->pressAlarm({true, {0, 0, 5}, {}}), ScheduledAction::Press::Armed);
    QCOMPARE(changed.size(), 1);
    QVERIFY(r.timer("TimerAlarm")->isActive()); // hidden, only the alarm's second wakes it
    QVERIFY(!r.timer("TimerHodiny")->isActive());
    r.rig.ticks.advance(5000);
    r.rig.clock.advance(5000);
    fire(r.session.get(), "TimerAlarm");
    QCOMPARE(fired.size(), 1);
    QCOMPARE(r.session->presence().state(), State::Shown);
    QVERIFY(r.rig.player.sounding);
}

void TestSession::alarmThatFellDueAsleepRingsAtTheWakeUp() {
    Running r;
    r.rig.clock.value = QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0));
    r.tick(0);
    QSignalSpy fired(r.session.get(), &TempikSession::alarmFired);
    r.session->pressAlarm({true, {0, 0, 5}, {}});
    r.wakeAfter(2 * 3600 * 1000);
    QCOMPARE(fired.size(), 1);
    QVERIFY(r.rig.player.sounding);
}

void TestSession::aMissingMelodyCancelsTheAlarm() {
    Running r;
    r.session->settings().set(AppSettings::Key::MelodyFile, r.rig.dataFile("Gone.mid"));
    r.session->pressAlarm({true, {0, 1, 0}, {}});
    QVERIFY(r.session->alarm().isIdle());
    QVERIFY(!r.timer("TimerAlarm")->isActive());
    QCOMPARE(r.rig.dialogs.texts("message").size(), 1);
    QVERIFY(r.rig.dialogs.texts("message").at(0).contains(QStringLiteral("Gone.mid")));
}

void TestSession::shutdownIsCancelledFromTheTray() {
    Running r;
    QSignalSpy changed(r.session.get(), &TempikSession::shutdownChanged);
    r.session->pressShutdown({true, {0, 30, 0}, {}});
    QVERIFY(r.session->shutdown().isArmed());
    r.session->cancelShutdown(); // the tray menu's "Zrušit vypnutí" and the notice's "Zrušit"
    QVERIFY(r.session->shutdown().isIdle());
    QVERIFY(!r.timer("TimerVypnout")->isActive());
    QCOMPARE(changed.size(), 2);
    QVERIFY(r.rig.session.calls.isEmpty());
}

void TestSession::exitSavePutsTheRunOnTopOfTheHistory() {
    Running r;
    QCOMPARE(r.session->history().rowCount(), 0); // shown: the lines are read
    QSignalSpy added(&r.session->history(), &QAbstractItemModel::rowsInserted);
    r.tick(90 * 1000);
    r.session->systemCloseRequest();
    r.session->systemCloseRequest(); // the SIGHUP after SIGTERM saves nothing more
    QCOMPARE(added.size(), 1);
    QCOMPARE(r.session->history().lines(), r.rig.readData(QStringLiteral("Historie.txt")));
    QVERIFY(r.session->history().lines().value(0).endsWith(QStringLiteral("000 : 00 : 01 : 30")));
    // The list shows the run with its time asleep and how it ended.
    QCOMPARE(r.session->history().data(r.session->history().index(0)).toString(),
             r.session->history().lines().value(0) +
                 QStringLiteral(" ||| spánek 000 : 00 : 00 : 00 ||| ukončen se systémem"));
}

// Tempik.dat's fifth line says whether the time asleep counts as running; a change of the
// setting reaches the meter, and the tip tells the new run at once.
void TestSession::countsAsleepGoesToTheMeter_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("counts");
    QTest::newRow("four lines, as earlier versions wrote: counts") << QByteArray() << true;
    QTest::newRow("False: awake time only") << QByteArray("False\r\n") << false;
    QTest::newRow("anything else counts") << QByteArray("false?\r\n") << true;
}

void TestSession::countsAsleepGoesToTheMeter() {
    QFETCH(QByteArray, stored);
    QFETCH(bool, counts);
    Running r(true, false, stored);
    QCOMPARE(r.session->settings().countsAsleep(), counts);
    QCOMPARE(r.session->runMeter().countsAsleep(), counts);
    r.tick(60 * 1000);
    r.wakeAfter(3600 * 1000);
    QSignalSpy tips(r.session.get(), &TempikSession::tipChanged);
    r.session->settings().set(AppSettings::Key::CountsAsleep, !counts);
    QCOMPARE(r.session->runMeter().countsAsleep(), !counts);
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.at(0).at(0).toString(),
             QStringLiteral("Tempik 2.1; dnes program běží: 000 : %1 : 01 : 00, spánek 1:00")
                 .arg(counts ? "00" : "01"));
}

// A shutdown armed for `armed` seconds; then "W" seconds of the wall clock pass awake, or
// "W~S" with S of them asleep, a tick after each (and one every second after the last); "c"
// cancels it. Its warning shows `notices` times, and the computer is powered off `firedAt`
// seconds after the press (-1: never).
void TestSession::shutdownWarningDoesNotCountASleep_data() {
    QTest::addColumn<int>("armed");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("notices");
    QTest::addColumn<int>("firedAt");
    QTest::newRow("awake: at its target") << 120 << "60 60" << 1 << 120;
    QTest::newRow("armed for less than its warning: at its target") << 30 << "30" << 1 << 30;
    QTest::newRow("a sleep cut into the warning: shown anew, waits for the rest")
        << 120 << "60 10 30~25 20" << 2 << 145;
    QTest::newRow("two hours asleep past the target: at the wake-up")
        << 120 << "60 10 7200~7200" << 1 << 7270;
    QTest::newRow("cancelled while the warning holds the firing")
        << 120 << "60 10 30~25 20 3 c" << 2 << -1;
}

void TestSession::shutdownWarningDoesNotCountASleep() {
    QFETCH(int, armed);
    QFETCH(QString, script);
    QFETCH(int, notices);
    QFETCH(int, firedAt);
    Running r;
    r.rig.clock.value = QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0));
    r.tick(0);
    r.session->pressShutdown({true, {0, quint16(armed / 60), quint16(armed % 60)}, {}});
    int wall = 0;
    std::optional<int> fired;
    auto step = [&](int seconds, int asleep) {
        r.wakeAfter(asleep * 1000, (seconds - asleep) * 1000);
        wall += seconds;
        if (!fired && r.rig.session.calls.contains(QStringLiteral("PowerOff")))
            fired = wall;
    };
    for (const QString& token : script.split(QLatin1Char(' '))) {
        if (token == QLatin1String("c"))
            r.session->cancelShutdown();
        else
            step(token.section(QLatin1Char('~'), 0, 0).toInt(),
                 token.section(QLatin1Char('~'), 1, 1).toInt());
    }
    const int until = std::max(firedAt, wall) + 5;
    while (!fired && wall < until) {
        // A held firing wakes each second, a cancelled one not at all.
        QCOMPARE(r.timer("TimerVypnout")->isActive(), !r.session->shutdown().isIdle());
        step(1, 0);
    }
    QCOMPARE(r.rig.notifier.shown.size(), notices);
    QCOMPARE(fired.value_or(-1), firedAt);
    QCOMPARE(r.rig.session.calls.count(QStringLiteral("PowerOff")), firedAt >= 0 ? 1 : 0);
}

// Shared, the session publishes at its start, at the checkpoint's cadence on the wake-ups it
// has anyway, and the run its exit save recorded.
void TestSession::runsArePublishedIntoTheSharedFolder() {
    QTemporaryDir shared;
    Running r(true, false, {}, shared.path());
    SharedFolder& folder = r.session->sharedFolder();
    QCOMPARE(folder.folder(), shared.path());
    QVERIFY(folder.waitForIdle(5000));
    const QString own = shared.path() + QStringLiteral("/Tempik/") + folder.computerId();
    const auto read = [&own](const char* name) {
        QFile file(own + QLatin1Char('/') + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray atStart = read("pocitac.txt");
    QVERIFY(atStart.contains("running=2005-09-18T09:05:03"));
    const auto wakeAfter = [&r](qint64 ms) {
        r.rig.ticks.advance(quint64(ms));
        r.rig.clock.advance(ms);
        r.session->wakeNow();
    };
    wakeAfter(10 * 1000);
    QVERIFY(folder.waitForIdle(5000));
    QCOMPARE(read("pocitac.txt"), atStart); // not due yet
    wakeAfter(50 * 1000);
    QVERIFY(folder.waitForIdle(5000));
    QVERIFY(read("pocitac.txt").contains(";60;60;0;running;"));

    r.session->systemCloseRequest();
    QVERIFY(folder.waitForIdle(5000));
    QVERIFY(read("pocitac.txt").contains("running=\n"));
    QVERIFY(read("behy-2005.txt").contains("2005-09-18T09:05:03"));
    QCOMPARE(folder.snapshot().computers.size(), std::size_t(1));
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
