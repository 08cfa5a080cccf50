// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Alarm" tab, clicked on the real main window; the melody player is a recording fake.

#include "TrayIkona/TrayIkona.h"
#include "tests/support/Clicks.h"
#include "tests/support/TestRig.h"
#include "ui/Hlavni/Controls.h"
#include "ui/Hlavni/TfrmHlavni.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include <optional>

namespace {

const QDate kToday(2005, 9, 18);
const QString kIdle = QStringLiteral("Zapnout časovač");
const QString kArmed = QStringLiteral("Zrušit časovač");
const QString kPast = QStringLiteral("Tento čas už uplynul.");

// A data folder after a first run whose Tempik.dat names `melody` for the alarm.
void installWithMelody(TestRig& rig, const QString& melody) {
    rig.writeInstalled();
    QStringList settings = rig.readData(QStringLiteral("Tempik.dat"));
    settings[1] = melody;
    rig.writeData(QStringLiteral("Tempik.dat"),
                  (settings.join(QStringLiteral("\r\n")) + "\r\n").toUtf8());
}

QString missingMelodyText(const QString& path) {
    return QStringLiteral("Nelze najít soubor ") + path +
           QStringLiteral(". Změňte tedy melodii pro alarm.");
}

} // namespace

class TestAlarmTab : public WindowTest {
    Q_OBJECT

    // The clock shows `time` today, and its tick decodes it.
    void clockAt(const QTime& time) {
        rig_->clock.value = QDateTime(kToday, time);
        fire(session_, "TimerHodiny");
    }
    // One second on the clock, seen by both ticks of the alarm.
    void secondAt(const QTime& time) {
        clockAt(time);
        for (int tick = 0; tick < 2 && control<QTimer>(session_, "TimerAlarm")->isActive(); ++tick)
            fire(session_, "TimerAlarm");
    }
    void chooseMode(int index) { chooseRadio(control<RadioGroup>(w_, "RGroupAlarm"), index); }
    void press() { QTest::mouseClick(control<QPushButton>(w_, "btnAlarm"), Qt::LeftButton); }
    // Arms at `target` today in mode 0, with the clock at `now`.
    void armAt(const QTime& now, const QTime& target) {
        clockAt(now);
        control<QDateEdit>(w_, "DateTimePicker3")->setDate(kToday);
        control<QTimeEdit>(w_, "DateTimePicker4")->setTime(target);
        press();
        QVERIFY(control<QTimer>(session_, "TimerAlarm")->isActive());
    }
    void verifyIdle(bool dateEnabled) {
        QCOMPARE(control<QPushButton>(w_, "btnAlarm")->text(), kIdle);
        QVERIFY(!control<QTimer>(session_, "TimerAlarm")->isActive());
        QVERIFY(control<RadioGroup>(w_, "RGroupAlarm")->isEnabled());
        QVERIFY(control<QTimeEdit>(w_, "DateTimePicker4")->isEnabled());
        QCOMPARE(control<QDateEdit>(w_, "DateTimePicker3")->isEnabled(), dateEnabled);
        QVERIFY(control<QLabel>(w_, "Label12")->isHidden());
        QVERIFY(control<QLabel>(w_, "lblDoAlarmu")->isHidden());
    }
    // Armed or fired: the button alone stays usable, the time left is shown.
    void verifyLocked(const QString& left) {
        QCOMPARE(control<QPushButton>(w_, "btnAlarm")->text(), kArmed);
        QVERIFY(!control<RadioGroup>(w_, "RGroupAlarm")->isEnabled());
        QVERIFY(!control<QDateEdit>(w_, "DateTimePicker3")->isEnabled());
        QVERIFY(!control<QTimeEdit>(w_, "DateTimePicker4")->isEnabled());
        QVERIFY(!control<QLabel>(w_, "Label12")->isHidden());
        QVERIFY(!control<QLabel>(w_, "lblDoAlarmu")->isHidden());
        QCOMPARE(control<QLabel>(w_, "lblDoAlarmu")->text(), left);
    }
    // Fired: the window is up on the "Alarm" tab with the tray icon gone.
    void verifyFiredWindow() {
        QVERIFY(!control<QTimer>(session_, "TimerAlarm")->isActive());
        QVERIFY(w_->isVisible());
        QVERIFY(!control<TTrayIkona>(w_, "TrayIkona1")->IconVisible());
        QVERIFY(!session_->presence().closeAllowed());
        QCOMPARE(control<QTabWidget>(w_, "PageControl1")->currentIndex(), 2);
        verifyLocked(QStringLiteral("00:00:00"));
    }

