// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Shown, hidden in the tray, waiting for a tray, ended: the main window on the fake tray
// shell, taken from a start through what the user, the tray and the system do, and what the
// window and the icon show after each, with whether a close would end the program.

#include "TrayIkona/TrayIkona.h"
#include "tests/support/TestRig.h"
#include "ui/Hlavni/TfrmHlavni.h"

#include <QAction>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// "shown", "taskbar" (shown minimised), "tray" (only the icon) or "ended".
QString look(const TfrmHlavni& w, const QSignalSpy& ended) {
    const bool icon = control<TTrayIkona>(&w, "TrayIkona1")->IconVisible();
    if (!ended.isEmpty())
        return icon || w.isVisible() ? QStringLiteral("ended, but still up")
                                     : QStringLiteral("ended");
    if (w.isVisible() && !icon)
        return w.isMinimized() ? QStringLiteral("taskbar") : QStringLiteral("shown");
    if (!w.isVisible() && icon)
        return QStringLiteral("tray");
    return QStringLiteral("window and icon both ") + (icon ? "up" : "gone");
}

} // namespace

class TestPresence : public QObject {
    Q_OBJECT

    // One step of the user, the tray or the system.
    static void step(const QString& what, TestRig& rig, Program& p) {
        TfrmHlavni& w = *p.frmHlavni;
        if (what == QLatin1String("tray comes")) {
            rig.trayShell->setAvailable(true);
        } else if (what == QLatin1String("tray goes")) {
            rig.trayShell->setAvailable(false);
        } else if (what == QLatin1String("icon clicked")) {
            rig.trayShell->press(Qt::LeftButton);
        } else if (what == QLatin1String("Minimalizovat")) {
            control<QAction>(&w, "Skrt1")->trigger();
        } else if (what == QLatin1String("minimise button")) {
            w.setWindowState(Qt::WindowMinimized);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        } else if (what == QLatin1String("close")) {
            w.close();
        } else if (what == QLatin1String("close, option off")) {
            control<QCheckBox>(&w, "CheckBoxZavirani")->setChecked(false);
            w.close();
        } else if (what == QLatin1String("quit, no")) {
            rig.dialogs.answers.enqueue(false);
            control<QAction>(&w, "Konec2")->trigger();
        } else if (what == QLatin1String("quit, yes")) {
            rig.dialogs.answers.enqueue(true);
            control<QAction>(&w, "Konec2")->trigger();
        } else if (what == QLatin1String("system close")) {
            p.session->systemCloseRequest();
        } else {
            QFAIL(qPrintable(QStringLiteral("no step ") + what));
        }
    }

private slots:
    void transitions_data() {
        QTest::addColumn<bool>("tray");     // a tray at the start
        QTest::addColumn<bool>("firstRun"); // the first run opens the window
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("look"); // after the steps
        QTest::addColumn<bool>("closeAllowed");
        using L = QStringList;

        QTest::newRow("start") << true << false << L{} << "tray" << true;
        QTest::newRow("first run") << true << true << L{} << "shown" << false;
        QTest::newRow("start without a tray") << false << false << L{} << "shown" << false;
        QTest::newRow("first run without a tray") << false << true << L{} << "shown" << false;
        QTest::newRow("icon clicked") << true << false << L{"icon clicked"} << "shown" << false;
        QTest::newRow("Minimalizovat") << true << true << L{"Minimalizovat"} << "tray" << true;
        QTest::newRow("minimise button") << true << true << L{"minimise button"} << "tray" << true;
        QTest::newRow("Minimalizovat without a tray")
            << false << true << L{"Minimalizovat"} << "taskbar" << false;
        QTest::newRow("minimise button without a tray")
            << false << true << L{"minimise button"} << "taskbar" << false;

        // A tray that comes takes the window that waits for it, not one brought up on
        // purpose; a tray that goes gives back the window hidden in it.
        QTest::newRow("tray comes, shown by a hidden start")
            << false << false << L{"tray comes"} << "tray" << true;
        QTest::newRow("tray comes, minimised")
            << false << true << L{"Minimalizovat", "tray comes"} << "tray" << true;
        QTest::newRow("tray comes, brought up on purpose")
            << false << false << L{"icon clicked", "tray comes"} << "shown" << false;
        QTest::newRow("tray comes, first run")
            << false << true << L{"tray comes"} << "shown" << false;
        QTest::newRow("tray goes, hidden in it")
            << true << false << L{"tray goes"} << "taskbar" << false;
        QTest::newRow("tray goes, shown") << true << true << L{"tray goes"} << "shown" << false;
        QTest::newRow("tray goes and comes back")
            << true << false << L{"tray goes", "tray comes"} << "tray" << true;
        QTest::newRow("tray comes back, then the icon clicked")
            << true << false << L{"tray goes", "tray comes", "icon clicked"} << "shown" << false;

        // A close with the window up hides it while the option says so; hidden, or once the
        // user chose to quit, it ends the program.
        QTest::newRow("close, shown") << true << true << L{"close"} << "tray" << true;
        QTest::newRow("close, shown, no tray") << false << true << L{"close"} << "taskbar" << false;
        QTest::newRow("close, option off")
            << true << true << L{"close, option off"} << "ended" << true;
        QTest::newRow("close, hidden in the tray")
            << true << false << L{"close"} << "ended" << true;
        QTest::newRow("quit, answered no") << true << true << L{"quit, no"} << "shown" << false;
        QTest::newRow("quit from the tray") << true << false << L{"quit, yes"} << "ended" << true;
        QTest::newRow("quit, shown") << true << true << L{"quit, yes"} << "ended" << true;
        QTest::newRow("system close, shown")
            << true << true << L{"system close"} << "ended" << true;
        QTest::newRow("system close, waiting for a tray")
            << false << false << L{"system close"} << "ended" << true;
    }
    void transitions() {
        QFETCH(bool, tray);
        QFETCH(bool, firstRun);
        QFETCH(QStringList, steps);
        QFETCH(QString, look);
        QFETCH(bool, closeAllowed);
        TestRig rig;
        rig.trayPresent = tray;
        rig.writeInstalled();
        if (firstRun)
            rig.writeSettings("000 : 00 : 00 : 00", "True");
        Program p = rig.start();
        TfrmHlavni& w = *p.frmHlavni;
        QSignalSpy ended(p.session.get(), &TempikSession::programEnded);
        fire(p.session.get(),
             "TimerHodiny"); // the first tick binds the minimise button to the tray
        for (const QString& s : steps) {
            step(s, rig, p);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(::look(w, ended), look);
        QCOMPARE(p.session->presence().closeAllowed(), closeAllowed);
    }

    // A hide arms the timers once, for the clock that then sleeps: hidden in an XEmbed tray
    // only the run's checkpoint wakes.
    void hidingLeavesOnlyTheCheckpoint() {
        TestRig rig;
        rig.writeInstalled();
        rig.writeSettings("000 : 00 : 00 : 00", "True");
        rig.trayKeepsTip = false;
        Program p = rig.start();
        TfrmHlavni& w = *p.frmHlavni;
        fire(p.session.get(), "TimerHodiny");
        QVERIFY(control<QTimer>(p.session.get(), "TimerHodiny")->isActive());
        control<QAction>(&w, "Skrt1")->trigger();
        QVERIFY(!control<QTimer>(p.session.get(), "TimerHodiny")->isActive());
        QVERIFY(control<QTimer>(p.session.get(), "TimerBeh")->isActive());
        rig.trayShell->press(Qt::LeftButton);
        QVERIFY(control<QTimer>(p.session.get(), "TimerHodiny")->isActive());
        QVERIFY(!control<QTimer>(p.session.get(), "TimerBeh")->isActive());
    }
};

QTEST_MAIN(TestPresence)
#include "tst_presence.moc"
