// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Stopky" tab and the entry dialog, clicked on the real windows; the tick count, the
// date and the boxes are fakes.

#include "desktop/Centring.h"
#include "tests/support/ModalWindow.h"
#include "tests/support/TestRig.h"
#include "ui/Hlavni/TfrmHlavni.h"
#include "ui/Stopky/TfrmStopky.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// Clicks through the stopwatch and its list of saved times, then compares the list, the display
// and the bytes of Stopky.txt with what each step should leave. Each test begins with `startWith`,
// which fills Stopky.txt, opens the window and sets `dlg_`; the other helpers read the window, rig
// and session that it leaves behind. Time passes by moving the fake tick count and then firing
// TimerStopky, so no test waits for real seconds. Tests of the entry dialog work inside
// `withDialog`, since the click that opens it returns only once the dialog has closed.
const QString kNote30 = QStringLiteral("Běh kolem rybníka, 3. kolo ...");
// In file order, which is also the list's row order. Row 1 has an empty note after its last
// separator, and row 2 a note of exactly 30 characters, as many as the dialog's field takes.
const QStringList kLines = {
    QStringLiteral("2005.09.17  |||||  00:01:23,4  |||||  první"),
    QStringLiteral("2005.09.16  |||||  01:02:03,4  |||||  "),
    QStringLiteral("2005.09.15  |||||  00:00:07,0  |||||  ") + kNote30,
};

// The last line gets its CR LF too, and an empty list gives no bytes at all, so a comparison with
// the file also checks its line ends.
QByteArray crlf(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

} // namespace

// QtTest runs the private slots as tests, so the helpers stand before that section. `dlg_` only
// borrows the dialog from `program_` and is good from `startWith` to `cleanup`.
class TestStopkyTab : public WindowTest {
    Q_OBJECT

    TfrmStopky* dlg_ = nullptr;

    void startWith(const QByteArray& stopky) {
        openWindow([&](TestRig& rig) { rig.writeData(QStringLiteral("Stopky.txt"), stopky); }, {},
                   "Stopky");
        dlg_ = program_.frmStopky;
        // The clicks are aimed by widget geometry, so the window has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(w_));
    }

