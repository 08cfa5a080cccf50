// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The clock tick on the wall clock's seconds, and what wakes the program while nobody can see
// the clock: the real main window on fake clocks, its timers fired as the event loop would.

#include "TrayIkona/TrayIkona.h"
#include "app/RunCheckpoint.h"
#include "tests/support/Clicks.h"
#include "tests/support/TestRig.h"
#include "ui/Hlavni/Controls.h"
#include "ui/Hlavni/TfrmHlavni.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

namespace {

const QDate kToday(2005, 9, 18);
const QString kRunTip = QStringLiteral("Tempik 2.1; dnes program běží: ");

} // namespace

class TestClockTick : public WindowTest {
    Q_OBJECT

    QTimer* timer(const char* name) { return control<QTimer>(session_, name); }
    QString label(const char* name) { return control<QLabel>(w_, name)->text(); }
    QString tip() { return control<TTrayIkona>(w_, "TrayIkona1")->Hint(); }
    // Both clocks go on by `ms`, as they do between two wake-ups.
    void advance(qint64 ms) {
        rig_->ticks.advance(quint64(ms));
        rig_->clock.advance(ms);
    }
    // Not the first run, at `now`: hidden in the tray (of the kind `trayKeepsTip` says), or
    // brought up on `sheet`. The first tick of the run has come.
    void start(const QDateTime& now, bool trayKeepsTip, const char* sheet = nullptr) {
        openWindow(
            [&](TestRig& rig) {
                rig.writeInstalled();
                rig.trayKeepsTip = trayKeepsTip;
            },
            now, sheet);
        fire(session_, "TimerHodiny");
    }
    void armAlarmAt(const QDate& date, const QTime& time) {
        control<QTabWidget>(w_, "PageControl1")->setCurrentWidget(control<QWidget>(w_, "Alarm"));
        control<QDateEdit>(w_, "DateTimePicker3")->setDate(date);
        control<QTimeEdit>(w_, "DateTimePicker4")->setTime(time);
        QTest::mouseClick(control<QPushButton>(w_, "btnAlarm"), Qt::LeftButton);
        QVERIFY(timer("TimerAlarm")->isActive());
    }

    // On "Vypínač PC": a power-off in `in`, armed; then the window hides into the tray.
    void armShutdownAndHide(const QTime& in) {
        chooseRadio(control<RadioGroup>(w_, "RGroupVypnout"), 1);
        control<QComboBox>(w_, "ComboBoxVyberVyp")->lineEdit()->setText(QStringLiteral("Vypnout"));
        control<QTimeEdit>(w_, "DateTimePicker2")->setTime(in);
        QTest::mouseClick(control<QPushButton>(w_, "btnVypnout"), Qt::LeftButton);
        control<QAction>(w_, "Skrt1")->trigger();
        QVERIFY(!w_->isVisible());
    }

    // Runs the program's timers as the event loop would for `ms` from now: each time the one
    // due first. Returns "<timer> <s since then>" for each wake-up, "tip <s> <text>" for each
    // tip the tray was sent.
    QStringList runFor(qint64 ms) {
        QStringList out;
        qint64 at = 0;
        qsizetype sent = rig_->trayCalls.size();
        const char* names[] = {"TimerHodiny", "TimerBeh", "TimerAlarm", "TimerVypnout"};
        for (;;) {
            const char* due = nullptr;
            for (const char* name : names)
                if (timer(name)->isActive() &&
                    (!due || timer(name)->interval() < timer(due)->interval()))
                    due = name;
            if (!due || at + timer(due)->interval() > ms)
                break;
            at += timer(due)->interval();
            advance(timer(due)->interval());
            fire(session_, due);
            if (QByteArray(due) != "TimerHodiny" || !w_->isVisible())
                out.append(QStringLiteral("%1 %2").arg(QLatin1String(due)).arg(at / 1000.0));
            for (; sent < rig_->trayCalls.size(); ++sent)
                if (rig_->trayCalls[sent].flags & TrayFlags::Tip)
                    out.append(QStringLiteral("tip %1 %2")
                                   .arg(at / 1000.0)
                                   .arg(QString(rig_->trayCalls[sent].tip).remove(kRunTip)));
        }
        return out;
    }

private slots:

