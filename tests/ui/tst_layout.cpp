// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as built: every control's place, size, text, state and hint.

#include "tests/support/TestRig.h"
#include "ui/Hlavni/Controls.h"
#include "ui/Hlavni/TfrmHlavni.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

// Builds the main window once and compares it with fixed expectations: first a table of its
// controls, then the window's fixed size, its tabs, menus and timers, and last the tooltips. Each
// row of the table becomes one run of the control check, which finds the widget by object name and
// compares place, state and, where given, text. The tests share one window and run in the order
// they are declared, so a test that changes something has to put it back: the size test shows the
// window and hides it again before the timers are read.
class TestLayout : public WindowTest {
    Q_OBJECT
private slots:
    // One window for all the tests: they only look at it.
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls init and cleanup around every test and every data row. The empty overrides
    // replace the base class's versions, so nothing happens to the shared window between rows.
    void init() override {}
    void cleanup() override {}
    void controls_data();
    void controls();
    void windowIsFixedWithoutMaximise();
    void tabsMenusAndTimers();
    void onlyTheseControlsShowHints();
};

// Runs once, ahead of the tests, so the window exists before the first row looks for a child of
// w_.
void TestLayout::initTestCase() {
    openWindow([](TestRig& rig) { rig.writeInstalled(); });
}

// The window is closed here because the empty cleanup() does not do it after each test.
void TestLayout::cleanupTestCase() {
    closeWindow();
}