    QStringList listed() const {
        QStringList items;
        for (int i = 0; i < control<QListWidget>(w_, "lbxStopky")->count(); ++i)
            items.append(control<QListWidget>(w_, "lbxStopky")->item(i)->text());
        return items;
    }
    QByteArray fileBytes() const {
        QFile file(rig_->dataFile(QStringLiteral("Stopky.txt")));
        // A missing file must not look like an empty one: `deleteAll` expects an empty file that
        // is still there.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QString display() const {
        // Nothing is put between the three texts, so the colons in "00:01:23,4" have to come from
        // the labels themselves.
        return control<QLabel>(w_, "lblH")->text() + control<QLabel>(w_, "lblM")->text() +
               control<QLabel>(w_, "lblSMS")->text();
    }
    // "+++" or "---" while Upravit, Načíst and Smazat go together as they should.
    QString selectionButtons() const {
        // One sign for each button, so a mixed result such as "+-+" shows which of them is out of
        // step.
        QString states;
        for (const QPushButton* b :
             {control<QPushButton>(w_, "btnUpravit"), control<QPushButton>(w_, "btnNacist"),
              control<QPushButton>(w_, "btnSmazat")})
            states += b->isEnabled() ? u'+' : u'-';
        return states;
    }

    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void select(int row) {
        QListWidget* list = control<QListWidget>(w_, "lbxStopky");
        // `visualItemRect` answers in the viewport's coordinates, so the click goes to the
        // viewport and not to the list itself. The row has to exist.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    // Clicks `opener`; `inside` runs while the modal dialog is open. A dialog still open
    // afterwards is closed by Storno and reported through `stayedOpen`.
    bool withDialog(QPushButton* opener, const std::function<void()>& inside,
                    bool* stayedOpen = nullptr) {
        // The leading `::` picks the free function of the test support; without it the call would
        // look to this method itself. The guarded pointer turns null if the widget is destroyed
        // meanwhile.
        const QPointer<QWidget> shown =
            ::withDialog([&] { click(opener); },
                         [&](QWidget* modal) {
                             // For another modal window `inside` is not run, and the comparison at
                             // the end then gives false.
                             if (modal != dlg_)
                                 return;
                             inside();
                             // Read before Storno is clicked below; afterwards the dialog would be
                             // closed in either case.
                             if (stayedOpen)
                                 *stayedOpen = dlg_->isVisible();
                             // A dialog left open would keep its modal loop running, and the click
                             // on `opener` would not return.
                             if (dlg_->isVisible())
                                 click(control<QPushButton>(dlg_, "btnStorno2"));
                         });
        return shown == dlg_;
    }

    // The data folder disappears, so every write fails (for root too); restore() brings it
    // back with its old content.
    void removeDataFolder() {
        // The folder is moved and not deleted, so that its old content can still be read in Away
        // and brought back.
        QVERIFY(QDir().rename(rig_->dataFolder(), rig_->folder() + QStringLiteral("/Away")));
    }
    // Reads the moved file while the data folder is away; `fileBytes` would then find nothing at
    // the usual path.
    QByteArray awayBytes() const {
        QFile file(rig_->folder() + QStringLiteral("/Away/Stopky.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void restoreDataFolder() {
        QVERIFY(QDir().rename(rig_->folder() + QStringLiteral("/Away"), rig_->dataFolder()));
    }
    // Only the beginning of the message: the test compares it with `startsWith`, so more text may
    // follow it.
    QString writeError() const {
        return QStringLiteral("Soubor „%1“ nelze vytvořit.")
            .arg(rig_->dataFile(QStringLiteral("Stopky.txt")));
    }

private slots:
    // QtTest calls this after each test function and each data row. It takes the place of the base
    // class's `cleanup`, which therefore has to be called by hand.
    void cleanup() override {
        dlg_ = nullptr;
        WindowTest::cleanup();
    }

    void newEntryGoesOnTop() {
        startWith(crlf(kLines));
        click(control<QPushButton>(w_, "btnStopky"));
        // 83400 ms are 83.4 seconds: one minute, 23 seconds and 4 tenths. The label changes when
        // the timer fires, so the tick count has to move first.
        rig_->ticks.advance(83400);
        fire(session_, "TimerStopky");
        QCOMPARE(display(), QStringLiteral("00:01:23,4"));

        QString cas, datum, poznamky;
        // The fields are copied out and compared after the dialog has closed. A failed QCOMPARE
        // inside the lambda would leave only the lambda, not the test.
        QVERIFY(withDialog(control<QPushButton>(w_, "BitBtnSave"), [&] {
            cas = control<QLineEdit>(dlg_, "edtCas")->text();
            datum = control<QLineEdit>(dlg_, "edtDatum")->text();
            poznamky = control<QLineEdit>(dlg_, "edtPoznamky")->text();
            QTest::keyClicks(control<QLineEdit>(dlg_, "edtPoznamky"), QStringLiteral("kolo"));
            QTest::keyClick(control<QLineEdit>(dlg_, "edtPoznamky"),
                            Qt::Key_Return); // "Ulož" is the default
        }));
        QCOMPARE(cas, QStringLiteral("00:01:23,4"));
        QCOMPARE(datum, QStringLiteral("2005.09.18"));
        QCOMPARE(poznamky, QString());

        const QString line = QStringLiteral("2005.09.18  |||||  00:01:23,4  |||||  kolo");
        QCOMPARE(listed(), QStringList{line} + kLines);
        QCOMPARE(fileBytes(), crlf(QStringList{line} + kLines));
        QCOMPARE(selectionButtons(), QStringLiteral("---"));
        QCOMPARE(control<QPushButton>(w_, "btnStopky")->text(),
                 QStringLiteral("Stop")); // it ran on behind the dialog
        QVERIFY(control<QTimer>(session_, "TimerStopky")->isActive());
    }

    // Centred over the main window at every showing, wherever that window stands now.
    void dialogFormAndPlace() {
        startWith(QByteArray());
        QCOMPARE(dlg_->windowTitle(), QStringLiteral("Stopky"));
        QVERIFY(
            !(dlg_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Ten characters hold a time such as "00:01:23,4" or a date such as "2005.09.18" exactly.
        QCOMPARE(control<QLineEdit>(dlg_, "edtCas")->maxLength(), 10);
        QCOMPARE(control<QLineEdit>(dlg_, "edtDatum")->maxLength(), 10);
        QCOMPARE(control<QLineEdit>(dlg_, "edtPoznamky")->maxLength(), 30);
        QVERIFY(control<QPushButton>(dlg_, "btnUloz")->isDefault());
        QList<QWidget*> chain{
            control<QPushButton>(dlg_, "btnUloz")}; // what the Tab key visits, in order
        // The focus chain is a ring, so the walk ends when it is back at its first button. Widgets
        // that take no focus from the Tab key are in the ring too and are left out.
        for (QWidget* w = control<QPushButton>(dlg_, "btnUloz")->nextInFocusChain();
             w != control<QPushButton>(dlg_, "btnUloz"); w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                chain.append(w);
        QCOMPARE(chain, (QList<QWidget*>{control<QPushButton>(dlg_, "btnUloz"),
                                         control<QPushButton>(dlg_, "btnStorno2"),
                                         control<QLineEdit>(dlg_, "edtCas"),
                                         control<QLineEdit>(dlg_, "edtDatum"),
                                         control<QLineEdit>(dlg_, "edtPoznamky")}));

        QList<QRect> places;
        // The second place differs in both directions, so a dialog that kept its first position,
        // or followed on one axis only, would fail below.
        for (const QPoint& mainAt : {QPoint(100, 50), QPoint(301, 7)}) {
            w_->move(mainAt);
            QVERIFY(withDialog(control<QPushButton>(w_, "BitBtnSave"),
                               [&] { places.append(dlg_->frameGeometry()); }));
        }
        QCOMPARE(places.size(), 2);
        for (const QRect& place : places)
            QCOMPARE(place.size(), QSize(383, 186)); // the offscreen platform draws no frame
        QCOMPARE(places[1].topLeft(), centredOver(w_->frameGeometry(), QSize(383, 186)));
        // The dialog moves exactly as far as the main window did: 301 - 100 = 201 across and 7 -
        // 50 = -43 down. With the second place checked against `centredOver`, this settles the
        // first one too.
        QCOMPARE(places[1].topLeft() - places[0].topLeft(), QPoint(201, -43));
    }

    void editKeepsPlaceAndNote() {
        startWith(crlf(kLines));
        QCOMPARE(selectionButtons(), QStringLiteral("---"));
        select(2);
        QCOMPARE(selectionButtons(), QStringLiteral("+++"));

        QString cas, datum, poznamky, typed;
        QVERIFY(withDialog(control<QPushButton>(w_, "btnUpravit"), [&] {
            cas = control<QLineEdit>(dlg_, "edtCas")->text();
            datum = control<QLineEdit>(dlg_, "edtDatum")->text();
            poznamky = control<QLineEdit>(dlg_, "edtPoznamky")->text();
            // End puts the cursor behind the text and drops any selection; otherwise the "x" could
            // replace text and tell nothing about the limit of 30.
            QTest::keyClick(control<QLineEdit>(dlg_, "edtPoznamky"), Qt::Key_End);
            QTest::keyClicks(control<QLineEdit>(dlg_, "edtPoznamky"),
                             QStringLiteral("x")); // already 30
            typed = control<QLineEdit>(dlg_, "edtPoznamky")->text();
            control<QLineEdit>(dlg_, "edtCas")->setText(QStringLiteral("00:00:08,0"));
            click(control<QPushButton>(dlg_, "btnUloz"));
        }));
        QCOMPARE(cas, QStringLiteral("00:00:07,0"));
        QCOMPARE(datum, QStringLiteral("2005.09.15"));
        QCOMPARE(poznamky, kNote30);
        QCOMPARE(typed, kNote30);

        QStringList expected = kLines;
        // Only the time changes, from 7 to 8 seconds; the date, the full note and the row stay as
        // they were.
        expected[2] = QStringLiteral("2005.09.15  |||||  00:00:08,0  |||||  ") + kNote30;
        QCOMPARE(listed(), expected);
        QCOMPARE(fileBytes(), crlf(expected));
        QVERIFY(control<QListWidget>(w_, "lbxStopky")->selectedItems().isEmpty());
        QCOMPARE(selectionButtons(), QStringLiteral("---"));
    }

    void stornoAndEscapeChangeNothing() {
        startWith(crlf(kLines));
        select(1);
        bool escapeIgnored = false;
        QVERIFY(withDialog(control<QPushButton>(w_, "btnUpravit"), [&] {
            QTest::keyClicks(control<QLineEdit>(dlg_, "edtPoznamky"), QStringLiteral("jina"));
            // A QDialog closes on Escape by default, and this one must not. The state is noted at
            // once, because the Storno click that follows closes the dialog anyway.
            QTest::keyClick(control<QLineEdit>(dlg_, "edtPoznamky"), Qt::Key_Escape);
            escapeIgnored = dlg_->isVisible();
            click(control<QPushButton>(dlg_, "btnStorno2"));
        }));
        QVERIFY(escapeIgnored);
        QCOMPARE(listed(), kLines);
        QCOMPARE(fileBytes(), crlf(kLines));
        // With nothing selected `value(0)` is null and the comparison fails, so this shows that
        // row 1 is still selected, whereas a save clears the selection.
        QCOMPARE(control<QListWidget>(w_, "lbxStopky")->selectedItems().value(0),
                 control<QListWidget>(w_, "lbxStopky")->item(1));
        QCOMPARE(selectionButtons(), QStringLiteral("+++"));
    }

    void deleteWithoutAsking() {
        startWith(crlf(kLines));
        select(1);
        click(control<QPushButton>(w_, "btnSmazat"));
        QCOMPARE(listed(), (QStringList{kLines[0], kLines[2]}));
        QCOMPARE(fileBytes(), crlf({kLines[0], kLines[2]}));
        QVERIFY(rig_->dialogs.shown.isEmpty());
        QCOMPARE(selectionButtons(), QStringLiteral("---"));
    }

    void deleteAll_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void deleteAll() {
        QFETCH(bool, yes);
        startWith(crlf(kLines));
        // A row is selected first, so that the answer No can be seen to leave the selection alone
        // as well as the list.
        select(0);
        // The answer has to be waiting before the click, because the fake box is asked during it.
        rig_->dialogs.answers.enqueue(yes);
        click(control<QPushButton>(w_, "btnSmazatVse"));
        QCOMPARE(rig_->dialogs.texts(QStringLiteral("confirm")),
                 QStringList{QStringLiteral("Opravdu si přejete vymazat celý seznam?")});
        QCOMPARE(listed(), yes ? QStringList() : kLines);
        // After Yes the file is empty but still there.
        QCOMPARE(fileBytes(), yes ? QByteArray() : crlf(kLines));
        QCOMPARE(selectionButtons(), yes ? QStringLiteral("---") : QStringLiteral("+++"));
    }

    // Fields are read by their separators: a 100-hour time reaches the dialog and the
    // stopwatch whole, and an unchanged "Ulož" writes the line back as it was.
    void longTimeEditsAndLoads() {
        // This time has 11 characters, one more than the 10 that `edtCas` takes at first, and
        // QLineEdit cuts a text set on it to its maximum length. The test therefore passes only if
        // the dialog makes room before it fills the field.
        const QString line = QStringLiteral("2005.09.18  |||||  100:00:00,0  |||||  maraton");
        startWith(crlf({line}));
        select(0);
        QString cas, poznamky;
        QVERIFY(withDialog(control<QPushButton>(w_, "btnUpravit"), [&] {
            cas = control<QLineEdit>(dlg_, "edtCas")->text();
            poznamky = control<QLineEdit>(dlg_, "edtPoznamky")->text();
            click(control<QPushButton>(dlg_, "btnUloz"));
        }));
        QCOMPARE(cas, QStringLiteral("100:00:00,0"));
        QCOMPARE(poznamky, QStringLiteral("maraton"));
        QCOMPARE(fileBytes(), crlf({line}));

        // Selected anew, since saving an edited entry clears the selection.
        select(0);
        click(control<QPushButton>(w_, "btnNacist"));
        QCOMPARE(display(), QStringLiteral("100:00:00,0"));
    }

    void loadStopsAndCountsOn() {
        startWith(crlf(kLines));
        click(control<QPushButton>(w_, "btnStopky"));
        // These five seconds belong to the run that the load replaces; they must not turn up in
        // the times below.
        rig_->ticks.advance(5000);
        fire(session_, "TimerStopky");
        select(1);
        click(control<QPushButton>(w_, "btnNacist"));
        QCOMPARE(control<QPushButton>(w_, "btnStopky")->text(), QStringLiteral("Start"));
        QVERIFY(!control<QTimer>(session_, "TimerStopky")->isActive());
        QCOMPARE(display(), QStringLiteral("01:02:03,4"));
        QCOMPARE(selectionButtons(), QStringLiteral("+++")); // a load leaves the list as it is

        click(control<QPushButton>(w_, "btnStopky"));
        rig_->ticks.advance(700);
        fire(session_, "TimerStopky");
        // The loaded time is the base that counting goes on from: 01:02:03,4 and 700 ms make
        // 01:02:04,1.
        QCOMPARE(display(), QStringLiteral("01:02:04,1"));

        // Reset drops the loaded base as well, so the next 700 ms show as 00:00:00,7. It must also
        // leave the stopwatch stopped, or the next click would stop it instead of starting it.
        click(control<QPushButton>(w_, "btnStopkyReset"));
        QCOMPARE(display(), QStringLiteral("00:00:00,0"));
        click(control<QPushButton>(w_, "btnStopky"));
        rig_->ticks.advance(700);
        fire(session_, "TimerStopky");
        QCOMPARE(display(), QStringLiteral("00:00:00,7"));
    }

    void loadOfBadTimeLeavesStopwatch() {
        // Two departures from the form HH:MM:SS,T: a single digit for the hours, and a full stop
        // before the tenths.
        startWith(crlf({QStringLiteral("2005.09.18  |||||  1:02:03.4  |||||  ručně")}));
        click(control<QPushButton>(w_, "btnStopky"));
        rig_->ticks.advance(2500);
        fire(session_, "TimerStopky");
        select(0);
        click(control<QPushButton>(w_, "btnNacist"));
        QCOMPARE(
            rig_->dialogs.texts(QStringLiteral("message")),
            QStringList{QStringLiteral("Čas \"1:02:03.4\" není platný čas stopek (HH:MM:SS,T).")});
        QCOMPARE(control<QPushButton>(w_, "btnStopky")->text(), QStringLiteral("Stop"));
        QVERIFY(control<QTimer>(session_, "TimerStopky")->isActive());
        // The refused load must not disturb the running count: 2500 ms and 500 ms make 00:00:03,0.
        rig_->ticks.advance(500);
        fire(session_, "TimerStopky");
        QCOMPARE(display(), QStringLiteral("00:00:03,0")); // no base crept in
    }

    // The write fails: the error box names the file, the list keeps the change, the file
    // keeps its old content, and the next write stores everything.
    void failedSaveLosesNothing() {
        startWith(crlf(kLines));
        // Only now, after the start has read the file, so that the list is filled and just the
        // writing fails.
        removeDataFolder();
        bool stayedOpen = false;
        QByteArray during;
        QStringList errors;
        QVERIFY(withDialog(
            control<QPushButton>(w_, "BitBtnSave"),
            [&] {
                QTest::keyClicks(control<QLineEdit>(dlg_, "edtPoznamky"), QStringLiteral("druhy"));
                click(control<QPushButton>(dlg_, "btnUloz"));
                // Copied between the two saves, so it holds the errors of the first one; the old
                // file too is read before the folder comes back.
                errors = rig_->dialogs.texts(QStringLiteral("error"));
                during = awayBytes();
                restoreDataFolder();
                click(control<QPushButton>(dlg_, "btnUloz")); // again, now that the folder is back
            },
            &stayedOpen));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(writeError()), qPrintable(errors.first()));
        QCOMPARE(during, crlf(kLines));
        QVERIFY(!stayedOpen);
        // The stopwatch was never started here, so the entry carries a zero time.
        const QString line = QStringLiteral("2005.09.18  |||||  00:00:00,0  |||||  druhy");
        QCOMPARE(listed(), QStringList{line} + kLines); // one new entry, not two
        QCOMPARE(fileBytes(), crlf(QStringList{line} + kLines));
    }

    void failedDeleteLeavesNothingSelected() {
        startWith(crlf(kLines));
        select(0);
        removeDataFolder();
        click(control<QPushButton>(w_, "btnSmazat"));
        QCOMPARE(rig_->dialogs.texts(QStringLiteral("error")).size(), 1);
        QCOMPARE(listed(), (QStringList{kLines[1], kLines[2]}));
        QCOMPARE(awayBytes(), crlf(kLines));
        // After a delete that was written the buttons are disabled; after a failed write they stay
        // enabled, though no row is selected any more.
        QCOMPARE(selectionButtons(), QStringLiteral("+++"));
        QVERIFY(control<QListWidget>(w_, "lbxStopky")->selectedItems().isEmpty());

        // Enabled but nothing selected: edit, load and delete do nothing.
        const QString before = display();
        // False here means that no dialog came up, so the empty lambda is never run.
        QVERIFY(!withDialog(control<QPushButton>(w_, "btnUpravit"), [] {}));
        click(control<QPushButton>(w_, "btnNacist"));
        click(control<QPushButton>(w_, "btnSmazat"));
        QCOMPARE(display(), before);
        QCOMPARE(listed(), (QStringList{kLines[1], kLines[2]}));
        // Still the one error from the failed delete: the three clicks opened no box and tried no
        // write that failed.
        QCOMPARE(rig_->dialogs.shown.size(), 1);

        restoreDataFolder();
        // Row 1 is now the third of the original lines. Deleting it writes the whole list, so the
        // file also loses the first line, whose removal could not be stored before.
        select(1);
        click(control<QPushButton>(w_, "btnSmazat"));
        QCOMPARE(fileBytes(), crlf({kLines[1]}));
    }

    // Nobody sees the display while the window is hidden in the tray or minimised, so its
    // timer sleeps; showing the window brings it up to date from the tick count at once.
    void runningDisplaySleepsWhileNobodySeesIt() {
        startWith(QByteArray());
        auto* timer = session_->findChild<QTimer*>(QStringLiteral("TimerStopky"));
        auto* startStop = w_->findChild<QPushButton*>(QStringLiteral("btnStopky"));
        click(startStop);
        QVERIFY(timer->isActive());

        control<QAction>(w_, "Skrt1")->trigger(); // into the tray
        QVERIFY(!timer->isActive());
        // TimerStopky is not fired after this, so the 00:00:05,0 below can only come from showing
        // the window.
        rig_->ticks.advance(5000);
        rig_->trayShell->press(Qt::LeftButton);
        QVERIFY(timer->isActive());
        QCOMPARE(display(), QStringLiteral("00:00:05,0"));

        w_->setWindowState(Qt::WindowMinimized); // before the first clock tick: minimised
        QVERIFY(!timer->isActive());
        // Added to the 5000 ms from before: 7300 ms in all, shown as 00:00:07,3. The time spent
        // minimised counts although the timer slept.
        rig_->ticks.advance(2300);
        w_->setWindowState(Qt::WindowNoState);
        QVERIFY(timer->isActive());
        QCOMPARE(display(), QStringLiteral("00:00:07,3"));

        // Showing the window may wake the timer only while the stopwatch runs, so here it has to
        // stay inactive.
        click(startStop); // stopped, it stays asleep through hiding and showing
        control<QAction>(w_, "Skrt1")->trigger();
        rig_->trayShell->press(Qt::LeftButton);
        QVERIFY(!timer->isActive());
        QCOMPARE(startStop->text(), QStringLiteral("Start"));
    }
};

QTEST_MAIN(TestStopkyTab)
#include "tst_stopkytab.moc"
