// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's life: shown, hidden in the tray, ended with an exit save; the clock tick
// with its run-time meter, calendar and face; the skin chooser.

#include "TrayIkona/TrayIkona.h"
#include "clock/ClockFaceView.h"
#include "tests/support/ModalWindow.h"
#include "tests/support/TestRig.h"
#include "ui/Hlavni/Controls.h"
#include "ui/Hlavni/TfrmHlavni.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

// quitAsksFirst compares the box's text with this constant letter for letter, so a change of
// wording, spacing or accents in the program has to be made here too.
const QString kQuitQuestion = QStringLiteral(
    "Pokud program uzavřete, tak přijdete o možnost sledovat dobu po kterou program běží. "
    "Opravdu si tedy přejete program ukončit?");

// A rig whose data folder already went through a first run: start-up is silent and hidden.
struct Installed : TestRig {
    // The default total lies two seconds short of two days, so a short run already carries through
    // seconds, minutes, hours and days.
    explicit Installed(const QByteArray& total = "001 : 23 : 59 : 58") { writeInstalled(total); }
};

} // namespace

// Each slot but the question box pair builds its own Installed rig and starts the program on it,
// so no test sees another's files or answers. Time has two sources, moved by hand: rig.ticks feeds
// the run-time count, rig.clock the date and time shown. Moving them shows nothing by itself; the
// tests then fire TimerHodiny on the session. Endings are judged from what is left behind: the
// lines of Historie.txt, the fields of Tempik.dat and the boxes recorded in rig.dialogs.
class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void tickCountsTheRunAndTheTotal();
    void closeButtonHidesWhileTheOptionIsTicked();
    void closeButtonEndsWithExitSaveWithoutTheOption();
    void hiddenWindowClosesAtOnce();
    void quitAsksFirst_data();
    void quitAsksFirst();
    void realQuestionBoxAnswers_data();
    void realQuestionBoxAnswers();
    void twoRunsGiveTwoHistoryLinesNewestFirst();
    void exitBeforeTheFirstTick();
    void failedExitSaveKeepsRunning();
    void systemRequestIsAlwaysAllowedAndSavesOnce();
    void systemRequestEndsEvenWhenTheSaveFails();
    void trayClickShowsTheSameTab();
    void minimisingHidesOnlyAfterTheFirstTick();
    void calendarMovesOnlyAtMidnight();
    void faceShowsTheSkinOrTheCircle();
    void skinChooserStartsInSkinsAndTakesEffect();
};

// Ticks once while hidden and once while shown, and compares the meter, the tray tip and the
// labels. The labels must be right as soon as the window appears, with no further tick.
void TestWindow::tickCountsTheRunAndTheTotal() {
    Installed rig;
    Program p = rig.start();
    TfrmHlavni& w = *p.frmHlavni;
    rig.ticks.advance(3723000); // 1:02:03
    rig.clock.advance(3723000);
    fire(p.session.get(), "TimerHodiny"); // hidden in the tray: the count and the tip
    // The stored 23:59:58 plus 1:02:03 makes 25:02:01, so one day is carried: day 1 becomes 2 and
    // 01:02:01 remains.
    QCOMPARE(p.session->runMeter().totalText(), QStringLiteral("002 : 01 : 02 : 01"));
    QCOMPARE(p.session->runMeter().runText(), QStringLiteral("000 : 01 : 02 : 03"));
    QCOMPARE(control<TTrayIkona>(&w, "TrayIkona1")->Hint(),
             QStringLiteral("Tempik 2.1; dnes program běží: 1 h 2 min")); // a kept tip
    rig.trayShell->press(Qt::LeftButton); // the window shows what the last tick counted at once
    QCOMPARE(control<QLabel>(&w, "lblSpustenehoPC")->text(), QStringLiteral("002 : 01 : 02 : 01"));
    QCOMPARE(control<QLabel>(&w, "lblSpusteneWin")->text(), QStringLiteral("000 : 01 : 02 : 03"));
    QCOMPARE(control<QLabel>(&w, "lblTime")->text(), QStringLiteral("10:07:06"));
    // A late tick shows the true time: the count follows the tick count, not the ticks.
    rig.ticks.advance(5500);
    // 5.5 s more makes 3728.5 s of ticks, shown as 1:02:08 with the half second dropped. Counting
    // one second for each timer call would give 1:02:04.
    rig.clock.advance(5500);
    fire(p.session.get(), "TimerHodiny");
    QCOMPARE(control<QLabel>(&w, "lblSpusteneWin")->text(), QStringLiteral("000 : 01 : 02 : 08"));
    QCOMPARE(control<QLabel>(&w, "lblTime")->text(), QStringLiteral("10:07:11"));
}

