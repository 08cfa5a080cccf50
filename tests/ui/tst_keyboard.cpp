// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows by the keyboard alone and as a screen reader meets them: Tab through every
// tab of the main window in reading order, Ctrl+Tab and Ctrl+PgDown through the tabs from a
// date box, the picture buttons pressed by key with their focus shown, every focusable
// control and every window with a name, the clock face telling its time.

#include "clock/ClockFaceView.h"
#include "tests/support/TestRig.h"
#include "ui/Hlavni/Controls.h"
#include "ui/Hlavni/TfrmHlavni.h"
#include "ui/Stopky/TfrmStopky.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

namespace {

// A control as the tables below name it: its object name, a radio button's with its group's.
QString nameOf(const QWidget* w) {
    if (!w)
        return QStringLiteral("<none>");
    QString name = w->objectName();
    if (name.startsWith(QLatin1Char('_')) && w->parentWidget())
        name.prepend(w->parentWidget()->objectName());
    return name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name;
}

QString accessibleText(QObject* o, QAccessible::Text what) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
    return iface ? iface->text(what) : QString();
}

QAccessible::Role accessibleRole(QObject* o) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
    return iface ? iface->role() : QAccessible::NoRole;
}

// Presses Tab (or Shift+Tab) from `start` until the focus comes back to it: the controls it
// met in order. A date or time box takes Tab for its own fields first, so a control met on
// consecutive presses counts once.
QList<QWidget*> tabWalk(QWidget* start, bool backward = false) {
    start->setFocus(Qt::TabFocusReason);
    QList<QWidget*> met;
    for (int press = 0; press < 60; ++press) {
        QWidget* from = QApplication::focusWidget();
        if (!from)
            break;
        if (backward)
            QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(from, Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == start || !now)
            break;
        if (met.isEmpty() || met.last() != now)
            met.append(now);
    }
    return met;
}

} // namespace

class TestKeyboard : public WindowTest {
    Q_OBJECT

    QTabWidget* pages() const { return control<QTabWidget>(w_, "PageControl1"); }
    void activate(QWidget* window) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

private slots:
    void tabWalksEachTabInReadingOrder_data();
    void tabWalksEachTabInReadingOrder();
    void ctrlKeysTurnAllTabsFromADateBox_data();
    void ctrlKeysTurnAllTabsFromADateBox();
    void menusHaveMnemonics();
    void pictureButtonsPressByKeyAndShowTheFocus();
    void clockFaceIsAPictureThatTellsTheTime();
    void alarmFiringIsAnnounced();
    void shutdownWarningInTheWindowIsAnnounced();
    void dialogsAndTheChartAreNamedWindows();
};

void TestKeyboard::tabWalksEachTabInReadingOrder_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("savedTimeChosen");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Hodiny") << "TabSheet2" << false
                            << QStringList{"qt_calendar_calendarview", "Image1"};
    // "Upravit", "Smazat" and "Načíst do stopek" wait for a saved time to be chosen.
    QTest::newRow("Stopky") << "Stopky" << false
                            << QStringList{"btnStopky", "BitBtnSave", "btnStopkyReset", "lbxStopky",
                                           "btnSmazatVse"};
    QTest::newRow("Stopky, a time chosen")
        << "Stopky" << true
        << QStringList{"btnStopky", "BitBtnSave", "btnStopkyReset", "lbxStopky",
                       "btnNacist", "btnUpravit", "btnSmazat",      "btnSmazatVse"};
    QTest::newRow("Alarm") << "Alarm" << false
                           << QStringList{"RGroupAlarm_0",   "btnZmenitMelodii",
                                          "DateTimePicker3", "DateTimePicker4",
                                          "btnAlarm",        "CheckBoxPouzitMelodii"};
    QTest::newRow("Vypínač PC") << "Vypnout" << false
                                << QStringList{"RGroupVypnout_0", "ComboBoxVyberVyp",
                                               "DateTimePicker1", "DateTimePicker2", "btnVypnout"};
    QTest::newRow("Historie") << "Historie" << false << QStringList{"LBoxHistorie"};
    QTest::newRow("Nastavení") << "Nastaveni" << false
                               << QStringList{"btnPridejDoReg",   "btnOdebratZReg",
                                              "CheckBoxZavirani", "CheckBoxSpanek",
                                              "btnSdilenaSlozka", "EditNazevPocitace"};
}