    // Whatever the phase of the second at a tick, the next one comes as the next second
    // begins, and the window shows the second the tick read.
    void nextTickAtTheNextWholeSecond_data() {
        QTest::addColumn<int>("phase");
        QTest::newRow("just begun") << 0;
        QTest::newRow("1 ms late") << 1;
        QTest::newRow("a quarter") << 250;
        QTest::newRow("the last ms") << 999;
    }
    void nextTickAtTheNextWholeSecond() {
        QFETCH(int, phase);
        start(QDateTime(kToday, QTime(10, 0, 0)), true, "TabSheet2");
        rig_->clock.value = QDateTime(kToday, QTime(10, 0, 5, phase));
        fire(session_, "TimerHodiny");
        QVERIFY(timer("TimerHodiny")->isActive());
        QCOMPARE(timer("TimerHodiny")->interval(), 1000 - phase);
        QCOMPARE(label("lblTime"), QStringLiteral("10:00:05"));
    }

    // A set of the wall clock or a wake-up from sleep: the new time shows at once, the tick
    // is armed for the next second of it, the alarm for its second as seen from the new time
    // (and a wake-up into that very second fires it), the run counts the sleep.
    void clockSetOrResumeReArms_data() {
        QTest::addColumn<qint64>("clockMs");
        QTest::addColumn<qint64>("tickMs");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("nextTick");
        QTest::addColumn<int>("alarmIn"); // -1: fired; 0: passed, armed with nothing to wake for
        QTest::addColumn<QString>("run");
        QTest::newRow("set forward past the alarm")
            << qint64(3 * 3600000 + 20 * 60000 + 400) << qint64(0) << "13:20:00" << 600 << 0
            << "000 : 00 : 00 : 00";
        QTest::newRow("set back a day") << qint64(-86400000 - 700) << qint64(0) << "9:59:59" << 700
                                        << 93600700 << "000 : 00 : 00 : 00";
        QTest::newRow("woke into the alarm's second")
            << qint64(2 * 3600000 + 300) << qint64(2 * 3600000) << "12:00:00" << 700 << -1
            << "000 : 02 : 00 : 00";
    }
    void clockSetOrResumeReArms() {
        QFETCH(qint64, clockMs);
        QFETCH(qint64, tickMs);
        QFETCH(QString, time);
        QFETCH(int, nextTick);
        QFETCH(int, alarmIn);
        QFETCH(QString, run);
        start(QDateTime(kToday, QTime(10, 0, 0)), true, "TabSheet2");
        armAlarmAt(kToday, QTime(12, 0, 0));
        QCOMPARE(timer("TimerAlarm")->interval(), 2 * 3600000);

        rig_->clock.advance(clockMs);
        rig_->ticks.advance(quint64(tickMs));
        rig_->clockJumps.jump();
        QCOMPARE(label("lblTime"), time);
        QCOMPARE(timer("TimerHodiny")->interval(), nextTick);
        QCOMPARE(label("lblSpusteneWin"), run);
        if (alarmIn < 0) {
            QVERIFY(!timer("TimerAlarm")->isActive());
            QVERIFY(rig_->player.sounding);
        } else if (alarmIn == 0) {
            QVERIFY(!timer("TimerAlarm")->isActive());
            QVERIFY(!rig_->player.sounding);
            QCOMPARE(control<QPushButton>(w_, "btnAlarm")->text(),
                     QStringLiteral("Zrušit časovač"));
        } else {
            QVERIFY(timer("TimerAlarm")->isActive());
            QCOMPARE(timer("TimerAlarm")->interval(), alarmIn);
        }
    }