void TestWindow::closeButtonHidesWhileTheOptionIsTicked() {
    Installed rig;
    Program p = rig.start();
    TfrmHlavni& w = *p.frmHlavni;
    rig.trayShell->press(Qt::LeftButton);
    QVERIFY(w.isVisible());
    // closeAllowed is false while the window is shown with the option ticked, and turns true once
    // it is hidden. The same close() therefore hides the first time and would end the program the
    // next.
    QVERIFY(!p.session->presence().closeAllowed());
    QVERIFY(!w.close());
    QVERIFY(!w.isVisible());
    QVERIFY(control<TTrayIkona>(&w, "TrayIkona1")->IconVisible());
    QVERIFY(p.session->presence().closeAllowed());
    // QFileInfo gives size 0 for a missing file as well as an empty one, so this holds either way:
    // hiding has stored no run.
    QCOMPARE(QFileInfo(rig.dataFile("Historie.txt")).size(), 0);
}

void TestWindow::closeButtonEndsWithExitSaveWithoutTheOption() {
    Installed rig;
    Program p = rig.start();
    TfrmHlavni& w = *p.frmHlavni;
    QSignalSpy ended(p.session.get(), &TempikSession::programEnded);
    rig.trayShell->press(Qt::LeftButton);
    control<QTabWidget>(&w, "PageControl1")->setCurrentIndex(5);
    // The point is given because mouseClick otherwise aims at the widget's centre, and a check box
    // reacts only on its indicator and text. The tab is switched first so that the box is on the
    // visible page.
    QTest::mouseClick(control<QCheckBox>(&w, "CheckBoxZavirani"), Qt::LeftButton, {}, QPoint(5, 8));
    QVERIFY(!control<QCheckBox>(&w, "CheckBoxZavirani")->isChecked());
    rig.ticks.advance(1000);
    fire(p.session.get(), "TimerHodiny");
    QVERIFY(w.close());
    QCOMPARE(ended.count(), 1);
    QVERIFY(rig.dialogs.shown.isEmpty());
    // Field 2 of Tempik.dat is the total: the stored 23:59:58 plus the single second ticked above.
    QCOMPARE(rig.readData("Tempik.dat").value(2), QStringLiteral("001 : 23 : 59 : 59"));
    QCOMPARE(rig.readData("Historie.txt").size(), 1);
    QVERIFY(!control<TTrayIkona>(&w, "TrayIkona1")->IconVisible());
}

// Starting leaves the window hidden, where close() ends the program although the option is still
// ticked. The history line proves that this was an exit with a save and not one more hide.
void TestWindow::hiddenWindowClosesAtOnce() {
    Installed rig;
    Program p = rig.start();
    QVERIFY(!p.frmHlavni->isVisible());
    QVERIFY(p.frmHlavni->close());
    QVERIFY(rig.dialogs.shown.isEmpty());
    QCOMPARE(rig.readData("Historie.txt").size(), 1);
}

// Crosses both menu actions with both answers, since each action has to lead to the same question
// and the same result.
void TestWindow::quitAsksFirst_data() {
    QTest::addColumn<bool>("fromTray");
    QTest::addColumn<bool>("yes");
    QTest::newRow("menu, No") << false << false;
    QTest::newRow("menu, Yes") << false << true;
    QTest::newRow("tray menu, No") << true << false;
    QTest::newRow("tray menu, Yes") << true << true;
}

