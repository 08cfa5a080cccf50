// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/Centring.h"
#include "tests/support/ModalWindow.h"
#include "tests/support/TestRig.h"
#include "ui/Hlavni/TfrmHlavni.h"
#include "ui/OAplikaci/TfrmOAplikaci.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

// Drives the about box and the help command through the main window's menu actions, or through the
// link label itself, and checks what the user would see. Links and pages go to the rig's opener,
// which records the addresses for comparison. What holds only while the modal box is open is
// stored in local variables inside the withDialog callback and compared after the box has closed.
// The working directory is shared by all tests, so it is remembered once and put back after each
// of them.
class TstAboutAndHelp : public QObject {
    Q_OBJECT

    QString startDir;

    // Opens the about box from the menu and checks that it was modal and stood centred over
    // the main window while it was open.
    static void showAboutCentred(Program& program) {
        TfrmOAplikaci* about = program.frmOAplikaci;
        TfrmHlavni* owner = program.frmHlavni.get();
        QPoint shownAt, centred;
        const QPointer<QWidget> modal =
            withDialog([&] { control<QAction>(owner, "Oaplikaci1")->trigger(); },
                       [&](QWidget*) {
                           // A failing QCOMPARE in here would only leave the lambda, so the
                           // positions are just recorded and compared after the box has closed.
                           shownAt = about->pos();
                           // Both sizes include the window frame, as pos() does, so the expected
                           // corner and the real one are measured alike.
                           centred =
                               centredOver(owner->frameGeometry(), about->frameGeometry().size());
                       });
        QCOMPARE(modal, about);
        QCOMPARE(shownAt, centred);
    }

private slots:
    void initTestCase() { startDir = QDir::currentPath(); }
    // The help command makes the data folder the current directory. Without this, the next test
    // would start in the folder of an earlier rig.
    void cleanup() { QDir::setCurrent(startDir); }

