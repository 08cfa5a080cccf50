// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The warning before the shutdown timer fires, on the real main window: the notification
// (a recording fake), the tray tip's countdown, cancelling from the notification, the tab
// and the tray menu, the window as the fallback, and the programs that stand in the way.

#include "TrayIkona/TrayIkona.h"
#include "tests/support/Clicks.h"
#include "tests/support/TestRig.h"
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

// Runs the shutdown timer on a fake clock and follows its warning, which is due once 60 seconds or
// less remain. Arming and ticking go through armCountdown() and secondAt(), both counted from
// 10:00:00; the notices are then read from rig_->notifier, the countdown from the tray tip, and
// refusals from rig_->dialogs. Cancelling has to lead to the same idle tab from wherever it comes.
// When no notice can be displayed, the main window itself has to come up instead.
const QDate kToday(2005, 9, 18);
const QString kIdle = QStringLiteral("Zapnout časovač");
const QString kRunTip = QStringLiteral("Tempik 2.1; dnes program běží: ");
// A block on shutdown and sleep, in the order what, who, why and mode. The text below names it as
// who, with why in brackets.
const Inhibitor kBurner{QStringLiteral("shutdown:sleep"), QStringLiteral("Vypalovačka"),
                        QStringLiteral("Zápis disku"), QStringLiteral("block")};
const QString kBurnerNamed = QStringLiteral("Vypnutí zdržuje: Vypalovačka (Zápis disku)");

enum class CancelFrom { Notification, TabButton, TrayMenu };

} // namespace

// Lets QTest carry the enum as a column type, so that addColumn and QFETCH can store and return
// it.
Q_DECLARE_METATYPE(CancelFrom)

class TestShutdownWarningTab : public WindowTest {
    Q_OBJECT

    QPushButton* button() { return control<QPushButton>(w_, "btnVypnout"); }
    QTimer* timer() { return control<QTimer>(session_, "TimerVypnout"); }
    QAction* trayCancel() { return control<QAction>(w_, "ZrusitVypnuti1"); }
    QString tip() { return control<TTrayIkona>(w_, "TrayIkona1")->Hint(); }

    // The clock shows 10:00:00 + `seconds` and both timers tick, as in one second.
    // The tick counts go on with the wall clock, as they do while the computer is awake.
    void secondAt(int seconds) {
        // Seconds are counted from the start, not from the last call: secondAt(62) means 10:01:02.
        // Calls may skip seconds, but should go forward.
        const QDateTime next(kToday, QTime(10, 0, 0).addSecs(seconds));
        rig_->ticks.advance(quint64(std::max<qint64>(0, rig_->clock.value.msecsTo(next))));
        rig_->clock.value = next;
        // The clock's tick comes first, so the shutdown timer's ticks find the new time already
        // taken over.
        fire(session_, "TimerHodiny");
        // At most two ticks a second, and none once the timer has stopped, as happens when the
        // first tick fires it.
        for (int tick = 0; tick < 2 && timer()->isActive(); ++tick)
            fire(session_, "TimerVypnout");
    }
    // Arms a countdown of `seconds` at 10:00:00 with the combo box showing `action`.
    void armCountdown(int seconds, const QString& action = QStringLiteral("Vypnout")) {
        secondAt(0);
        chooseRadio(control<RadioGroup>(w_, "RGroupVypnout"), 1);
        control<QComboBox>(w_, "ComboBoxVyberVyp")->lineEdit()->setText(action);
        // Set after the mode is chosen, since choosing the countdown fills in a time of its own.
        // For 62 seconds the picker reads 00:01:02.
        control<QTimeEdit>(w_, "DateTimePicker2")->setTime(QTime(0, 0, 0).addSecs(seconds));
        QTest::mouseClick(button(), Qt::LeftButton);
        QVERIFY(timer()->isActive());
    }
    QStringList summaries() const {
        QStringList out;
        for (const DesktopNotice& n : rig_->notifier.shown)
            out.append(n.summary);
        return out;
    }

private slots:
    void init() override { openWindow({}, QDateTime(kToday, QTime(10, 0, 0)), "Vypnout"); }