void TestWindow::quitAsksFirst() {
    QFETCH(bool, fromTray);
    QFETCH(bool, yes);
    Installed rig;
    Program p = rig.start();
    TfrmHlavni& w = *p.frmHlavni;
    rig.trayShell->press(Qt::LeftButton);
    // The answer has to be queued before the trigger, because the question is asked and answered
    // inside that call.
    rig.dialogs.answers.enqueue(yes);
    (fromTray ? control<QAction>(&w, "Konec2") : control<QAction>(&w, "Konec1"))->trigger();
    // value(0) yields an empty entry when no box was shown, so the comparison fails cleanly where
    // first() would assert.
    QCOMPARE(rig.dialogs.shown.value(0).kind, QStringLiteral("warning"));
    QCOMPARE(rig.dialogs.shown.value(0).text, kQuitQuestion);
    QCOMPARE(w.isVisible(), !yes);
    QCOMPARE(p.session->presence().closeAllowed(), yes);
    // Only Yes stores the run; after No the window stays up and the history stays empty.
    QCOMPARE(rig.readData("Historie.txt").size(), yes ? 1 : 0);
}

// The real box: caption, buttons, Yes by default, Escape answers No.
void TestWindow::realQuestionBoxAnswers_data() {
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("answer");
    QTest::newRow("warning, Enter") << false << int(Qt::Key_Return) << true;
    QTest::newRow("warning, Escape") << false << int(Qt::Key_Escape) << false;
    QTest::newRow("confirm, Enter") << true << int(Qt::Key_Return) << true;
    QTest::newRow("confirm, Escape") << true << int(Qt::Key_Escape) << false;
}

// Uses QtDialogs itself in place of the rig's recorded dialogs. The call blocks until the box is
// answered, so the second lambda reads the box and presses the key while the first is still
// waiting.
void TestWindow::realQuestionBoxAnswers() {
    QFETCH(bool, confirm);
    QFETCH(int, key);
    QFETCH(bool, answer);
    QtDialogs dialogs;
    QString caption;
    QStringList buttons;
    // Starts as the wrong answer, so the comparison below passes only if the call really returned
    // the expected one.
    bool result = !answer;
    bool boxShown = false; // the box lives on the stack of the call: gone when it returns
    withDialog(
        [&] {
            result = confirm ? dialogs.confirmYesNo(QStringLiteral("?"))
                             : dialogs.warningYesNo(QStringLiteral("?"));
        },
        [&](QWidget* shown) {
            auto* box = qobject_cast<QMessageBox*>(shown);
            // Any other window leaves boxShown false, and the check after the call then fails.
            if (!box)
                return;
            boxShown = true;
            // Caption and button texts are copied before the key is pressed, since the key closes
            // the box.
            caption = box->windowTitle();
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            QTest::keyClick(box, Qt::Key(key));
        });
    QVERIFY(boxShown);
    QCOMPARE(result, answer);
    QCOMPARE(caption, confirm ? QStringLiteral("Potvrzení") : QStringLiteral("Varování"));
    // Button order may differ between platforms; sorting makes the comparison independent of it.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"&Ano", "&Ne"}));
}

void TestWindow::twoRunsGiveTwoHistoryLinesNewestFirst() {
    Installed rig("000 : 00 : 00 : 00");
    rig.clock.value = QDateTime(QDate(2005, 9, 18), QTime(9, 5, 3));
    {
        // The inner block destroys the first program before the second starts, so the second run
        // can know the total only from the stored files.
        Program p = rig.start();
        // 31207 s is 8 h (28800) + 40 min (2400) + 7 s, and the clock is set to match: 09:05:03 +
        // 8:40:07 = 17:45:10.
        rig.ticks.advance(31207000); // 8:40:07
        rig.clock.value = QDateTime(QDate(2005, 9, 18), QTime(17, 45, 10));
        fire(p.session.get(), "TimerHodiny");
        QVERIFY(p.frmHlavni->close());
    }
    // The fields are start, end, total and run. Total and run agree here because the stored total
    // was zero; in the second run they differ, which pins their order.
    QCOMPARE(rig.readData("Historie.txt"),
             QStringList{"18.09.2005---09:05:03 ||| 18.09.2005---17:45:10 ||| "
                         "000 : 08 : 40 : 07 ||| 000 : 08 : 40 : 07"});
    rig.clock.value = QDateTime(QDate(2005, 9, 19), QTime(10, 0, 0));
    Program p = rig.start();
    QCOMPARE(p.session->runMeter().savedTotal(), (Duration{0, 8, 40, 7}));
    rig.ticks.advance(60000);
    rig.clock.advance(60000);
    fire(p.session.get(), "TimerHodiny");
    QVERIFY(p.frmHlavni->close());
    const QStringList lines = rig.readData("Historie.txt");
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first(), QStringLiteral("19.09.2005---10:00:00 ||| 19.09.2005---10:01:00 ||| "
                                           "000 : 08 : 41 : 07 ||| 000 : 00 : 01 : 00"));
    // The list shows more than these file lines hold: the time asleep and how the run ended are
    // added to each.
    QStringList shown;
    shown = shownTexts(control<QListView>(p.frmHlavni.get(), "LBoxHistorie"));
    QCOMPARE(shown,
             (QStringList{lines.at(0) + " ||| spánek 000 : 00 : 00 : 00 ||| ukončen uživatelem",
                          lines.at(1) + " ||| spánek 000 : 00 : 00 : 00 ||| ukončen uživatelem"}));
    QCOMPARE(rig.readData("Tempik.dat").value(2), QStringLiteral("000 : 08 : 41 : 07"));
}