// From the tab bar, Tab visits every control of the tab once, top to bottom and left to
// right, and comes back; Shift+Tab the same backwards. Each has a name to be read out.
void TestKeyboard::tabWalksEachTabInReadingOrder() {
    QFETCH(QString, sheet);
    QFETCH(bool, savedTimeChosen);
    QFETCH(QStringList, order);
    openWindow(
        [](TestRig& rig) {
            rig.writeInstalled();
            rig.writeData("Stopky.txt", "16.12.2026  |||||  00:01:02,3  |||||  vejce\r\n");
        },
        {}, sheet.toLatin1().constData());
    activate(w_);
    if (savedTimeChosen)
        control<QListWidget>(w_, "lbxStopky")->setCurrentRow(0);
    QWidget* tabBar = pages()->tabBar();

    const QList<QWidget*> forward = tabWalk(tabBar);
    QStringList names;
    for (QWidget* c : forward) {
        names << nameOf(c);
        QVERIFY2(c->isVisible() && c->isEnabled(), qPrintable(nameOf(c)));
        QVERIFY2(!accessibleText(c, QAccessible::Name).isEmpty(), qPrintable(nameOf(c)));
    }
    QCOMPARE(names, order);
    QList<QWidget*> backward = tabWalk(tabBar, true);
    std::reverse(backward.begin(), backward.end());
    QCOMPARE(backward, forward);
    QVERIFY(!accessibleText(tabBar, QAccessible::Name).isEmpty());

    // Nothing that takes the focus on the tab is left out.
    QWidget* page = control<QWidget>(w_, sheet.toLatin1().constData());
    for (QWidget* c : page->findChildren<QWidget*>())
        if ((c->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && c->isVisible() && c->isEnabled() &&
            !c->focusProxy() && !qobject_cast<QTabBar*>(c))
            QVERIFY2(forward.contains(c) || c->parentWidget()->focusProxy() == c,
                     qPrintable(nameOf(c)));
}

void TestKeyboard::ctrlKeysTurnAllTabsFromADateBox_data() {
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("step");
    QTest::newRow("Ctrl+Tab") << QKeyCombination(Qt::ControlModifier, Qt::Key_Tab) << 1;
    QTest::newRow("Ctrl+PgDown") << QKeyCombination(Qt::ControlModifier, Qt::Key_PageDown) << 1;
    QTest::newRow("Ctrl+Shift+Tab")
        << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab) << -1;
    QTest::newRow("Ctrl+PgUp") << QKeyCombination(Qt::ControlModifier, Qt::Key_PageUp) << -1;
}

// The date and time boxes would keep Ctrl+Tab for their fields: the window's keys turn the
// tabs from inside them too, round all six and back.
void TestKeyboard::ctrlKeysTurnAllTabsFromADateBox() {
    QFETCH(QKeyCombination, key);
    QFETCH(int, step);
    openWindow({}, {}, "Alarm");
    activate(w_);
    QList<int> visited{pages()->currentIndex()};
    for (int press = 0; press < 6; ++press) {
        // Wherever the tab has a date or time box, the key comes from inside it.
        QWidget* page = pages()->currentWidget();
        const auto boxes = page->findChildren<QDateTimeEdit*>();
        for (QDateTimeEdit* box : boxes)
            if (box->isEnabled()) {
                box->setFocus(Qt::TabFocusReason);
                break;
            }
        QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : pages();
        QTest::keyClick(from, key.key(), key.keyboardModifiers());
        visited << pages()->currentIndex();
    }
    QList<int> expected;
    for (int i = 0; i <= 6; ++i)
        expected << ((2 + step * i) % 6 + 6) % 6;
    QCOMPARE(visited, expected);
}

// The menu bar's menus and their items open by Alt and a letter; the captions read as before.
void TestKeyboard::menusHaveMnemonics() {
    openWindow({}, {}, "TabSheet2");
    for (const char* menu : {"Soubor1", "Napoveda"}) {
        QVERIFY2(!QKeySequence::mnemonic(control<QMenu>(w_, menu)->title()).isEmpty(), menu);
        for (QAction* a : control<QMenu>(w_, menu)->actions())
            if (!a->isSeparator())
                QVERIFY2(!QKeySequence::mnemonic(a->text()).isEmpty(), qPrintable(a->text()));
    }
}