    // Not the first run: the program starts hidden in the tray, and the user brings the
    // window up from there on the tab. The alarm plays `melody`, or the shipped one.
    void openAlarmTab(const std::optional<QString>& melody = std::nullopt) {
        openWindow(
            [&](TestRig& rig) {
                installWithMelody(rig, melody.value_or(rig.dataFile(QStringLiteral("Alarm.mid"))));
            },
            QDateTime(kToday, QTime(10, 0, 0)), "Alarm");
    }
    QString shippedMelody() const { return rig_->dataFile(QStringLiteral("Alarm.mid")); }
    bool melodySounds() const { return rig_->player.sounding; }

private slots:
    void init() override {
        openAlarmTab();
        QCOMPARE(control<QLabel>(w_, "lblMelodie")->text(), shippedMelody());
    }

    void modeSwitchSetsThePickers() {
        chooseMode(1);
        QVERIFY(!control<QDateEdit>(w_, "DateTimePicker3")->isEnabled());
        QCOMPARE(control<QTimeEdit>(w_, "DateTimePicker4")->time(), QTime(0, 30, 0));

        rig_->clock.value = QDateTime(kToday.addDays(1), QTime(7, 8, 9, 654));
        chooseMode(0);
        QVERIFY(control<QDateEdit>(w_, "DateTimePicker3")->isEnabled());
        QCOMPARE(control<QDateEdit>(w_, "DateTimePicker3")->date(), kToday.addDays(1));
        QCOMPARE(control<QTimeEdit>(w_, "DateTimePicker4")->time(), QTime(7, 8, 9));
    }

    // A countdown of 30 minutes armed, the window hidden, the alarm fires from the tray
    // and the next press stops the melody.
    void countdownFiresFromTheTrayAndPressStopsTheMelody() {
        chooseMode(1);
        control<QDateEdit>(w_, "DateTimePicker3")
            ->setDate(kToday.addDays(3)); // the countdown ignores it
        press();
        QCOMPARE(control<QDateEdit>(w_, "DateTimePicker3")->date(), kToday);
        verifyLocked(QStringLiteral("00:30:00"));
        QVERIFY(control<QTimer>(session_, "TimerAlarm")->isActive());
        control<QAction>(w_, "Skrt1")->trigger();
        QVERIFY(control<TTrayIkona>(w_, "TrayIkona1")->IconVisible());

        secondAt(QTime(10, 29, 59));
        verifyLocked(QStringLiteral("00:00:01"));
        const QStringList opened{QStringLiteral("file:") + shippedMelody(), QStringLiteral("open")};
        QCOMPARE(rig_->player.calls, opened); // held ready since arming
        QVERIFY(!w_->isVisible());

        secondAt(QTime(10, 30, 0));
        QCOMPARE(rig_->player.calls, opened + QStringList{QStringLiteral("play")});
        QVERIFY(melodySounds());
        verifyFiredWindow();
        QVERIFY(rig_->dialogs.shown.isEmpty());

        clockAt(QTime(10, 31, 0));
        rig_->player.calls.clear();
        press();
        QCOMPARE(rig_->player.calls,
                 (QStringList{QStringLiteral("stop"), QStringLiteral("close")}));
        QVERIFY(!melodySounds());
        verifyIdle(false);
        QVERIFY(rig_->dialogs.shown.isEmpty());
    }