// With no tick nothing has been counted, so the stored total must come back unchanged and not as
// zero.
void TestWindow::exitBeforeTheFirstTick() {
    Installed rig("012 : 03 : 20 : 45");
    Program p = rig.start();
    QVERIFY(p.frmHlavni->close());
    QCOMPARE(rig.readData("Tempik.dat").value(2), QStringLiteral("012 : 03 : 20 : 45"));
    // The line ends with the separator because the last field, the run's length, stays empty.
    QVERIFY(rig.readData("Historie.txt").value(0).endsWith(QStringLiteral(" ||| ")));
}

void TestWindow::failedExitSaveKeepsRunning() {
    Installed rig;
    rig.writeData("Historie.txt", "older run\r\n");
    Program p = rig.start();
    TfrmHlavni& w = *p.frmHlavni;
    const QString moved = rig.folder() + QStringLiteral("/Data.moved");
    // Renaming the folder makes the writes of the exit save fail while the program is running.
    QVERIFY(QDir().rename(rig.dataFolder(), moved)); // the data folder is gone
    QVERIFY(!w.close());
    QCOMPARE(rig.dialogs.shown.size(), 1);
    QCOMPARE(rig.dialogs.shown.first().kind, QStringLiteral("error"));
    // The history is written first: its error names it, with the reason in Czech.
    QCOMPARE(rig.dialogs.shown.first().text,
             QStringLiteral("Soubor „%1“ nelze vytvořit. Soubor nebo složka neexistuje.")
                 .arg(rig.dataFile("Historie.txt")));
    // Only the older run is listed: the run that could not be stored must not stay in the list, or
    // the next quit would show it twice.
    QCOMPARE(shownTexts(control<QListView>(&w, "LBoxHistorie")).size(), 1);
    // Back in place, the next quit stores the run once.
    QVERIFY(QDir().rename(moved, rig.dataFolder()));
    QVERIFY(w.close());
    // Two lines, not three: the failed attempt left nothing that the second one repeats.
    QCOMPARE(rig.readData("Historie.txt").size(), 2);
    QCOMPARE(rig.readData("Historie.txt").value(1), QStringLiteral("older run"));
}

void TestWindow::systemRequestIsAlwaysAllowedAndSavesOnce() {
    Installed rig;
    Program p = rig.start();
    QSignalSpy ended(p.session.get(), &TempikSession::programEnded);
    rig.trayShell->press(Qt::LeftButton); // shown, option ticked: a close button would only hide
    p.session->systemCloseRequest();
    // The second request must neither end the program again nor add a second history line.
    p.session->systemCloseRequest(); // the SIGHUP after SIGTERM
    QCOMPARE(ended.count(), 1);
    QCOMPARE(rig.readData("Historie.txt").size(), 1);
    QVERIFY(rig.dialogs.shown.isEmpty());
}

// The counterpart of failedExitSaveKeepsRunning: the same lost folder, but here the failure may
// neither stop the exit nor open a box.
void TestWindow::systemRequestEndsEvenWhenTheSaveFails() {
    Installed rig;
    Program p = rig.start();
    QSignalSpy ended(p.session.get(), &TempikSession::programEnded);
    QVERIFY(QDir().rename(rig.dataFolder(), rig.folder() + QStringLiteral("/gone")));
    p.session->systemCloseRequest(); // nobody can answer a box now: the program ends
    QCOMPARE(ended.count(), 1);
    QVERIFY(rig.dialogs.shown.isEmpty());
}