// kind: "label" checks the place only (labels size themselves to their text).
void TestLayout::controls_data() {
    // The columns must stay in the order in which the row helper streams its values; controls()
    // then fetches them by name and type.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("label");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("enabled");
    // A plain row means a visible, enabled control whose full rectangle is compared. The object
    // name doubles as the row's tag, so a failure names the control. Captions are read as UTF-8
    // because of their Czech letters; read as Latin-1, each accented letter would turn into two
    // characters.
    auto row = [](const char* name, QRect g, const char* text, bool label = false,
                  bool hidden = false, bool enabled = true) {
        QTest::newRow(name) << QString::fromLatin1(name) << g << QString::fromUtf8(text) << label
                            << hidden << enabled;
    };
    // "Hodiny"
    row("PanelHodiny", {0, 0, 450, 290}, "");
    row("Image", {16, 16, 160, 160}, "");
    // For a label only the top left corner counts, here (58, 112); the zero width and height are
    // never compared. The empty text means the caption is not checked, not that it must be empty.
    row("lblTime", {58, 112, 0, 0}, "", true);
    row("lblSpusteneWin", {286, 230, 0, 0}, "000 : 00 : 00 : 00", true);
    row("lblDobaSpanku", {7, 208, 0, 0}, "Z toho počítač spal:", true, true);
    row("lblSpanku", {286, 207, 0, 0}, "000 : 00 : 00 : 00", true, true);
    row("lblDobaSpustenychWin", {7, 230, 0, 0}, "Doba po kterou dnes běží program:", true);
    row("lblCelkemBeziWin", {7, 262, 0, 0}, "Celková doba naměřená programem:", true);
    row("lblSpustenehoPC", {286, 261, 0, 0}, "000 : 00 : 00 : 00", true);
    row("Image1", {67, 184, 60, 24}, "");
    row("MonthCalendar", {224, 16, 197, 183}, "");
    // "Stopky"
    row("PanelStopky", {-1, 0, 450, 290}, "");
    // The stopwatch reading is split over three labels, 48 pixels apart at x = 13, 61 and 109,
    // which together read 00:00:00,0.
    row("lblH", {13, 18, 0, 0}, "00:", true);
    row("lblM", {61, 18, 0, 0}, "00:", true);
    row("lblSMS", {109, 18, 0, 0}, "00,0", true);
    row("Label1", {85, 73, 0, 0}, "Čas", true);
    row("Label2", {8, 73, 0, 0}, "Datum", true);
    row("Label3", {157, 73, 0, 0}, "Poznámky", true);
    row("BitBtnSave", {275, 24, 25, 25}, "");
    row("btnStopky", {195, 16, 49, 20}, "Start");
    row("lbxStopky", {5, 90, 440, 169}, "");
    row("btnUpravit", {131, 263, 65, 22}, "Upravit", false, false, false);
    row("btnSmazat", {208, 263, 65, 22}, "Smazat", false, false, false);
    row("btnSmazatVse", {280, 263, 81, 22}, "Smazat vše");
    row("btnStopkyReset", {195, 40, 49, 20}, "Reset");
    row("btnNacist", {8, 263, 113, 22}, "Načíst do stopek", false, false, false);
    // "Alarm"
    row("RGroupAlarm", {0, 8, 440, 73}, "Vyberte způsob zapnutí alarmu: ");
    // A hidden control keeps its geometry, so its rectangle is compared like that of a visible
    // one.
    row("MediaPlayer1", {184, 264, 253, 20}, "", false, true);
    row("CheckBoxPouzitMelodii", {11, 139, 185, 17}, "Při spuštění alarmu použít melodii");
    row("btnZmenitMelodii", {4, 90, 93, 22}, "Změnit melodii");
    row("DateTimePicker3", {124, 90, 113, 22}, "");
    row("btnAlarm", {332, 90, 104, 22}, "Zapnout časovač");
    row("DateTimePicker4", {248, 90, 73, 22}, "");
    row("Label11", {11, 122, 0, 0}, "Melodie:", true);
    row("lblMelodie", {54, 122, 0, 0}, "", true);
    row("Label12", {8, 160, 0, 0}, "Do spuštění alarmu zbývá:", true, true);
    row("lblDoAlarmu", {216, 160, 0, 0}, "0:00:00", true, true);
    // "Vypínač PC"
    row("DateTimePicker1", {124, 90, 113, 22}, "");
    row("RGroupVypnout", {0, 8, 440, 73}, "Vyberte způsob vypnutí");
    row("CheckBoxJisteneVyp", {32, 200, 97, 17}, "Jištěné vypnutí", false, true);
    row("DateTimePicker2", {248, 90, 73, 22}, "");
    row("ComboBoxVyberVyp", {4, 90, 113, 22}, "Vypnout");
    row("btnVypnout", {332, 90, 104, 22}, "Zapnout časovač");
    row("Label13", {8, 160, 0, 0}, "Do vypnutí počítače zbývá:", true, true);
    row("lblDoVypnuti", {216, 160, 0, 0}, "0:00:00", true, true);
    row("Label9", {60, 218, 0, 0}, "- použijte jen v případě, když normální vypínání nefunguje",
        true, true);
    // "Historie spuštění programu"
    row("Label5", {3, 8, 0, 0},
        "Spuštěno                         Ukončeno                         Naměřeno (celkem / za "
        "den)",
        true);
    row("LBoxHistorie", {0, 24, 443, 257}, "");
    // "Nastavení"
    row("GBAutoSpousteni", {0, 8, 440, 105}, "Spouštění programu při startu Windows");
    row("btnPridejDoReg", {7, 24, 97, 25}, "Přidat do registru");
    row("Label7", {110, 23, 0, 0},
        "Přidá odkaz do registru tak, že se program bude spouštět sám při", true);
    row("Label8", {110, 35, 0, 0}, "startu Windows", true);
    row("btnOdebratZReg", {7, 64, 97, 25}, "Odebrat z registru");
    row("Label10", {110, 69, 0, 0}, "Odebere odkaz tohoto programu z registru systému Windows",
        true);
    row("GBZavirani", {0, 114, 440, 39}, "Uzavírání aplikace");
    // Positions count from the parent widget, not from the window, so the same rectangle for
    // CheckBoxSpanek below is no clash.
    row("CheckBoxZavirani", {8, 17, 401, 17},
        "Při zavření (pomocí křížku vpravo nahoře) aplikaci minimalizovat");
    row("GBDobaBehu", {0, 158, 440, 39}, "Doba běhu");
    row("CheckBoxSpanek", {8, 17, 401, 17}, "Počítat i dobu spánku");
    row("GBSdileni", {0, 200, 440, 86}, "Sdílení mezi počítači");
    row("btnSdilenaSlozka", {7, 16, 230, 25}, "Sdílená složka pro více počítačů…");
    row("btnNesdilet", {243, 16, 97, 25}, "Nesdílet", false, false, false); // nothing shared
    row("lblSdilenaSlozka", {7, 44, 0, 0}, "Nesdílí se", true);
    // QLabel::text() returns the mnemonic's '&' as written, so it belongs in the expected text
    // here, unlike in the menu captions, which are compared without it.
    row("lblNazevPocitace", {7, 64, 0, 0}, "&Název počítače:", true);
    row("EditNazevPocitace", {120, 61, 220, 21}, "");
}

