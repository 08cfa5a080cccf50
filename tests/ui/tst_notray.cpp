// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// A desktop without a tray: the window never hides into nothing, it waits in the taskbar;
// a tray that appears later takes it, and a tray that goes away gives it back.

#include "TrayIkona/TrayIkona.h"
#include "tests/support/TestRig.h"
#include "ui/Hlavni/TfrmHlavni.h"

#include <QAction>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

namespace {

// A data folder after its first run (start-up is silent), on a desktop with or without a
// tray.
struct Desktop : TestRig {
    explicit Desktop(bool tray) {
        trayPresent = tray;
        writeInstalled("000 : 01 : 00 : 00");
    }
};

TTrayIkona* tray(const TfrmHlavni& w) {
    return control<TTrayIkona>(&w, "TrayIkona1");
}

bool waitsInTheTaskbar(const TfrmHlavni& w) {
    return w.isVisible() && w.isMinimized() && !tray(w)->IconVisible();
}

bool hiddenInTheTray(const Program& p) {
    const TfrmHlavni& w = *p.frmHlavni;
    return !w.isVisible() && tray(w)->IconVisible() && p.session->presence().closeAllowed();
}

} // namespace

class TestNoTray : public QObject {
    Q_OBJECT
private slots:
    void hiddenStartShowsTheWindow() {
        Desktop rig(false);
        Program p = rig.start();
        TfrmHlavni& w = *p.frmHlavni;
        QVERIFY(w.isVisible());
        QVERIFY(!tray(w)->IconVisible());
        QVERIFY(!p.session->presence().closeAllowed());
        QVERIFY(rig.dialogs.shown.isEmpty());
    }

    void firstRunNoticeStillAppears() {
        TestRig rig;
        rig.trayPresent = false;
        Program p = rig.start();
        TfrmHlavni& w = *p.frmHlavni;
        QVERIFY(rig.dialogs.texts().join(u'\n').contains(QStringLiteral("přidání do registru")));
        QVERIFY(w.isVisible());
        QCOMPARE(control<QTabWidget>(&w, "PageControl1")->currentIndex(), 5);
    }

    void hidingGoesToTheTaskbar_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("close button") << "close";
        QTest::newRow("Minimalizovat") << "menu";
        QTest::newRow("minimise button after the first tick") << "minimise";
    }
    void hidingGoesToTheTaskbar() {
        QFETCH(QString, how);
        Desktop rig(false);
        Program p = rig.start();
        TfrmHlavni& w = *p.frmHlavni;
        QSignalSpy ended(p.session.get(), &TempikSession::programEnded);
        fire(p.session.get(), "TimerHodiny");
        if (how == QLatin1String("close")) {
            QVERIFY(!w.close());
        } else if (how == QLatin1String("menu")) {
            control<QAction>(&w, "Skrt1")->trigger();
        } else {
            w.setWindowState(Qt::WindowMinimized);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }
        QVERIFY(waitsInTheTaskbar(w));
        QVERIFY(!p.session->presence().closeAllowed());
        QCOMPARE(ended.size(), 0);
        QCOMPARE(rig.readData("Historie.txt"), QStringList());
        // "Zobrazit" (from the running program's hand-over) brings it back.
        p.session->bringToFront();
        QVERIFY(w.isVisible() && !w.isMinimized());
    }

    // Rows: what the user did before the tray appeared, and whether the tray then takes the
    // window.
    void trayAppearingTakesAWaitingWindow_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("taken");
        QTest::newRow("nothing: shown by the hidden start") << "" << true;
        QTest::newRow("minimised it") << "minimise" << true;
        QTest::newRow("brought it up on purpose") << "show" << false;
    }
    void trayAppearingTakesAWaitingWindow() {
        QFETCH(QString, before);
        QFETCH(bool, taken);
        Desktop rig(false);
        Program p = rig.start();
        TfrmHlavni& w = *p.frmHlavni;
        control<QTabWidget>(&w, "PageControl1")->setCurrentIndex(3);
        if (before == QLatin1String("minimise"))
            control<QAction>(&w, "Skrt1")->trigger();
        else if (before == QLatin1String("show"))
            p.session->bringToFront();
        rig.trayShell->setAvailable(true);
        if (taken) {
            QVERIFY(hiddenInTheTray(p));
            rig.trayShell->press(Qt::LeftButton);
        } else {
            QVERIFY(!tray(w)->IconVisible());
        }
        QVERIFY(w.isVisible() && !w.isMinimized());
        QCOMPARE(control<QTabWidget>(&w, "PageControl1")->currentIndex(), 3);
        // From now on the usual tray life: the close button hides into the tray.
        QVERIFY(!w.close());
        QVERIFY(hiddenInTheTray(p));
    }

    // Where the desktop's theme lacks the icon, our own pictures serve every tray size.
    void trayIconHasOwnPicturesForEveryTraySize() {
        Desktop rig(true);
        Program p = rig.start();
        const QIcon icon = tray(*p.frmHlavni)->Icon();
        for (int size : {16, 22, 32, 48, 64})
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                     qPrintable(QString::number(size)));
    }

    void trayGoingAwayGivesTheWindowBack() {
        Desktop rig(true);
        Program p = rig.start();
        TfrmHlavni& w = *p.frmHlavni;
        QVERIFY(hiddenInTheTray(p));
        rig.trayShell->setAvailable(false);
        QVERIFY(waitsInTheTaskbar(w));
        rig.trayShell->setAvailable(true);
        QVERIFY(hiddenInTheTray(p));
    }
};

QTEST_MAIN(TestNoTray)
#include "tst_notray.moc"
