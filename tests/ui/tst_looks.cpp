// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the user sees of the windows beyond places and texts: disabled controls greyed, the
// fonts of the entry dialog and the about box, the date pickers' year, the gap after
// "Melodie:", where the entry dialog's focus starts, the radio groups answering every
// way of choosing an item, and the title buttons of the fixed-size windows. Controls are found by
// their names, as the user knows them.

#include "platform/Fonts.h"
#include "platform/LocaleTexts.h"
#include "tests/support/TestRig.h"
#include "ui/Hlavni/TfrmHlavni.h"
#include "ui/OAplikaci/TfrmOAplikaci.h"
#include "ui/Stopky/TfrmStopky.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QtTest>

namespace {

// Item `index` of a radio group.
QRadioButton* radio(QWidget* group, int index) {
    return group->findChildren<QRadioButton*>().value(index);
}

// The greyed text of the desktop's style for this kind of control.
bool looksDisabled(QWidget* w) {
    const QPalette desktop = QApplication::palette(w);
    const QPalette own = w->palette();
    if (w->isEnabled() || own.currentColorGroup() != QPalette::Disabled)
        return false;
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        if (own.color(QPalette::Disabled, role) != desktop.color(QPalette::Disabled, role))
            return false;
    }
    return true;
}

} // namespace

class TestLooks : public WindowTest {
    Q_OBJECT

    void showOn(const char* sheet) {
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_));
        control<QTabWidget>(w_, "PageControl1")->setCurrentWidget(control<QWidget>(w_, sheet));
    }
    void click(const char* name) {
        QTest::mouseClick(control<QPushButton>(w_, name), Qt::LeftButton);
    }
    // A control by name; "Group/1" is item 1 of a radio group.
    QWidget* named(const QString& name) {
        const QStringList parts = name.split(QLatin1Char('/'));
        QWidget* w = control<QWidget>(w_, parts.at(0).toLatin1().constData());
        return parts.size() > 1 ? radio(w, parts.at(1).toInt()) : w;
    }