void TestLayout::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, label);
    QFETCH(bool, hidden);
    QFETCH(bool, enabled);
    auto* c = w_->findChild<QWidget*>(name);
    // A missing control ends the row here under its name, before the pointer is used.
    QVERIFY2(c, qPrintable(name));
    if (label)
        QCOMPARE(c->pos(), geometry.topLeft());
    else
        QCOMPARE(c->geometry(), geometry);
    // isHidden() reports the control's own state. isVisible() would be false for everything on a
    // tab that is not in front, or while the window itself is not shown.
    QCOMPARE(c->isHidden(), hidden);
    QCOMPARE(c->isEnabled(), enabled);
    if (text.isEmpty())
        return;
    // The caption has a different getter in each kind of widget. QAbstractButton covers push
    // buttons and check boxes alike. A row that gives text for a further kind of widget needs its
    // own branch here.
    if (auto* l = qobject_cast<QLabel*>(c))
        QCOMPARE(l->text(), text);
    else if (auto* b = qobject_cast<QAbstractButton*>(c))
        QCOMPARE(b->text(), text);
    else if (auto* g = qobject_cast<QGroupBox*>(c))
        QCOMPARE(g->title(), text);
    else if (auto* cb = qobject_cast<QComboBox*>(c))
        QCOMPARE(cb->currentText(), text);
}