    void warnsAMinuteBeforeAndCountsDownInTheTip_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("at60");
        QTest::addColumn<QString>("at59");
        QTest::newRow("Vypnout") << "Vypnout"
                                 << "Počítač se za 60 s vypne."
                                 << "Počítač se za 59 s vypne.";
        QTest::newRow("Restartovat") << "Restartovat"
                                     << "Počítač se za 60 s restartuje."
                                     << "Počítač se za 59 s restartuje.";
        QTest::newRow("Odhlásit se") << "Odhlásit se"
                                     << "Za 60 s budete odhlášeni."
                                     << "Za 59 s budete odhlášeni.";
    }
    void warnsAMinuteBeforeAndCountsDownInTheTip() {
        QFETCH(QString, action);
        QFETCH(QString, at60);
        QFETCH(QString, at59);
        // 62 seconds leave one step, at 61 seconds left, in which the timer runs and no warning
        // may appear yet. The next step reaches 60 and brings it.
        armCountdown(62, action);
        QVERIFY(trayCancel()->isVisible());
        secondAt(1);
        QVERIFY(rig_->notifier.shown.isEmpty());
        QVERIFY(tip().startsWith(kRunTip));

        secondAt(2);
        QCOMPARE(summaries(), QStringList{at60});
        const DesktopNotice& notice = rig_->notifier.shown.constFirst();
        QCOMPARE(notice.cancelLabel, QStringLiteral("Zrušit"));
        QCOMPARE(notice.body, QString()); // nobody stands in the way
        // The programs in the way are asked for once, when the warning is made, not on every tick.
        QCOMPARE(rig_->session.inhibitorQuestions, 1);
        QCOMPARE(tip(), at60);

        secondAt(3);
        QCOMPARE(tip(), at59); // the clock tick leaves the countdown alone
        QCOMPARE(rig_->notifier.shown.size(), 1);

        // The jump from second 3 lands exactly on the target, which is what makes the timer fire.
        secondAt(62); // fires: the warning goes, the run time is back in the tip
        QVERIFY(!timer()->isActive());
        QVERIFY(!rig_->notifier.standing);
        QVERIFY(tip().startsWith(kRunTip));
        QVERIFY(!trayCancel()->isVisible());
        QCOMPARE(rig_->notifier.shown.size(), 1);
        QVERIFY(rig_->dialogs.shown.isEmpty());
    }

    void armedForLessWarnsAtOnce() {
        // Below a minute the warning comes with the press itself: armCountdown() sends no tick
        // after it, and the text gives the 5 seconds really left.
        armCountdown(5);
        QCOMPARE(summaries(), QStringList{QStringLiteral("Počítač se za 5 s vypne.")});
    }

    void noActionNoWarning() {
        // The extra character makes the text match no action, so although the timer runs there is
        // nothing to announce, and the tip keeps the run time.
        armCountdown(5, QStringLiteral("Vypnout!"));
        secondAt(1);
        QVERIFY(rig_->notifier.shown.isEmpty());
        QVERIFY(tip().startsWith(kRunTip));
    }

    void cancelFromAnywhereReturnsTheTabToIdle_data() {
        QTest::addColumn<CancelFrom>("from");
        QTest::newRow("notification's Zrušit") << CancelFrom::Notification;
        QTest::newRow("tab's button") << CancelFrom::TabButton;
        QTest::newRow("tray menu's Zrušit vypnutí") << CancelFrom::TrayMenu;
    }
    void cancelFromAnywhereReturnsTheTabToIdle() {
        QFETCH(CancelFrom, from);
        // 30 seconds is under the minute, so the notice is already standing and can be cancelled
        // from.
        armCountdown(30);
        secondAt(1);
        QVERIFY(rig_->notifier.standing);
        switch (from) {
        case CancelFrom::Notification:
            rig_->notifier.chooseCancel();
            break;
        case CancelFrom::TabButton:
            QTest::mouseClick(button(), Qt::LeftButton);
            break;
        case CancelFrom::TrayMenu:
            trayCancel()->trigger();
            break;
        }
        // Idle as the button's cancel leaves it, the countdown's date picker disabled.
        QCOMPARE(button()->text(), kIdle);
        QVERIFY(!timer()->isActive());
        QVERIFY(control<RadioGroup>(w_, "RGroupVypnout")->isEnabled());
        QVERIFY(control<QComboBox>(w_, "ComboBoxVyberVyp")->isEnabled());
        QVERIFY(control<QTimeEdit>(w_, "DateTimePicker2")->isEnabled());
        QVERIFY(!control<QDateEdit>(w_, "DateTimePicker1")->isEnabled());
        QVERIFY(control<QLabel>(w_, "lblDoVypnuti")->isHidden());
        QVERIFY(!rig_->notifier.standing);
        // Exactly one close, including the case where the cancel came from the notice itself.
        QCOMPARE(rig_->notifier.closes, 1);
        QVERIFY(!trayCancel()->isVisible());
        QVERIFY(tip().startsWith(kRunTip));

        // A second "Zrušit" from a notice still on screen changes nothing.
        rig_->notifier.chooseCancel();
        QCOMPARE(button()->text(), kIdle);
        // The old target passes here. Had any of the three ways left the timer armed, a request
        // would be recorded now.
        secondAt(30);
        secondAt(31);
        QVERIFY(rig_->session.calls.isEmpty());
        QVERIFY(rig_->dialogs.shown.isEmpty());
    }

    void withoutNotificationServiceTheWindowComesUpOnTheTab() {
        rig_->notifier.available = false;
        // With 61 seconds the warning is still one step away, which leaves time to change the tab
        // and hide the window first.
        armCountdown(61);
        control<QTabWidget>(w_, "PageControl1")->setCurrentIndex(0);
        control<QAction>(w_, "Skrt1")->trigger(); // hidden into the tray
        QVERIFY(!w_->isVisible());

        secondAt(1);
        // The fake records the attempt even when it cannot display it, so this shows that the
        // notice was tried before the window was used.
        QCOMPARE(rig_->notifier.shown.size(), 1);
        QVERIFY(w_->isVisible());
        QCOMPARE(control<QTabWidget>(w_, "PageControl1")->currentWidget(),
                 control<QWidget>(w_, "Vypnout"));
        QVERIFY(timer()->isActive()); // only warned: the timer runs on
        QCOMPARE(tip(), QStringLiteral("Počítač se za 60 s vypne."));
    }

    void blockersAreNamedInTheWarningAndTheRefusal_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("Vypnout") << "Vypnout"
                                 << QStringLiteral("Počítač se nepodařilo vypnout.\n") +
                                        kBurnerNamed;
        QTest::newRow("Restartovat")
            << "Restartovat"
            << QStringLiteral("Počítač se nepodařilo restartovat.\n") + kBurnerNamed;
        // This refusal has no second line: the blocking program is not given as a reason when
        // logging off fails.
        QTest::newRow("Odhlásit se: never held off by them")
            << "Odhlásit se" << QStringLiteral("Nepodařilo se odhlásit uživatele.");
    }
    void blockersAreNamedInTheWarningAndTheRefusal() {
        QFETCH(QString, action);
        QFETCH(QString, refusal);
        rig_->session.inhibitors = {kBurner};
        // The reply is the same for all three actions, so the expected texts differ only through
        // the action chosen.
        rig_->session.reply = {false,
                               QStringLiteral("org.freedesktop.login1.BlockedByInhibitorLock"),
                               QStringLiteral("Operation inhibited"), QString()};
        armCountdown(2, action);
        // Two seconds is under the minute, so the notice stands right after arming. It names the
        // blocker in every row, logging off included.
        QCOMPARE(rig_->notifier.shown.size(), 1);
        QCOMPARE(rig_->notifier.shown.constFirst().body, kBurnerNamed);

        secondAt(1);
        secondAt(2);
        const QStringList shown = rig_->dialogs.texts(QStringLiteral("message"));
        QCOMPARE(shown.size(), 1);
        // The refusal as before, the names after it.
        const QString why = QStringLiteral("\nSystém požadavek odmítl nebo není dostupný.\n"
                                           "org.freedesktop.login1.BlockedByInhibitorLock: "
                                           "Operation inhibited");
        // The system's answer goes between the refusal's first line and the blocker's name. For
        // "Vypnout" the break is at index 30; mid(30) keeps that line break, so the name starts a
        // new line. Without a break indexOf gives -1 and the answer is simply added at the end.
        const qsizetype head = refusal.indexOf(QLatin1Char('\n'));
        const QString expected =
            head < 0 ? refusal + why : refusal.left(head) + why + refusal.mid(head);
        QCOMPARE(shown.constFirst(), expected);
    }
};

QTEST_MAIN(TestShutdownWarningTab)
#include "tst_shutdownwarningtab.moc"