// Goes through hide and show by the menu actions and checks that the page, the tray icon and
// closeAllowed follow.
void TestWindow::trayClickShowsTheSameTab() {
    Installed rig;
    Program p = rig.start();
    TfrmHlavni& w = *p.frmHlavni;
    rig.trayShell->press(Qt::LeftButton);
    QVERIFY(w.isVisible());
    QVERIFY(!control<TTrayIkona>(&w, "TrayIkona1")->IconVisible());
    control<QTabWidget>(&w, "PageControl1")->setCurrentIndex(3);
    control<QAction>(&w, "Skrt1")->trigger();
    QVERIFY(!w.isVisible());
    QVERIFY(control<TTrayIkona>(&w, "TrayIkona1")->IconVisible());
    control<QAction>(&w, "Zobrazit1")->trigger();
    QVERIFY(w.isVisible());
    QCOMPARE(control<QTabWidget>(&w, "PageControl1")->currentIndex(), 3);
    QVERIFY(!p.session->presence().closeAllowed());
}

void TestWindow::minimisingHidesOnlyAfterTheFirstTick() {
    Installed rig;
    Program p = rig.start();
    TfrmHlavni& w = *p.frmHlavni;
    rig.trayShell->press(Qt::LeftButton);
    w.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    // Qt counts a minimised window as visible, so isVisible() turns false only when the program
    // itself hides it.
    QVERIFY(w.isVisible());
    QVERIFY(!p.session->presence().closeAllowed());
    fire(p.session.get(), "TimerHodiny");
    // The window is restored first, because minimising it again while still minimised would be no
    // change of state.
    w.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    w.setWindowState(Qt::WindowMinimized);
    // Hiding may come only after the event loop has run, so the check is repeated until it holds
    // or times out.
    QTRY_VERIFY(!w.isVisible());
    QVERIFY(control<TTrayIkona>(&w, "TrayIkona1")->IconVisible());
    QVERIFY(p.session->presence().closeAllowed());
}

// Starts two seconds before the new year, so one step stays within the day and the next changes
// day, month and year together.
void TestWindow::calendarMovesOnlyAtMidnight() {
    Installed rig;
    rig.clock.value = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58));
    Program p = rig.start();
    TfrmHlavni& w = *p.frmHlavni;
    QCOMPARE(control<QCalendarWidget>(&w, "MonthCalendar")->selectedDate(), QDate(2026, 12, 31));
    control<QCalendarWidget>(&w, "MonthCalendar")
        ->setCurrentPage(2026, 6); // the user browses to June
    rig.clock.advance(1000);
    fire(p.session.get(), "TimerHodiny");
    // The browsed page survives a tick within the same day; resetting the calendar on every tick
    // would throw the user back to December.
    QCOMPARE(control<QCalendarWidget>(&w, "MonthCalendar")->monthShown(), 6);
    rig.clock.advance(1000); // midnight
    fire(p.session.get(), "TimerHodiny");
    QCOMPARE(control<QCalendarWidget>(&w, "MonthCalendar")->selectedDate(), QDate(2027, 1, 1));
    QCOMPARE(control<QCalendarWidget>(&w, "MonthCalendar")->monthShown(), 1);
    QCOMPARE(control<QCalendarWidget>(&w, "MonthCalendar")->yearShown(), 2027);
}