void TestLayout::windowIsFixedWithoutMaximise() {
    QCOMPARE(control<QTabWidget>(w_, "PageControl1")->size(), QSize(453, 315));
    QCOMPARE(w_->centralWidget(), control<QTabWidget>(w_, "PageControl1"));
    QVERIFY(!(w_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w_->windowFlags() & Qt::WindowMinimizeButtonHint);
    w_->show();
    QCOMPARE(w_->pos(), QPoint(294, 171));
    // Asks for a size well beyond the fixed one. Equal minimum and maximum sizes clamp the
    // request, and processing the pending events lets any layout change take effect before the
    // page control is measured again.
    w_->resize(800, 600);
    QCoreApplication::processEvents();
    QCOMPARE(control<QTabWidget>(w_, "PageControl1")->size(), QSize(453, 315));
    QCOMPARE(w_->minimumSize(), w_->maximumSize());
    // The next test expects the timer intervals of a hidden window.
    w_->hide();
}

void TestLayout::tabsMenusAndTimers() {
    QStringList tabs;
    // Each entry joins a page's object name and its caption, so one comparison covers the number
    // of tabs, their order, names and captions.
    for (int i = 0; i < control<QTabWidget>(w_, "PageControl1")->count(); ++i)
        tabs << control<QTabWidget>(w_, "PageControl1")->widget(i)->objectName() + "=" +
                    control<QTabWidget>(w_, "PageControl1")->tabText(i);
    QCOMPARE(tabs,
             (QStringList{"TabSheet2=Hodiny", "Stopky=Stopky", "Alarm=Alarm", "Vypnout=Vypínač PC",
                          "Historie=Historie spuštění programu", "Nastaveni=Nastavení"}));
    QCOMPARE(control<QTabWidget>(w_, "PageControl1")->currentIndex(), 0);

    // What a menu shows: its mnemonic's '&' is only underlined.
    auto shown = [](QString text) {
        // The argument is a copy, so the caption of the menu itself keeps its '&': "&Soubor" would
        // come back as "Soubor".
        return text.remove(QLatin1Char('&'));
    };
    // Lists the entries in menu order with "-" for a separator, so the grouping is compared too.
    // Invisible actions are left out.
    auto captions = [&shown](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions())
            if (a->isVisible())
                out << (a->isSeparator() ? QStringLiteral("-") : shown(a->text()));
        return out;
    };
    QCOMPARE(shown(control<QMenu>(w_, "Soubor1")->title()), QStringLiteral("Soubor"));
    QCOMPARE(captions(control<QMenu>(w_, "Soubor1")),
             (QStringList{"Graf doby běhu…", "Minimalizovat", "-", "Ukončit program"}));
    QCOMPARE(shown(control<QMenu>(w_, "Napoveda")->title()), QStringLiteral("Nápověda"));
    QCOMPARE(captions(control<QMenu>(w_, "Napoveda")),
             (QStringList{"Nápověda k programu", "-", "O aplikaci..."}));
    QCOMPARE(captions(control<QMenu>(w_, "PopupMenu1")),
             (QStringList{"Zobrazit", "-", "Ukončit program"}));

    // The interval is compared for stopped timers as well, since a QTimer keeps it while inactive.
    // With the run at zero, the next minute is a full 60000 ms away.
    struct T {
        QTimer* timer;
        int interval;
        bool active;
    };
    // Hidden on a tray that keeps a copy of the tip: the clock wakes at the run's next minute,
    // the run's first checkpoint is due at once.
    for (const T& t : {T{control<QTimer>(session_, "TimerHodiny"), 60000, true},
                       T{control<QTimer>(session_, "TimerStopky"), 100, false},
                       T{control<QTimer>(session_, "TimerAlarm"), 500, false},
                       T{control<QTimer>(session_, "TimerVypnout"), 500, false},
                       T{control<QTimer>(session_, "TimerBeh"), 0, true}}) {
        QCOMPARE(t.timer->interval(), t.interval);
        QCOMPARE(t.timer->isActive(), t.active);
    }
    QTest::mouseClick(control<ClickableImage>(w_, "Image1"), Qt::LeftButton); // cancelled
    // value(0) gives an empty request when none was recorded, so a click that opened nothing fails
    // the comparison instead of reading past the list. It also expects this click to be the first
    // to ask for a file.
    QCOMPARE(rig_->dialogs.openRequests.value(0).filter, QStringLiteral("Bitmaps (*.bmp)|*.bmp"));
    QCOMPARE(control<QComboBox>(w_, "ComboBoxVyberVyp")->count(), 3);
    QVERIFY(control<QComboBox>(w_, "ComboBoxVyberVyp")->isEditable());
}

void TestLayout::onlyTheseControlsShowHints() {
    QStringList withHints;
    // findChildren() also reaches into dialogs owned by the main window; comparing window() keeps
    // those out. Widgets without an object name are skipped because the list could not identify
    // them.
    for (QWidget* c : w_->findChildren<QWidget*>())
        if (c->window() == w_ && !c->toolTip().isEmpty() && !c->objectName().isEmpty())
            withHints << c->objectName();
    // Sorting makes the result independent of the order in which the widgets were created. The
    // comparison is case sensitive, so names with a capital come before those starting with "btn";
    // a new name has to be inserted accordingly.
    withHints.sort();
    QCOMPARE(withHints,
             (QStringList{"BitBtnSave", "CheckBoxJisteneVyp", "btnNesdilet", "btnOdebratZReg",
                          "btnSdilenaSlozka", "btnSmazat", "btnSmazatVse", "btnUpravit",
                          "lblMelodie", "lblSpustenehoPC"}));
    QCOMPARE(control<QLabel>(w_, "lblSpustenehoPC")->toolTip(), QStringLiteral("dny:hod:min:sek"));
    // The hint holds the full path of the melody file, while the label's own text is left
    // unchecked in the table.
    QCOMPARE(control<QLabel>(w_, "lblMelodie")->toolTip(), rig_->dataFile("Alarm.mid"));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