    void aboutBoxContent() {
        TestRig rig;
        Program program = rig.start();
        TfrmOAplikaci* about = program.frmOAplikaci;
        QCOMPARE(about->windowTitle(), QStringLiteral("O aplikaci  Tempik 2.1"));
        QCOMPARE(about->size(), QSize(230, 165));
        // Equal minimum and maximum sizes mean that the user cannot resize the box.
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(!(about->windowFlags() &
                  (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(control<QTextEdit>(about, "Memo1")->toPlainText().split(QLatin1Char('\n')),
                 (QStringList{"Tempik 2.1  -  Kvarton 2.1", "Autor: tým Tempik",
                              "Verze 2.1 pro Linux", "E-mail:  tym@tempik.example",
                              "WWW:  www.tempik.example", "Datum: 18.9.2005"}));
        // The memo accepts typing. That is why the keyboard test below has to check that Tab
        // leaves it and does not insert a tab character.
        QVERIFY(!control<QTextEdit>(about, "Memo1")->isReadOnly());
        QCOMPARE(control<QLabel>(about, "Label1")->text(),
                 QStringLiteral("Více informací se dozvíte v nápovědě,"));
        QCOMPARE(control<QLabel>(about, "Label2")->text(),
                 QStringLiteral("nebo na WWW stránkách autora:"));
        QCOMPARE(control<QLabel>(about, "Label3")->text(), QStringLiteral("www.tempik.example"));
        QCOMPARE(control<QLabel>(about, "Label3")->palette().color(QPalette::WindowText),
                 QColor(0, 0, 255));
        QVERIFY(control<QLabel>(about, "Label3")->font().underline());
        QCOMPARE(control<QLabel>(about, "Label3")->cursor().shape(), Qt::PointingHandCursor);
        // All six lines show whole: none wraps, and together they fit the memo.
        about->show();
        // The text is laid out for the real width only once the show and resize events have been
        // handled; line counts taken earlier could be wrong.
        QCoreApplication::processEvents();
        const QTextDocument* memo = control<QTextEdit>(about, "Memo1")->document();
        // Each block is one paragraph of the text, so a line count above 1 means that it was
        // wrapped.
        for (QTextBlock block = memo->begin(); block.isValid(); block = block.next())
            QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
        // The bottom edge of the last line, measured from the top of the document, must lie within
        // the visible height, or the memo would have to scroll.
        const QRectF last = memo->documentLayout()->blockBoundingRect(memo->lastBlock());
        QVERIFY(last.bottom() <= control<QTextEdit>(about, "Memo1")->viewport()->height());
        about->hide();
    }

    // Centred over wherever the main window stands at each showing, even off the screen.
    void aboutBoxCentresAtEveryShowing() {
        TestRig rig;
        Program program = rig.start();
        TfrmHlavni& w = *program.frmHlavni;
        w.show();
        // The second place lies left of the screen's origin, so a box that was pushed back onto
        // the screen would miss the expected point.
        for (QPoint place : {QPoint(294, 171), QPoint(-350, 900)}) {
            w.move(place);
            showAboutCentred(program);
            // A failed comparison returns only from showAboutCentred(), not from this loop, so the
            // result has to be asked for here.
            if (QTest::currentTestFailed())
                return;
        }
    }

    void label3OpensTheWebSite() {
        TestRig rig;
        Program program = rig.start();
        // The click is sent straight to the label, so the box need not be opened for it.
        QTest::mouseClick(control<QLabel>(program.frmOAplikaci, "Label3"), Qt::LeftButton);
        QCOMPARE(rig.opener.opened,
                 QList<QUrl>{QUrl(QStringLiteral("http://www.tempik.example/"))});
    }

    // Without a mouse: Tab leaves the memo for the link, which shows the focus and opens
    // the site on Enter or Space.
    void label3OpensTheWebSiteFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void label3OpensTheWebSiteFromTheKeyboard() {
        QFETCH(int, key);
        TestRig rig;
        Program program = rig.start();
        TfrmHlavni& w = *program.frmHlavni;
        w.show();
        QWidget* focused = nullptr;
        QString name, tabs;
        QPalette::ColorRole shownFocused = QPalette::NoRole;
        bool active = false;
        withDialog([&] { control<QAction>(&w, "Oaplikaci1")->trigger(); },
                   [&](QWidget* about) {
                       // Key presses go to the focus widget, and there is one only once the window
                       // is active. The result is kept and checked first below, since the other
                       // values mean little without it.
                       active = QTest::qWaitForWindowActive(about);
                       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                       focused = QApplication::focusWidget();
                       name = focused ? focused->accessibleName() : QString();
                       // Read before the key press, while the link still has the focus; afterwards
                       // the colour role may have changed.
                       shownFocused = focused ? focused->foregroundRole() : QPalette::NoRole;
                       tabs = control<QTextEdit>(about, "Memo1")->toPlainText();
                       if (focused)
                           QTest::keyClick(focused, Qt::Key(key));
                   });
        auto* link = control<QLabel>(program.frmOAplikaci, "Label3");
        QVERIFY(active);
        QCOMPARE(focused, link);
        QVERIFY(!tabs.contains(QLatin1Char('\t')));
        QCOMPARE(name, QStringLiteral("www.tempik.example"));
        // The link shows the focus by its text colour role, and the next check expects the normal
        // role again once the box has closed.
        QCOMPARE(shownFocused, QPalette::HighlightedText);
        QCOMPARE(link->foregroundRole(), QPalette::WindowText);
        // Exactly one entry: a single key press must not open the site twice.
        QCOMPARE(rig.opener.opened,
                 QList<QUrl>{QUrl(QStringLiteral("http://www.tempik.example/"))});
    }

    // Both rows expect the same result: the address is handed to the opener without a message,
    // whether or not the page exists.
    void helpOpensThePageInTheDataFolder_data() {
        QTest::addColumn<bool>("pagePresent");
        QTest::newRow("page present") << true;
        QTest::newRow("page missing") << false;
    }
    void helpOpensThePageInTheDataFolder() {
        QFETCH(bool, pagePresent);
        TestRig rig;
        Program program = rig.start();
        // Drops the notices of the start, so that the empty list expected at the end covers only
        // the help command.
        rig.dialogs.clear();
        if (!pagePresent)
            QFile::remove(rig.dataFile(QStringLiteral("Help.html")));
        control<QAction>(program.frmHlavni.get(), "Npovdakprogramu1")->trigger();
        QCOMPARE(rig.opener.opened,
                 QList<QUrl>{QUrl::fromLocalFile(rig.dataFile(QStringLiteral("Help.html")))});
        // Opening the help also changes the current directory to the data folder, and cleanup()
        // undoes this.
        QCOMPARE(QDir::current(), QDir(rig.dataFolder()));
        QCOMPARE(rig.dialogs.texts(), QStringList{});
    }
};

QTEST_MAIN(TstAboutAndHelp)
#include "tst_aboutandhelp.moc"
