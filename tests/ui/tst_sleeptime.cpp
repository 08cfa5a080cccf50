// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The time asleep in the real main window: a run sleeps two hours, and "Hodiny", the tray tip
// and the saved settings tell it as the check box on "Nastavení" says, clicked as the user
// does; each run in the history list shows its time asleep and how it ended.

#include "TrayIkona/TrayIkona.h"
#include "tests/support/TestRig.h"
#include "ui/Hlavni/TfrmHlavni.h"

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QTabWidget>
#include <QtTest>

namespace {

constexpr quint64 kMinute = 60 * 1000, kHour = 60 * kMinute;

} // namespace

class TestSleepTime : public WindowTest {
    Q_OBJECT
private slots:
    void checkBoxDecidesWhetherSleepCounts_data();
    void checkBoxDecidesWhetherSleepCounts();
    void historyShowsEachRunsSleepAndEnd();

private:
    QString text(const char* name) const { return control<QLabel>(w_, name)->text(); }
    // Both clocks go on awake, or the computer sleeps; then the second's tick.
    void tick(quint64 ms, bool asleep = false) {
        if (asleep)
            rig_->ticks.sleep(ms);
        else
            rig_->ticks.advance(ms);
        rig_->clock.advance(qint64(ms));
        fire(session_, "TimerHodiny");
    }
};

// Each row: Tempik.dat's fifth line as found, the clicks on the check box; then whether it
// shows ticked, the run's text after a minute awake, two hours asleep and a minute awake, the
// caption beside the time asleep, and Tempik.dat's lines after the save.
void TestSleepTime::checkBoxDecidesWhetherSleepCounts_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("savedLines");
    const QString counted = QStringLiteral("000 : 02 : 02 : 00");
    const QString awake = QStringLiteral("000 : 00 : 02 : 00");
    const QString partOf = QStringLiteral("Z toho počítač spal:");
    const QString beside = QStringLiteral("Navíc počítač spal:");
    QTest::newRow("as earlier versions: the sleep counts")
        << QByteArray() << 0 << true << counted << partOf << 4;
    QTest::newRow("unticked: awake only, kept off")
        << QByteArray() << 1 << false << awake << beside << 5;
    QTest::newRow("found off") << QByteArray("False\r\n") << 0 << false << awake << beside << 5;
    QTest::newRow("found off, ticked again")
        << QByteArray("False\r\n") << 1 << true << counted << partOf << 4;
}

void TestSleepTime::checkBoxDecidesWhetherSleepCounts() {
    QFETCH(QByteArray, stored);
    QFETCH(int, clicks);
    QFETCH(bool, ticked);
    QFETCH(QString, run);
    QFETCH(QString, caption);
    QFETCH(int, savedLines);
    openWindow(
        [&stored](TestRig& rig) {
            rig.writeInstalled();
            const QByteArray dat = rig.readData(QStringLiteral("Tempik.dat")).join("\r\n").toUtf8();
            rig.writeData(QStringLiteral("Tempik.dat"), dat + "\r\n" + stored);
        },
        QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0)), "Nastaveni");
    auto* box = control<QCheckBox>(w_, "CheckBoxSpanek");

    tick(kMinute);
    QVERIFY(control<QLabel>(w_, "lblSpanku")->isHidden()); // no sleep, nothing told of it
    QVERIFY(control<QLabel>(w_, "lblDobaSpanku")->isHidden());
    tick(2 * kHour, true);
    tick(kMinute);
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QCOMPARE(box->isChecked(), ticked);

    // Told at once, before the next tick.
    QCOMPARE(text("lblSpusteneWin"), run);
    QCOMPARE(text("lblSpustenehoPC"), run); // the total was zero
    QVERIFY(!control<QLabel>(w_, "lblSpanku")->isHidden());
    QCOMPARE(text("lblSpanku"), QStringLiteral("000 : 02 : 00 : 00"));
    QCOMPARE(text("lblDobaSpanku"), caption);
    // The tray keeps a copy of the tip: the run to the minute.
    QCOMPARE(control<TTrayIkona>(w_, "TrayIkona1")->Hint(),
             QStringLiteral("Tempik 2.1; dnes program běží: %1 h 2 min, spánek 2:00")
                 .arg(ticked ? 2 : 0));

    session_->systemCloseRequest();
    const QStringList saved = rig_->readData(QStringLiteral("Tempik.dat"));
    QCOMPARE(saved.size(), savedLines);
    QCOMPARE(saved.value(2), run);
    if (savedLines == 5)
        QCOMPARE(saved.value(4), QStringLiteral("False"));
}

// The list shows the run's time asleep and end beside each line (or that its sleep is not
// known, for a run an earlier version kept); the chart and the file keep the lines as they are.
void TestSleepTime::historyShowsEachRunsSleepAndEnd() {
    const QString older = QStringLiteral("17.09.2005---08:00:00 ||| 17.09.2005---16:00:00 ||| "
                                         "000 : 08 : 00 : 00 ||| 000 : 08 : 00 : 00");
    openWindow(
        [&older](TestRig& rig) {
            rig.writeInstalled("000 : 08 : 00 : 00");
            rig.writeData(QStringLiteral("Historie.txt"), older.toUtf8() + "\r\n");
        },
        QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0)), "Historie");
    tick(kMinute);
    tick(2 * kHour, true);
    session_->systemCloseRequest();
    const QStringList lines = rig_->readData(QStringLiteral("Historie.txt"));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(session_->history().lines(), lines);
    QCOMPARE(shownTexts(control<QListView>(w_, "LBoxHistorie")),
             (QStringList{lines.at(0) + " ||| spánek 000 : 02 : 00 : 00 ||| ukončen se systémem",
                          older + " ||| spánek neznámý"}));
}

QTEST_MAIN(TestSleepTime)
#include "tst_sleeptime.moc"
