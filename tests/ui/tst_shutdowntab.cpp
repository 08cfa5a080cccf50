// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Vypínač PC" tab, clicked on the real main window; the session is a recording fake.

#include "tests/support/Clicks.h"
#include "tests/support/TestRig.h"
#include "ui/Hlavni/Controls.h"
#include "ui/Hlavni/TfrmHlavni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

namespace {

// Arms the shutdown timer through the tab's own controls, moves a fake clock second by second, and
// checks the locked and idle looks of the tab together with the requests that reach the session.
// Time passes only when a test says so: clockAt() sets the clock and fires the clock's tick, and
// secondAt() adds the ticks of the shutdown timer. The requests land in rig_->session.calls and
// the messages in rig_->dialogs. Most of the checks depend on the clock starting at 10:00:00 on
// kToday, as init() sets it.
const QDate kToday(2005, 9, 18);
const QString kIdle = QStringLiteral("Zapnout časovač");
const QString kArmed = QStringLiteral("Zrušit časovač");

} // namespace

// The window is opened anew around each test, and cwd_ keeps the process's working directory
// across it, because a firing timer changes that directory.
class TestShutdownTab : public WindowTest {
    Q_OBJECT

    QString cwd_;

    // The clock shows `time` today (or `days` later), and its tick decodes it.
    // The tick counts go on with the wall clock, as they do while the computer is awake; a
    // clock set back leaves them.
    void clockAt(const QTime& time, int days = 0) {
        const QDateTime next(kToday.addDays(days), time);
        // The difference is taken before the clock is overwritten. From 10:00:00 to 10:00:01 the
        // ticks advance by 1000 ms; a step back is negative and is held at 0, since converting it
        // to quint64 would give a huge count.
        rig_->ticks.advance(quint64(std::max<qint64>(0, rig_->clock.value.msecsTo(next))));
        rig_->clock.value = next;
        fire(session_, "TimerHodiny");
    }
    // One second on the clock, seen by both ticks of the shutdown timer.
    void secondAt(const QTime& time) {
        clockAt(time);
        // The timer is asked before each tick because the first one may stop it, either by firing
        // or by finding the target already past.
        for (int tick = 0; tick < 2 && control<QTimer>(session_, "TimerVypnout")->isActive();
             ++tick)
            fire(session_, "TimerVypnout");
    }
    // Index 0 takes a date and a time of day, index 1 a countdown, which leaves only the time
    // picker in use.
    void chooseMode(int index) { chooseRadio(control<RadioGroup>(w_, "RGroupVypnout"), index); }
    void press() { QTest::mouseClick(control<QPushButton>(w_, "btnVypnout"), Qt::LeftButton); }
    // Idle look; in mode 1 the date picker stays disabled.
    void verifyIdle(bool dateEnabled) {
        QCOMPARE(control<QPushButton>(w_, "btnVypnout")->text(), kIdle);
        QVERIFY(!control<QTimer>(session_, "TimerVypnout")->isActive());
        QVERIFY(control<RadioGroup>(w_, "RGroupVypnout")->isEnabled());
        QVERIFY(control<QComboBox>(w_, "ComboBoxVyberVyp")->isEnabled());
        QVERIFY(control<QTimeEdit>(w_, "DateTimePicker2")->isEnabled());
        QCOMPARE(control<QDateEdit>(w_, "DateTimePicker1")->isEnabled(), dateEnabled);
        // isHidden() looks at the label's own state, so this holds whichever tab is in front.
        // verifyLocked() uses isVisible(), which also needs the window and the tab page to be
        // showing.
        QVERIFY(control<QLabel>(w_, "Label13")->isHidden());
        QVERIFY(control<QLabel>(w_, "lblDoVypnuti")->isHidden());
    }
    // Armed or fired: everything but the button locked, the time left shown.
    void verifyLocked(const QString& left) {
        QCOMPARE(control<QPushButton>(w_, "btnVypnout")->text(), kArmed);
        QVERIFY(!control<RadioGroup>(w_, "RGroupVypnout")->isEnabled());
        QVERIFY(!control<QComboBox>(w_, "ComboBoxVyberVyp")->isEnabled());
        QVERIFY(!control<QDateEdit>(w_, "DateTimePicker1")->isEnabled());
        QVERIFY(!control<QTimeEdit>(w_, "DateTimePicker2")->isEnabled());
        QVERIFY(control<QLabel>(w_, "Label13")->isVisible());
        QVERIFY(control<QLabel>(w_, "lblDoVypnuti")->isVisible());
        QCOMPARE(control<QLabel>(w_, "lblDoVypnuti")->text(), left);
    }
    // Arms a countdown of `seconds` at 10:00:00 with the combo box showing `action`.
    void armCountdown(const QString& action, int seconds) {
        clockAt(QTime(10, 0, 0));
        chooseMode(1);
        // The text goes straight into the edit line, so a test can also set words that are not in
        // the list.
        control<QComboBox>(w_, "ComboBoxVyberVyp")->lineEdit()->setText(action);
        // This has to follow chooseMode(1), because choosing the countdown puts 0:30:00 into the
        // picker. For 3 seconds the picker reads 00:00:03.
        control<QTimeEdit>(w_, "DateTimePicker2")->setTime(QTime(0, 0, 0).addSecs(seconds));
        press();
        QVERIFY(control<QTimer>(session_, "TimerVypnout")->isActive());
    }

private slots:
    void init() override {
        // Saved before the window opens, so that nothing done by the program can already have
        // changed it.
        cwd_ = QDir::currentPath();
        openWindow({}, QDateTime(kToday, QTime(10, 0, 0)), "Vypnout");
        QVERIFY(!session_->presence().closeAllowed()); // the window shows
    }
    void cleanup() override {
        closeWindow();
        QDir::setCurrent(cwd_);
    }