private slots:
    void initTestCase() { registerApplicationFonts(); }

    // The list buttons of "Stopky" start disabled; arming locks the mode, date and time of
    // "Alarm" and "Vypínač PC", the action too. All of them take the greyed text, though
    // their fonts set black or navy, and look different from their enabled selves.
    void disabledControlsLookDisabled_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("armButton"); // empty: disabled from the start
        QTest::addColumn<QStringList>("locked");
        QTest::newRow("Stopky") << "Stopky" << QString()
                                << QStringList{"btnNacist", "btnUpravit", "btnSmazat"};
        QTest::newRow("Alarm") << "Alarm"
                               << "btnAlarm"
                               << QStringList{"RGroupAlarm", "RGroupAlarm/0", "RGroupAlarm/1",
                                              "DateTimePicker3", "DateTimePicker4"};
        QTest::newRow("Vypínač PC")
            << "Vypnout"
            << "btnVypnout"
            << QStringList{"RGroupVypnout",    "RGroupVypnout/0", "RGroupVypnout/1",
                           "ComboBoxVyberVyp", "DateTimePicker1", "DateTimePicker2"};
    }
    void disabledControlsLookDisabled() {
        QFETCH(QString, sheet);
        QFETCH(QString, armButton);
        QFETCH(QStringList, locked);
        showOn(sheet.toLatin1().constData());
        QHash<QString, QImage> enabledLook;
        for (const QString& name : locked) {
            QWidget* w = named(name);
            QVERIFY2(w, qPrintable(name));
            w->setEnabled(true);
            enabledLook[name] = w->grab().toImage();
            w->setEnabled(armButton.isEmpty() ? false : true);
        }
        if (!armButton.isEmpty())
            click(armButton.toLatin1().constData()); // the pickers hold now: arms at once
        for (const QString& name : locked) {
            QWidget* w = named(name);
            QVERIFY2(looksDisabled(w), qPrintable(name));
            QVERIFY2(w->grab().toImage() != enabledLook[name], qPrintable(name));
        }
    }

    void entryDialogCaptionsAreBoldItalicAndWhole() {
        const char* const names[] = {"lblCas", "lblDatum", "lblPoznamky"};
        for (const char* name : names) {
            QLabel* label = control<QLabel>(program_.frmStopky, name);
            QVERIFY(label);
            const QFontInfo face(label->font());
            QVERIFY2(face.bold() && face.italic(), name);
            QCOMPARE(face.pixelSize(), 13);
            QCOMPARE(face.family(), QStringLiteral("Liberation Sans"));
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), name);
        }
    }

    // "Ulož" is first in the tab order, so every showing starts there, even after the user
    // left the cursor in a box.
    void entryDialogStartsOnUloz() {
        showOn("Stopky");
        TfrmStopky* dialog = program_.frmStopky;
        QList<QWidget*> focused;
        for (int showing = 0; showing < 2; ++showing) {
            QTimer::singleShot(0, dialog, [&] {
                focused.append(dialog->isVisible() ? dialog->focusWidget() : nullptr);
                control<QLineEdit>(dialog, "edtCas")->setFocus();
                dialog->reject();
            });
            click("BitBtnSave");
        }
        QWidget* uloz = control<QWidget>(dialog, "btnUloz");
        QCOMPARE(focused, (QList<QWidget*>{uloz, uloz}));
    }

    // The windows keep one size, so the window manager is told to offer neither resizing nor
    // maximising; of the title buttons the main window has minimise and close, the dialogs
    // close alone.
    void fixedWindowsOfferOnlyTheirButtons_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("minimise");
        QTest::newRow("main window") << "frmHlavni" << true;
        QTest::newRow("saved time") << "frmStopky" << false;
        QTest::newRow("about box") << "frmOAplikaci" << false;
    }
    void fixedWindowsOfferOnlyTheirButtons() {
        QFETCH(QString, window);
        QFETCH(bool, minimise);
        showOn("Stopky");
        QWidget* w = window == QLatin1String("frmHlavni") ? static_cast<QWidget*>(w_)
                     : window == QLatin1String("frmStopky")
                         ? static_cast<QWidget*>(program_.frmStopky)
                         : static_cast<QWidget*>(program_.frmOAplikaci);
        if (w == program_.frmStopky) { // as the user meets it: shown from "Ulož"
            QTimer::singleShot(0, w, [w] { static_cast<QDialog*>(w)->reject(); });
            click("BitBtnSave");
        }
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint)); // only the buttons asked for
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimise);
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->size(), w->minimumSize());
    }

    // The melody's path keeps the gap of the design after its caption, though the caption
    // is wider in Liberation Sans.
    void melodyPathKeepsItsGap() {
        showOn("Alarm");
        const QLabel* caption = control<QLabel>(w_, "Label11");
        const QLabel* path = control<QLabel>(w_, "lblMelodie");
        QVERIFY(caption->width() >= caption->fontMetrics().horizontalAdvance(caption->text()));
        QCOMPARE(path->x() - (caption->x() + caption->width()), 4);
        QCOMPARE(path->y(), caption->y());
    }

    void datePickersShowTheLocalesDateWithTheYearWhole() {
        const QDate date = rig_->clock.value.date();
        for (const char* name : {"DateTimePicker1", "DateTimePicker3"}) {
            const QDateEdit* picker = control<QDateEdit>(w_, name);
            QCOMPARE(picker->text(), shortDateText(date, rig_->locale));
            QVERIFY2(picker->text().contains(QStringLiteral("2005")), qPrintable(picker->text()));
        }
    }

    // The small labels of the about box in a face that has the Czech letters at 11 pixels
    // and sets each accented letter like its plain one ("informací", not "informac í").
    void aboutBoxSetsCzechLettersEvenly() {
        for (const char* name : {"Label1", "Label2", "Label3"}) {
            const QLabel* label = control<QLabel>(program_.frmOAplikaci, name);
            QVERIFY(label);
            QCOMPARE(QFontInfo(label->font()).pixelSize(), 11);
            const QFontMetrics metrics = label->fontMetrics();
            for (const QChar c : label->text()) {
                QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
                if (c.decompositionTag() != QChar::Canonical)
                    continue;
                const QChar plain = c.decomposition().at(0);
                QCOMPARE(metrics.horizontalAdvance(c), metrics.horizontalAdvance(plain));
                QCOMPARE(metrics.leftBearing(c), metrics.leftBearing(plain));
            }
            QVERIFY2(label->x() + label->width() <= 230, name);
        }
    }

    // Item 1 of either radio group, chosen by the mouse, the arrow keys, a screen reader's
    // toggle action or setChecked: the mode switch runs every time.
    void everyWayOfChoosingRunsTheModeSwitch_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("datePicker");
        QTest::addColumn<QString>("timePicker");
        QTest::addColumn<QString>("way");
        const QStringList ways{"mouse", "keys", "accessibility", "setChecked"};
        for (const QString& way : ways) {
            QTest::addRow("Alarm, %s", qPrintable(way)) << "Alarm"
                                                        << "RGroupAlarm"
                                                        << "DateTimePicker3"
                                                        << "DateTimePicker4" << way;
            QTest::addRow("Vypínač PC, %s", qPrintable(way)) << "Vypnout"
                                                             << "RGroupVypnout"
                                                             << "DateTimePicker1"
                                                             << "DateTimePicker2" << way;
        }
    }
    void everyWayOfChoosingRunsTheModeSwitch() {
        QFETCH(QString, sheet);
        QFETCH(QString, group);
        QFETCH(QString, datePicker);
        QFETCH(QString, timePicker);
        QFETCH(QString, way);
        showOn(sheet.toLatin1().constData());
        QRadioButton* item0 = radio(control<QWidget>(w_, qPrintable(group)), 0);
        QRadioButton* item1 = radio(control<QWidget>(w_, qPrintable(group)), 1);
        QVERIFY(item0 && item1);
        auto* date = control<QDateEdit>(w_, qPrintable(datePicker));
        auto* time = control<QTimeEdit>(w_, qPrintable(timePicker));
        QVERIFY(item0->isChecked());
        time->setTime(QTime(7, 0, 0));

        if (way == QLatin1String("mouse")) {
            QTest::mouseClick(item1, Qt::LeftButton, {}, QPoint(8, item1->height() / 2));
        } else if (way == QLatin1String("keys")) {
            item0->setFocus();
            QTest::keyClick(item0, Qt::Key_Down);
        } else if (way == QLatin1String("accessibility")) {
            QAccessibleInterface* radio = QAccessible::queryAccessibleInterface(item1);
            QVERIFY(radio && radio->actionInterface());
            QVERIFY(radio->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::toggleAction()));
            radio->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        } else {
            item1->setChecked(true);
        }
        QVERIFY(item1->isChecked());
        QVERIFY(!date->isEnabled());
        QCOMPARE(time->time(), QTime(0, 30, 0));

        // Back to item 0 the same way: the date is enabled and the time is the present.
        item0->setChecked(true);
        QVERIFY(date->isEnabled());
        QCOMPARE(time->time(), rig_->clock.value.time());
    }
};

QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