// "Skiny" is a picture: Space presses it as a click does. Both picture buttons show when
// they have the focus.
void TestKeyboard::pictureButtonsPressByKeyAndShowTheFocus() {
    openWindow({}, {}, "TabSheet2");
    activate(w_);
    auto* skins = control<ClickableImage>(w_, "Image1");
    QCOMPARE(accessibleRole(skins), QAccessible::Button);
    QVERIFY(accessibleText(skins, QAccessible::Name).startsWith(QStringLiteral("Skiny")));
    const QImage unfocused = skins->grab().toImage();
    skins->setFocus(Qt::TabFocusReason);
    QVERIFY(skins->hasFocus());
    QVERIFY(skins->grab().toImage() != unfocused);
    QTest::keyClick(skins, Qt::Key_Space);
    QCOMPARE(rig_->dialogs.openRequests.size(), 1);
    QAccessible::queryAccessibleInterface(skins)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QCOMPARE(rig_->dialogs.openRequests.size(), 2);

    pages()->setCurrentWidget(control<QWidget>(w_, "Stopky"));
    auto* save = control<QPushButton>(w_, "BitBtnSave");
    QCOMPARE(accessibleText(save, QAccessible::Name), QStringLiteral("Uložit čas…"));
    QCOMPARE(accessibleText(save, QAccessible::Description),
             QStringLiteral("Otevře okno pro uložení času"));
    control<QWidget>(w_, "btnStopky")->setFocus(Qt::TabFocusReason);
    const QImage saveUnfocused = save->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(save->hasFocus());
    QVERIFY(save->grab().toImage() != saveUnfocused);
}

// The face is a picture named "Hodiny" whose description is the time of its hands, on a
// 12-hour face.
void TestKeyboard::clockFaceIsAPictureThatTellsTheTime() {
    openWindow([](TestRig& rig) { rig.writeInstalled(); },
               QDateTime(QDate(2026, 12, 16), QTime(22, 7, 6)), "TabSheet2");
    auto* face = control<ClockFaceView>(w_, "Image");
    fire(session_, "TimerHodiny");
    QCOMPARE(accessibleRole(face), QAccessible::Graphic);
    QCOMPARE(accessibleText(face, QAccessible::Name), QStringLiteral("Hodiny"));
    QCOMPARE(accessibleText(face, QAccessible::Description), QStringLiteral("Ukazuje 10:07:06"));
    rig_->clock.value = QDateTime(QDate(2026, 12, 17), QTime(0, 59, 59));
    fire(session_, "TimerHodiny");
    QCOMPARE(accessibleText(face, QAccessible::Description), QStringLiteral("Ukazuje 12:59:59"));
    rig_->clock.value = QDateTime(QDate(2026, 12, 17), QTime(11, 30, 0));
    fire(session_, "TimerHodiny");
    QCOMPARE(accessibleText(face, QAccessible::Description), QStringLiteral("Ukazuje 11:30:00"));
}

// The alarm brings the window up with the focus on its button, which says why; a press
// answers it.
void TestKeyboard::alarmFiringIsAnnounced() {
    openWindow([](TestRig& rig) { rig.writeInstalled(); },
               QDateTime(QDate(2026, 12, 16), QTime(10, 0, 0)), "Alarm");
    control<QDateEdit>(w_, "DateTimePicker3")->setDate(QDate(2026, 12, 16));
    control<QTimeEdit>(w_, "DateTimePicker4")->setTime(QTime(10, 0, 2));
    auto* button = control<QPushButton>(w_, "btnAlarm");
    QTest::mouseClick(button, Qt::LeftButton);
    pages()->setCurrentIndex(0); // the focus goes with the tab
    rig_->clock.value = QDateTime(QDate(2026, 12, 16), QTime(10, 0, 2));
    fire(session_, "TimerAlarm");
    QVERIFY(w_->isVisible());
    QCOMPARE(w_->focusWidget(), button);
    QCOMPARE(accessibleText(button, QAccessible::Description), QStringLiteral("Nastal čas alarmu"));
    activate(w_);
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(button->text(), QStringLiteral("Zapnout časovač"));
    QVERIFY(accessibleText(button, QAccessible::Description).isEmpty());
}