    void pressShowsTheTimeLeftOrRefuses_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QTime>("picked");
        QTest::addColumn<int>("pickedDays");
        QTest::addColumn<int>("targetDays");
        QTest::addColumn<QString>("left"); // empty: refused
        QTest::newRow("countdown past midnight")
            << 1 << QTime(23, 50, 0) << QTime(0, 30, 0) << 0 << 1 << "00:30:00";
        QTest::newRow("this very second")
            << 0 << QTime(10, 0, 0) << QTime(10, 0, 0) << 0 << 0 << "00:00:00";
        QTest::newRow("five days ahead")
            << 0 << QTime(10, 0, 0) << QTime(10, 0, 0) << 5 << 5 << "120:00:00";
        QTest::newRow("one second past") << 0 << QTime(10, 0, 1) << QTime(10, 0, 0) << 0 << 0 << "";
        QTest::newRow("yesterday") << 0 << QTime(10, 0, 0) << QTime(11, 0, 0) << -1 << -1 << "";
    }
    void pressShowsTheTimeLeftOrRefuses() {
        QFETCH(int, mode);
        QFETCH(QTime, now);
        QFETCH(QTime, picked);
        QFETCH(int, pickedDays);
        QFETCH(int, targetDays);
        QFETCH(QString, left);
        clockAt(now);
        chooseMode(mode);
        control<QDateEdit>(w_, "DateTimePicker3")->setDate(kToday.addDays(pickedDays));
        control<QTimeEdit>(w_, "DateTimePicker4")->setTime(picked);
        press();
        QCOMPARE(control<QDateEdit>(w_, "DateTimePicker3")->date(), kToday.addDays(targetDays));
        QCOMPARE(control<QTimeEdit>(w_, "DateTimePicker4")->time(), picked);
        if (left.isEmpty()) {
            QCOMPARE(rig_->dialogs.texts(), QStringList{kPast});
            verifyIdle(mode == 0);
        } else {
            QVERIFY(rig_->dialogs.shown.isEmpty());
            verifyLocked(left);
        }
    }

    void targetThisSecondFiresOnTheFirstTick() {
        armAt(QTime(10, 0, 0), QTime(10, 0, 0));
        fire(session_, "TimerAlarm");
        verifyFiredWindow();
        QVERIFY(melodySounds());
    }

    // Without a tick in the target second the alarm goes negative and never fires.
    void missedSecondNeverFires() {
        armAt(QTime(10, 0, 0), QTime(10, 0, 2));
        secondAt(QTime(10, 0, 1));
        secondAt(QTime(10, 0, 3)); // the alarm's ticks missed 10:00:02
        QCOMPARE(control<QLabel>(w_, "lblDoAlarmu")->text(), QStringLiteral("-01:59:59"));
        secondAt(QTime(10, 0, 4));
        QCOMPARE(control<QLabel>(w_, "lblDoAlarmu")->text(), QStringLiteral("-01:59:58"));
        // Still armed, with nothing ahead to wake for.
        QCOMPARE(control<QPushButton>(w_, "btnAlarm")->text(), kArmed);
        QVERIFY(!control<QTimer>(session_, "TimerAlarm")->isActive());
        rig_->player.calls.clear();

        press(); // cancels; nothing plays, so the melody is only let go
        verifyIdle(true);
        QCOMPARE(rig_->player.calls, QStringList{QStringLiteral("close")});
        QVERIFY(rig_->dialogs.shown.isEmpty());
    }

    // The melody check runs after every press and leaves the tab idle.
    void missingMelodyIsReportedAfterEveryPress_data() {
        QTest::addColumn<QString>("melody");
        QTest::addColumn<QTime>("target");
        QTest::addColumn<QStringList>("messages");
        const QString gone = QStringLiteral("/nonexistent/Budík.mid");
        QTest::newRow("press that would arm")
            << gone << QTime(10, 5, 0) << QStringList{missingMelodyText(gone)};
        QTest::newRow("refused press")
            << gone << QTime(9, 0, 0) << QStringList{kPast, missingMelodyText(gone)};
        QTest::newRow("empty name")
            << QString() << QTime(10, 5, 0)
            << QStringList{QStringLiteral("Nelze najít soubor . Změňte tedy melodii pro alarm.")};
        QTest::newRow("a folder") << QStringLiteral("/tmp") << QTime(10, 5, 0)
                                  << QStringList{missingMelodyText(QStringLiteral("/tmp"))};
    }
    void missingMelodyIsReportedAfterEveryPress() {
        QFETCH(QString, melody);
        QFETCH(QTime, target);
        QFETCH(QStringList, messages);
        openAlarmTab(melody);
        clockAt(QTime(10, 0, 0));
        control<QTimeEdit>(w_, "DateTimePicker4")->setTime(target);
        press();
        QCOMPARE(rig_->dialogs.texts(), messages);
        verifyIdle(true);
        QVERIFY(rig_->player.calls.isEmpty());
    }

    // The melody vanished while armed: the cancelling press still stops what plays and
    // then reports the file.
    void missingMelodyOnCancelStillStopsThePlayer() {
        armAt(QTime(10, 0, 0), QTime(10, 0, 1));
        secondAt(QTime(10, 0, 1));
        QVERIFY(melodySounds());
        QVERIFY(QFile::remove(shippedMelody()));
        rig_->player.calls.clear();
        press();
        QCOMPARE(rig_->player.calls,
                 (QStringList{QStringLiteral("stop"), QStringLiteral("close")}));
        QVERIFY(!melodySounds());
        QCOMPARE(rig_->dialogs.texts(), QStringList{missingMelodyText(shippedMelody())});
        verifyIdle(true);
    }

    void uncheckedBoxFiresWithoutThePlayer() {
        openAlarmTab(QStringLiteral("/nonexistent/Budík.mid")); // not looked at
        QTest::mouseClick(control<QCheckBox>(w_, "CheckBoxPouzitMelodii"), Qt::LeftButton, {},
                          QPoint(6, control<QCheckBox>(w_, "CheckBoxPouzitMelodii")->height() / 2));
        QVERIFY(!control<QCheckBox>(w_, "CheckBoxPouzitMelodii")->isChecked());
        armAt(QTime(10, 0, 0), QTime(10, 0, 1));
        control<QAction>(w_, "Skrt1")->trigger();
        secondAt(QTime(10, 0, 1));
        verifyFiredWindow();
        QVERIFY(!melodySounds());
        press();
        verifyIdle(true);
        QVERIFY(rig_->player.calls.isEmpty());
        QVERIFY(rig_->dialogs.shown.isEmpty());
    }

    // A melody that cannot be opened must not keep the alarm from waking the user, whether
    // opening fails at once or later in the background (then playing reports it).
    void melodyThatCannotOpenStillFiresAndReportsOnce_data() {
        QTest::addColumn<bool>("inBackground");
        QTest::addColumn<QString>("lastCall");
        QTest::newRow("at once") << false << "open";
        QTest::newRow("in the background") << true << "play";
    }
    void melodyThatCannotOpenStillFiresAndReportsOnce() {
        QFETCH(bool, inBackground);
        QFETCH(QString, lastCall);
        const QString error = QStringLiteral("Melodii X nelze přehrát: Resource not found.");
        (inBackground ? rig_->player.playError : rig_->player.openError) = error;
        armAt(QTime(10, 0, 0), QTime(10, 0, 1));
        control<QAction>(w_, "Skrt1")->trigger();
        secondAt(QTime(10, 0, 1));
        verifyFiredWindow();
        QVERIFY(!melodySounds());
        QCOMPARE(rig_->dialogs.shown.size(), 1);
        QCOMPARE(rig_->dialogs.shown.constFirst().kind, QStringLiteral("error"));
        QCOMPARE(rig_->dialogs.shown.constFirst().text, error);
        QCOMPARE(rig_->player.calls.last(), lastCall);

        secondAt(QTime(10, 0, 1)); // the timer is off: no second report
        QCOMPARE(rig_->dialogs.shown.size(), 1);
        rig_->player.calls.clear();
        press();
        verifyIdle(true);
        QVERIFY(rig_->player.calls.isEmpty());

        // Armed again, the melody is opened afresh: it may have been mended meanwhile.
        rig_->player.openError.clear();
        rig_->player.playError.clear();
        armAt(QTime(10, 1, 0), QTime(10, 1, 1));
        QCOMPARE(rig_->player.calls,
                 (QStringList{QStringLiteral("file:") + shippedMelody(), QStringLiteral("open")}));
    }

    // Opening a melody takes up to two seconds, so the armed alarm holds it open and firing
    // only plays it. Another melody chosen while armed is opened in its place; cancelling
    // lets it go. One that cannot be opened while arming is tried again at firing.
    void armedAlarmHoldsItsMelodyReady() {
        const QString file = QStringLiteral("file:");
        const QString other = rig_->dataFile(QStringLiteral("Jiná.mid"));
        QVERIFY(QFile::copy(shippedMelody(), other));
        armAt(QTime(10, 0, 0), QTime(10, 0, 5));
        QCOMPARE(rig_->player.calls, (QStringList{file + shippedMelody(), QStringLiteral("open")}));

        rig_->player.calls.clear();
        rig_->dialogs.files.enqueue(other);
        QTest::mouseClick(control<QPushButton>(w_, "btnZmenitMelodii"), Qt::LeftButton);
        QCOMPARE(rig_->player.calls, (QStringList{file + other, QStringLiteral("open")}));
        rig_->player.calls.clear();
        secondAt(QTime(10, 0, 5));
        QCOMPARE(rig_->player.calls, QStringList{QStringLiteral("play")});
        press();

        rig_->player.openError = QStringLiteral("Melodii nelze přehrát: soubor nelze otevřít.");
        rig_->player.calls.clear();
        rig_->dialogs.clear();
        armAt(QTime(10, 1, 0), QTime(10, 1, 1));
        QVERIFY(rig_->dialogs.shown.isEmpty()); // said when it matters: at firing
        rig_->player.openError.clear();
        secondAt(QTime(10, 1, 1));
        QCOMPARE(rig_->player.calls,
                 (QStringList{file + other, QStringLiteral("open"), file + other,
                              QStringLiteral("open"), QStringLiteral("play")}));
        QVERIFY(melodySounds());
        QVERIFY(rig_->dialogs.shown.isEmpty());
    }

    void melodyChooserSetsTheLabelEitherWay_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("file confirmed") << QStringLiteral("/home/jana/Hudba/Ráno.mp3");
        QTest::newRow("dialog cancelled") << QString();
    }
    void melodyChooserSetsTheLabelEitherWay() {
        QFETCH(QString, answer);
        const QString before = shippedMelody();
        const QString expected = answer.isEmpty() ? before : answer;
        if (!answer.isEmpty())
            rig_->dialogs.files.enqueue(answer);
        QTest::mouseClick(control<QPushButton>(w_, "btnZmenitMelodii"), Qt::LeftButton);

        QCOMPARE(rig_->dialogs.openRequests.size(), 1);
        QCOMPARE(rig_->dialogs.openRequests.constFirst().initialFolder, rig_->dataFolder());
        QCOMPARE(rig_->dialogs.openRequests.constFirst().filter,
                 QStringLiteral("Soubory pro alarm|*.mp3; *.mid; *.wav|MP3|*.mp3|WAV|*.wav|"
                                "MIDI|*.mid"));
        QCOMPARE(control<QLabel>(w_, "lblMelodie")->text(), expected);
        QCOMPARE(control<QLabel>(w_, "lblMelodie")->toolTip(), expected);
        QCOMPARE(control<QLabel>(w_, "lblMelodie")->width(), 370);

        // The choice reaches the disk at the exit save, not before.
        QCOMPARE(rig_->readData(QStringLiteral("Tempik.dat")).value(1), before);
        rig_->dialogs.answers.enqueue(true); // the user quits
        control<QAction>(w_, "Konec1")->trigger();
        QVERIFY(!w_->isVisible());
        QCOMPARE(rig_->readData(QStringLiteral("Tempik.dat")).value(1), expected);
    }
};

QTEST_MAIN(TestAlarmTab)
#include "tst_alarmtab.moc"