    // Hidden in an XEmbed tray only the run's checkpoint wakes the program, which hands the
    // shell the new text to keep for when the tip is asked for. A tray that keeps a copy of
    // the tip gets the run to the minute as the run's minute comes (whatever the phase of the
    // wall clock's second), and the checkpoint keeps its 50 s.
    void tipAndWakesOnEachKindOfTray_data() {
        QTest::addColumn<bool>("trayKeepsTip");
        QTest::addColumn<int>("phase"); // of the wall clock's second at the start
        QTest::addColumn<QString>("tipAtStart");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("XEmbed tray") << false << 200 << "000 : 00 : 00 : 00"
                                     << QStringList{"TimerBeh 50", "tip 50 000 : 00 : 00 : 50"};
        QTest::newRow("StatusNotifier host")
            << true << 200 << "0 h 0 min"
            << QStringList{"TimerBeh 50", "TimerHodiny 60", "tip 60 0 h 1 min"};
        QTest::newRow("StatusNotifier host, another phase")
            << true << 900 << "0 h 0 min"
            << QStringList{"TimerBeh 50", "TimerHodiny 60", "tip 60 0 h 1 min"};
    }
    void tipAndWakesOnEachKindOfTray() {
        QFETCH(bool, trayKeepsTip);
        QFETCH(int, phase);
        QFETCH(QString, tipAtStart);
        QFETCH(QStringList, expected);
        start(QDateTime(kToday, QTime(10, 0, 0, phase)), trayKeepsTip);
        QVERIFY(!w_->isVisible());
        QCOMPARE(tip(), kRunTip + tipAtStart);
        // Up to the next checkpoint, which waits for the disk to have the last one.
        QCOMPARE(runFor(99000), expected);
        QCOMPARE(RunCheckpointFile::fromFileLines(rig_->readData(QStringLiteral("Beh.txt")))
                     .value()
                     .runText,
                 QStringLiteral("000 : 00 : 00 : 50"));
    }

    // A tray that keeps a copy of the tip gets the shutdown countdown each second, and the
    // run to the minute again once the warning is withdrawn.
    void countdownTipCountsEachSecondOnAKeptTip() {
        start(QDateTime(kToday, QTime(10, 0, 0)), true, "Vypnout");
        armShutdownAndHide(QTime(0, 2, 0));
        QStringList woke = runFor(62500);
        QCOMPARE(woke.filter(QStringLiteral("vypne")).size(), 3); // 60, 59, 58 s
        QCOMPARE(woke.filter(QStringLiteral("tip ")).size(), 4);  // and the run's first minute
        QCOMPARE(tip(), QStringLiteral("Počítač se za 58 s vypne."));
        QCOMPARE(timer("TimerHodiny")->interval(), 1000);
        control<QAction>(w_, "ZrusitVypnuti1")->trigger();
        QCOMPARE(tip(), kRunTip + QStringLiteral("0 h 1 min"));
        // Armed at once for the run's next minute: the cancel came at 62 s.
        QCOMPARE(timer("TimerHodiny")->interval(), 58000);
        advance(timer("TimerHodiny")->interval());
        fire(session_, "TimerHodiny");
        QCOMPARE(tip(), kRunTip + QStringLiteral("0 h 2 min"));
        QCOMPARE(timer("TimerHodiny")->interval(), 60000);
    }