// Without a notification service the window warns of the shutdown itself: the focus goes to
// the button that cancels, which says the warning.
void TestKeyboard::shutdownWarningInTheWindowIsAnnounced() {
    const QDate today(2026, 12, 16);
    openWindow([](TestRig& rig) { rig.writeInstalled(); }, QDateTime(today, QTime(10, 0, 0)),
               "Vypnout");
    rig_->notifier.available = false;
    control<RadioGroup>(w_, "RGroupVypnout")->setItemIndex(1);
    control<QTimeEdit>(w_, "DateTimePicker2")->setTime(QTime(0, 1, 1));
    auto* button = control<QPushButton>(w_, "btnVypnout");
    QTest::mouseClick(button, Qt::LeftButton);
    pages()->setCurrentIndex(0);
    rig_->clock.value = QDateTime(today, QTime(10, 0, 1));
    fire(session_, "TimerVypnout");
    QCOMPARE(pages()->currentWidget(), control<QWidget>(w_, "Vypnout"));
    QCOMPARE(w_->focusWidget(), button);
    QCOMPARE(accessibleText(button, QAccessible::Description),
             QStringLiteral("Počítač se za 60 s vypne."));
    activate(w_);
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(button->text(), QStringLiteral("Zapnout časovač"));
    QVERIFY(accessibleText(button, QAccessible::Description).isEmpty());
}

// The main window is a window, the saved-time dialog and the about box are dialogs, and the
// chart window is a window too, each named by its title, with its controls named.
void TestKeyboard::dialogsAndTheChartAreNamedWindows() {
    openWindow({}, {}, "Historie");
    QCOMPARE(accessibleRole(w_), QAccessible::Window);
    QCOMPARE(accessibleText(w_, QAccessible::Name), QStringLiteral("Tempik 2.1"));

    TfrmStopky* stopky = program_.frmStopky;
    QCOMPARE(accessibleRole(stopky), QAccessible::Dialog);
    QCOMPARE(accessibleText(stopky, QAccessible::Name), QStringLiteral("Stopky"));
    for (const auto& [edit, name] : {std::pair{"edtCas", "Čas:"}, std::pair{"edtDatum", "Datum:"},
                                     std::pair{"edtPoznamky", "Poznámky:"}})
        QCOMPARE(accessibleText(control<QWidget>(stopky, edit), QAccessible::Name),
                 QString::fromUtf8(name));

    QWidget* about = w_->findChild<QDialog*>(QStringLiteral("frmOAplikaci"));
    QVERIFY(about);
    QCOMPARE(accessibleRole(about), QAccessible::Dialog);
    QCOMPARE(accessibleText(about, QAccessible::Name), QStringLiteral("O aplikaci  Tempik 2.1"));
    QVERIFY(!accessibleText(control<QWidget>(about, "Memo1"), QAccessible::Name).isEmpty());

    control<QAction>(w_, "GrafDobyBehu1")->trigger();
    QWidget* chart = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("frmGraf") && top->isVisible())
            chart = top;
    QVERIFY(chart);
    QCOMPARE(accessibleRole(chart), QAccessible::Window);
    QCOMPARE(accessibleText(chart, QAccessible::Name), QStringLiteral("Graf doby běhu"));
    activate(chart);
    QWidget* first = chart->findChild<QWidget*>(QStringLiteral("ComboBoxObdobi"));
    const QList<QWidget*> met = tabWalk(first);
    QStringList metNames;
    for (QWidget* c : met)
        metNames << nameOf(c);
    QCOMPARE(metNames, (QStringList{"btnUlozitCsv", "qt_tabwidget_tabbar", "ScrollCasovaOsa"}));
    for (QWidget* c : met)
        QVERIFY2(!accessibleText(c, QAccessible::Name).isEmpty(), qPrintable(nameOf(c)));
    QVERIFY(!accessibleText(first, QAccessible::Name).isEmpty());
    chart->close();
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