    void firingSendsTheChosenRequest_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("calls");
        // Power-off and reboot first ask whether they are possible and then send the request;
        // logging off has no such question.
        QTest::newRow("Vypnout") << "Vypnout" << QStringList{"CanPowerOff", "PowerOff"};
        QTest::newRow("Restartovat") << "Restartovat" << QStringList{"CanReboot", "Reboot"};
        QTest::newRow("Odhlásit se") << "Odhlásit se" << QStringList{"LogOff"};
        // Only the exact wording counts. With an extra character, other case or no text, the timer
        // still arms, runs down and locks the tab, but no request goes out.
        QTest::newRow("edited text") << "Vypnout!" << QStringList{};
        QTest::newRow("other case") << "vypnout" << QStringList{};
        QTest::newRow("empty text") << "" << QStringList{};
    }
    void firingSendsTheChosenRequest() {
        QFETCH(QString, action);
        QFETCH(QStringList, calls);
        armCountdown(action, 3);
        verifyLocked(QStringLiteral("00:00:03"));

        secondAt(QTime(10, 0, 1));
        secondAt(QTime(10, 0, 2));
        // With one second left nothing may have been sent, not even the question whether the
        // action is possible.
        QVERIFY(rig_->session.calls.isEmpty());
        QVERIFY(control<QTimer>(session_, "TimerVypnout")->isActive());

        secondAt(QTime(10, 0, 3));
        QCOMPARE(rig_->session.calls, calls);
        QVERIFY(session_->presence().closeAllowed());
        // Firing moves the process into the data folder. dataFolder() ends in a slash and
        // currentPath() does not, hence the one added here.
        QCOMPARE(QDir::currentPath() + QLatin1Char('/'), rig_->dataFolder());
        QVERIFY(!control<QTimer>(session_, "TimerVypnout")->isActive());
        verifyLocked(QStringLiteral("00:00:00"));
        QVERIFY(rig_->dialogs.shown.isEmpty());
        // The forced-shutdown option is not offered, and no file is opened.
        QVERIFY(control<QCheckBox>(w_, "CheckBoxJisteneVyp")->isHidden());
        QVERIFY(!control<QCheckBox>(w_, "CheckBoxJisteneVyp")->isChecked());
        QVERIFY(control<QLabel>(w_, "Label9")->isHidden());
        QVERIFY(rig_->opener.opened.isEmpty());

        // A firing that did not end the session stays put until a press.
        secondAt(QTime(10, 0, 4));
        QCOMPARE(rig_->session.calls, calls);
        QCOMPARE(control<QLabel>(w_, "lblDoVypnuti")->text(), QStringLiteral("00:00:00"));
    }

    void pressAfterFiringReturnsToIdle_data() {
        QTest::addColumn<bool>("refused");
        QTest::newRow("request accepted") << false;
        QTest::newRow("request refused") << true;
    }
    void pressAfterFiringReturnsToIdle() {
        QFETCH(bool, refused);
        // The reply is set before arming. In the refused case "Reboot" is recorded all the same,
        // so both rows expect the same two calls and differ only in the message.
        if (refused)
            rig_->session.reply = {false, QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                                   QStringLiteral("Permission denied"), QString()};
        armCountdown(QStringLiteral("Restartovat"), 1);
        secondAt(QTime(10, 0, 1));
        QCOMPARE(rig_->session.calls, (QStringList{"CanReboot", "Reboot"}));
        verifyLocked(QStringLiteral("00:00:00"));

        if (refused) {
            QCOMPARE(rig_->dialogs.texts(),
                     QStringList{QStringLiteral("Počítač se nepodařilo restartovat.\n"
                                                "Systém požadavek odmítl nebo není dostupný.\n"
                                                "org.freedesktop.DBus.Error.AccessDenied: "
                                                "Permission denied")});
            QCOMPARE(rig_->dialogs.shown.constFirst().kind, QStringLiteral("message"));
        } else {
            QVERIFY(rig_->dialogs.shown.isEmpty());
        }
        rig_->dialogs.clear();

        clockAt(QTime(10, 0, 7));
        press();
        // The countdown mode is still chosen, so the date picker stays disabled even in the idle
        // look.
        verifyIdle(false);
        QVERIFY(rig_->dialogs.shown.isEmpty());
        // Still the two calls from the firing: the press only resets the tab and does not send the
        // request again.
        QCOMPARE(rig_->session.calls.size(), 2);
    }

    // The countdown's date is always today or tomorrow, whatever the picker held before.
    void countdownTarget_data() {
        QTest::addColumn<QTime>("now");
        // An offset added to kToday, so 3 puts the picker on 21 September and -2 on 16 September.
        QTest::addColumn<int>("pickerDaysBefore");
        QTest::addColumn<int>("targetDays");
        QTest::addColumn<QString>("left");
        QTest::newRow("23:50:00 + 0:30:00 is tomorrow 00:20:00")
            << QTime(23, 50, 0) << 0 << 1 << "00:30:00";
        QTest::newRow("10:00:00 + 0:30:00 stays today") << QTime(10, 0, 0) << 3 << 0 << "00:30:00";
        QTest::newRow("23:29:59 + 0:30:00 is today 23:59:59")
            << QTime(23, 29, 59) << 0 << 0 << "00:30:00";
        // Midnight itself belongs to the next day: 23:30:00 plus 1800 seconds is 00:00:00
        // tomorrow, while one second earlier the target is still today.
        QTest::newRow("23:30:00 + 0:30:00 is tomorrow 00:00:00")
            << QTime(23, 30, 0) << -2 << 1 << "00:30:00";
    }
    void countdownTarget() {
        QFETCH(QTime, now);
        QFETCH(int, pickerDaysBefore);
        QFETCH(int, targetDays);
        QFETCH(QString, left);
        clockAt(now);
        chooseMode(1);
        QCOMPARE(control<QTimeEdit>(w_, "DateTimePicker2")->time(), QTime(0, 30, 0));
        QVERIFY(!control<QDateEdit>(w_, "DateTimePicker1")->isEnabled());
        // A date the countdown has to ignore; the press below replaces it with the computed one.
        control<QDateEdit>(w_, "DateTimePicker1")->setDate(kToday.addDays(pickerDaysBefore));
        press();
        QCOMPARE(control<QDateEdit>(w_, "DateTimePicker1")->date(), kToday.addDays(targetDays));
        verifyLocked(left);
        // One second before the target the timer says so.
        rig_->clock.value = QDateTime(kToday, now).addSecs(30 * 60 - 1);
        // The clock was set directly, 1799 seconds on, without advancing the tick counts. The one
        // second left therefore has to follow from the clock and the target date; with a wrong day
        // it would be off by 24 hours.
        fire(session_, "TimerHodiny");
        fire(session_, "TimerVypnout");
        QCOMPARE(control<QLabel>(w_, "lblDoVypnuti")->text(), QStringLiteral("00:00:01"));
        QVERIFY(rig_->session.calls.isEmpty());
    }

    void missedSecondNeverFires() {
        clockAt(QTime(10, 0, 0));
        chooseMode(0);
        // Choosing the time-of-day mode fills the picker with the current time.
        QCOMPARE(control<QTimeEdit>(w_, "DateTimePicker2")->time(), QTime(10, 0, 0));
        QVERIFY(control<QDateEdit>(w_, "DateTimePicker1")->isEnabled());
        control<QTimeEdit>(w_, "DateTimePicker2")->setTime(QTime(10, 0, 2));
        press();
        secondAt(QTime(10, 0, 1));
        QCOMPARE(control<QLabel>(w_, "lblDoVypnuti")->text(), QStringLiteral("00:00:01"));
        secondAt(QTime(10, 0, 3)); // the tick slept through 10:00:02
        // Past the target the text is not the plain distance: one second late reads -01:59:59 and
        // two seconds late -01:59:58.
        QCOMPARE(control<QLabel>(w_, "lblDoVypnuti")->text(), QStringLiteral("-01:59:59"));
        QVERIFY(control<QLabel>(w_, "lblDoVypnuti")->width() >=
                control<QLabel>(w_, "lblDoVypnuti")->sizeHint().width()); // not cut
        secondAt(QTime(10, 0, 4));
        QCOMPARE(control<QLabel>(w_, "lblDoVypnuti")->text(), QStringLiteral("-01:59:58"));
        // Still armed, with nothing ahead to wake for.
        QCOMPARE(control<QPushButton>(w_, "btnVypnout")->text(), kArmed);
        // The timer stops although the button still offers to cancel, so the tab stays locked
        // until the press below. No request has been sent, and closing is still not allowed.
        QVERIFY(!control<QTimer>(session_, "TimerVypnout")->isActive());
        QVERIFY(rig_->session.calls.isEmpty());
        QVERIFY(!session_->presence().closeAllowed());

        press();
        verifyIdle(true);
        QVERIFY(rig_->dialogs.shown.isEmpty());
        QVERIFY(rig_->session.calls.isEmpty());
    }

    // The default mode is used here, with the date picker enabled. A target one second behind the
    // clock is turned down at the press: the message appears, nothing is armed, and the typed time
    // stays for correction.
    void pastTargetIsRefusedWhileIdle() {
        clockAt(QTime(10, 0, 0));
        control<QTimeEdit>(w_, "DateTimePicker2")->setTime(QTime(9, 59, 59));
        press();
        QCOMPARE(rig_->dialogs.texts(QStringLiteral("message")),
                 QStringList{QStringLiteral("Tento čas už uplynul.")});
        verifyIdle(true);
        QCOMPARE(control<QTimeEdit>(w_, "DateTimePicker2")->time(), QTime(9, 59, 59));
    }
};

QTEST_MAIN(TestShutdownTab)
#include "tst_shutdowntab.moc"