    // Armed, then hidden in an XEmbed tray: the shutdown timer wakes for its warning and
    // for its second, the alarm for its own, each once, with nothing ticking in between.
    void hiddenAlarmAndShutdownActOnTheirSecond() {
        start(QDateTime(kToday, QTime(10, 0, 0)), false, "Alarm");
        armAlarmAt(kToday, QTime(10, 30, 0));
        control<QTabWidget>(w_, "PageControl1")->setCurrentWidget(control<QWidget>(w_, "Vypnout"));
        armShutdownAndHide(QTime(0, 20, 0));
        QVERIFY(!timer("TimerHodiny")->isActive());
        QCOMPARE(timer("TimerAlarm")->interval(), 30 * 60000);
        QCOMPARE(timer("TimerVypnout")->interval(), 19 * 60000); // the warning, 10:19:00

        advance(19 * 60000 + 4);
        fire(session_, "TimerVypnout");
        QCOMPARE(rig_->notifier.shown.size(), 1);
        QCOMPARE(tip(), QStringLiteral("Počítač se za 60 s vypne."));
        QCOMPARE(timer("TimerVypnout")->interval(), 60000 - 4);
        QVERIFY(!timer("TimerHodiny")->isActive());

        advance(60000 - 2);
        fire(session_, "TimerVypnout");
        QVERIFY(rig_->session.calls.contains(QStringLiteral("PowerOff")));
        QVERIFY(!timer("TimerVypnout")->isActive());
        QCOMPARE(timer("TimerAlarm")->interval(), 10 * 60000 - 2);

        advance(10 * 60000 - 1);
        fire(session_, "TimerAlarm");
        QVERIFY(rig_->player.sounding);
        QVERIFY(w_->isVisible());
        QCOMPARE(timer("TimerHodiny")->interval(), 999);
    }

    // On an XEmbed tray the tip is drawn here: its text is made when it is asked for, and
    // counts each second while it shows; then the clock sleeps again.
    void xembedTipIsMadeWhenAskedAndCountsWhileShown() {
        start(QDateTime(kToday, QTime(10, 0, 0)), false);
        QCOMPARE(tip(), kRunTip + QStringLiteral("000 : 00 : 00 : 00"));
        advance(70000);
        QCOMPARE(tip(), kRunTip + QStringLiteral("000 : 00 : 00 : 00")); // nobody looked
        rig_->trayShell->showTip();
        QCOMPARE(tip(), kRunTip + QStringLiteral("000 : 00 : 01 : 10"));
        QCOMPARE(rig_->trayCalls.last().tip, tip());
        QVERIFY(timer("TimerHodiny")->isActive());

        advance(1000);
        fire(session_, "TimerHodiny");
        QCOMPARE(tip(), kRunTip + QStringLiteral("000 : 00 : 01 : 11"));
        QCOMPARE(rig_->trayCalls.last().tip, tip());

        rig_->trayShell->tipUp = false; // the pointer left the icon
        advance(1000);
        fire(session_, "TimerHodiny");
        QVERIFY(!timer("TimerHodiny")->isActive());
        QVERIFY(timer("TimerBeh")->isActive());
    }

    // The exit save counts the run up to the exit, however long the clock slept before it.
    void exitSaveCountsTheRunTheClockSleptThrough() {
        start(QDateTime(kToday, QTime(10, 0, 0)), false);
        advance(70000);
        session_->systemCloseRequest();
        QVERIFY(rig_->readData(QStringLiteral("Historie.txt"))
                    .value(0)
                    .endsWith(QStringLiteral("||| 000 : 00 : 01 : 10")));
        QCOMPARE(rig_->readData(QStringLiteral("Tempik.dat")).value(2),
                 QStringLiteral("000 : 00 : 01 : 10"));
    }

    // The window that comes up after the clock slept shows the present at once, and ticks.
    void shownAgainEverythingIsCurrent() {
        start(QDateTime(kToday, QTime(10, 0, 0)), false);
        advance(3723500); // 1:02:03.5
        rig_->trayShell->press(Qt::LeftButton);
        QVERIFY(w_->isVisible());
        QCOMPARE(label("lblTime"), QStringLiteral("11:02:03"));
        QCOMPARE(label("lblSpusteneWin"), QStringLiteral("000 : 01 : 02 : 03"));
        QCOMPARE(timer("TimerHodiny")->interval(), 500);
        QVERIFY(!timer("TimerBeh")->isActive());
    }
};

QTEST_MAIN(TestClockTick)
#include "tst_clocktick.moc"