void TestWindow::faceShowsTheSkinOrTheCircle() {
    Installed rig;
    rig.clock.value = QDateTime(QDate(2026, 1, 1), QTime(3, 0, 0));
    Program p = rig.start();
    TfrmHlavni& w = *p.frmHlavni;
    rig.trayShell->press(Qt::LeftButton);
    fire(p.session.get(), "TimerHodiny");
    const QImage face = control<ClockFaceView>(&w, "Image")->picture();
    QCOMPARE(face.size(), QSize(160, 160));
    QCOMPARE(QColor(face.pixel(0, 159)), QColor(252, 254, 252)); // the skin's corner
    // The centre is (80, 80), so this point lies 45 pixels to its right, where the hand points at
    // 3 o'clock.
    QCOMPARE(QColor(face.pixel(125, 80)), QColor(Qt::black));    // hour hand at 3 o'clock
    QCOMPARE(control<ClockFaceView>(&w, "Image")->penWidth(), 5);
    // As shown: the dial's blue, and the panel through the transparent corners.
    const QImage shown = control<ClockFaceView>(&w, "Image")->grab().toImage();
    // A point up and left of the centre, clear of the hands at 3:00. The blue is tested by a
    // margin over red, not by an exact shade.
    const QColor dial = shown.pixelColor(60, 40);
    QVERIFY2(dial.blue() > dial.red() + 40, qPrintable(dial.name()));
    QCOMPARE(shown.pixelColor(1, 1),
             control<QFrame>(&w, "PanelHodiny")->palette().color(QPalette::Window));

    // A skin that is not a picture: the plain circle, no message.
    rig.writeData("bad.bmp", "not a bitmap");
    rig.dialogs.files.enqueue(rig.dataFile("bad.bmp"));
    QTest::mouseClick(control<ClickableImage>(&w, "Image1"), Qt::LeftButton);
    // Forgets what the chooser recorded, so the check for no message below covers only what the
    // tick does.
    rig.dialogs.clear();
    fire(p.session.get(), "TimerHodiny");
    const QImage circle = control<ClockFaceView>(&w, "Image")->picture();
    // 40 pixels left and 40 down from the centre, about 57 away: inside the circle and off both
    // hands.
    QCOMPARE(QColor(circle.pixel(40, 120)), QColor(Qt::white));    // inside the disc
    QCOMPARE(QColor(circle.pixel(0, 159)), QColor(252, 254, 252)); // the last skin's corner
    QVERIFY(rig.dialogs.shown.isEmpty());

    // The same file made a picture: the next tick follows the file.
    QImage green(160, 160, QImage::Format_RGB32);
    green.fill(QColor(0, 200, 0));
    // The path stays the same and nobody opens the chooser again, so the new corner colour can
    // come only from the tick looking at the file anew.
    QVERIFY(green.save(rig.dataFile("bad.bmp"), "BMP"));
    fire(p.session.get(), "TimerHodiny");
    QCOMPARE(QColor(control<ClockFaceView>(&w, "Image")->picture().pixel(0, 159)),
             QColor(0, 200, 0));
}

void TestWindow::skinChooserStartsInSkinsAndTakesEffect() {
    Installed rig;
    Program p = rig.start();
    TfrmHlavni& w = *p.frmHlavni;
    rig.trayShell->press(Qt::LeftButton);
    QImage red(160, 160, QImage::Format_RGB32);
    red.fill(QColor(200, 0, 0));
    QVERIFY(red.save(rig.folder() + QStringLiteral("/other.bmp")));
    // One file is queued for one click. The second click below finds the queue empty, which counts
    // as cancelling.
    rig.dialogs.files.enqueue(rig.folder() + QStringLiteral("/other.bmp"));
    QTest::mouseClick(control<ClickableImage>(&w, "Image1"), Qt::LeftButton);
    QCOMPARE(rig.dialogs.openRequests.size(), 1);
    QCOMPARE(rig.dialogs.openRequests.first().initialFolder, rig.dataFolder() + "Skiny");
    QCOMPARE(rig.dialogs.openRequests.first().filter, QStringLiteral("Bitmaps (*.bmp)|*.bmp"));
    QVERIFY(rig.dialogs.openRequests.first().picturePreview);
    fire(p.session.get(), "TimerHodiny");
    QCOMPARE(QColor(control<ClockFaceView>(&w, "Image")->picture().pixel(20, 20)),
             QColor(200, 0, 0));
    // Cancelled: nothing changes; the dialog opens in the skins folder again.
    QTest::mouseClick(control<ClickableImage>(&w, "Image1"), Qt::LeftButton);
    QCOMPARE(rig.dialogs.openRequests.last().initialFolder, rig.dataFolder() + "Skiny");
    fire(p.session.get(), "TimerHodiny");
    QCOMPARE(QColor(control<ClockFaceView>(&w, "Image")->picture().pixel(20, 20)),
             QColor(200, 0, 0));
    // With the option ticked the first close() only hides and returns false; the box is then
    // unticked and the second close() ends the program. Tempik.dat must be read after that, since
    // the exit save writes the skin's path into field 0.
    QVERIFY(w.close() ||
            (control<QCheckBox>(&w, "CheckBoxZavirani")->setChecked(false), w.close()));
    QCOMPARE(rig.readData("Tempik.dat").value(0), rig.folder() + QStringLiteral("/other.bmp"));
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
