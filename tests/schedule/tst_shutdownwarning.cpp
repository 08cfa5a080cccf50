// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The warning before the shutdown timer fires: when, what it says, who stands in the way.

#include "schedule/ShutdownWarning.h"

#include <QtTest>

namespace {

using Step = ShutdownWarning::Step;

// Builds a reading from a signed count, with the sign carried by the hours alone. One second past
// the target, -1, gives hours -((1 + 3599) / 3600) = -1; exactly an hour past, -3600, gives -1 as
// well, with nothing left over.
TimeLeft leftOf(qint64 seconds) {
    // As the remaining-time rule gives it: floor hours, minutes and seconds 0..59.
    const qint64 hours = seconds >= 0 ? seconds / 3600 : -((-seconds + 3599) / 3600);
    // With the hours floored, the rest lies in 0..3599 even for a negative count, so neither field
    // below can go negative. For -1 it is -1 + 3600 = 3599, which gives {-1, 59, 59}.
    const qint64 rest = seconds - hours * 3600;
    return {qint32(hours), qint32(rest / 60), qint32(rest % 60)};
}

// Takes UTF-8 literals because the rows below hold Czech names and reasons. The arguments follow
// the member order of the aggregate: what is locked, who holds it, why, and the mode.
Inhibitor lock(const char* what, const char* who, const char* why, const char* mode) {
    return {QString::fromUtf8(what), QString::fromUtf8(who), QString::fromUtf8(why),
            QString::fromUtf8(mode)};
}

} // namespace

// QTest columns need a metatype for their element type. The macro specialises a Qt template, so it
// stands outside the unnamed namespace and ahead of the first addColumn that uses the type.
Q_DECLARE_METATYPE(QList<Step>)
Q_DECLARE_METATYPE(QList<qint64>)

class TestShutdownWarning : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this before the slot of the same name, which then runs once for each row. In the
    // past row only the hours are negative: -3600 + 59 * 60 + 59 = -1.
    void secondsLeftReadsTheRemainingTime_data() {
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<qint64>("total");
        QTest::newRow("00:01:00") << 0 << 1 << 0 << qint64(60);
        QTest::newRow("123:04:05") << 123 << 4 << 5 << qint64(123 * 3600 + 245);
        QTest::newRow("-01:59:59, one second past") << -1 << 59 << 59 << qint64(-1);
    }
    void secondsLeftReadsTheRemainingTime() {
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(qint64, total);
        QCOMPARE(secondsLeft({hours, minutes, seconds}), total);
        // Round trip through leftOf, so the step tests below can rely on that helper for past
        // times too.
        QCOMPARE(secondsLeft(leftOf(total)), total);
    }

    // The time left at successive computations, and what each one has to do.
    void warningComesOnceAndIsWithdrawn_data() {
        QTest::addColumn<QList<qint64>>("lefts");
        QTest::addColumn<QList<Step>>("steps");
        // The mark is read twice: the first 60 warns and the second only counts, so a repeated
        // second brings no second warning.
        QTest::newRow("armed for longer: warns at 60 s, counts, ends at the firing")
            << QList<qint64>{62, 61, 60, 60, 59, 1, 0}
            << QList<Step>{Step::Quiet, Step::Quiet, Step::Warn,    Step::Count,
                           Step::Count, Step::Count, Step::Withdraw};
        QTest::newRow("armed for less: warns at once")
            << QList<qint64>{3, 2, 0} << QList<Step>{Step::Warn, Step::Count, Step::Withdraw};
        // Nothing has been shown yet, so there is nothing to withdraw, and 0 is Quiet here but
        // Withdraw in the rows above.
        QTest::newRow("armed at the very second of firing: nothing to warn of")
            << QList<qint64>{0} << QList<Step>{Step::Quiet};
        // 60 itself is not among the readings, so the warning has to start at any time left from
        // 60 down to 1, not on equality with 60.
        QTest::newRow("a tick that slept through the 60 s mark still warns")
            << QList<qint64>{75, 42, 41} << QList<Step>{Step::Quiet, Step::Warn, Step::Count};
        // The reading 0 is skipped, and the withdrawal must come with the first reading past it.
        // By -2 the warning is gone, hence Quiet.
        QTest::newRow("missed target: withdrawn once, then quiet")
            << QList<qint64>{1, -1, -2} << QList<Step>{Step::Warn, Step::Withdraw, Step::Quiet};
        QTest::newRow("clock set back past the lead: withdrawn, warns again at 60 s")
            << QList<qint64>{30, 3600, 60} << QList<Step>{Step::Warn, Step::Withdraw, Step::Warn};
    }
    // One object takes all the readings of a row in order, since each answer depends on whether
    // the warning is already up.
    void warningComesOnceAndIsWithdrawn() {
        QFETCH(QList<qint64>, lefts);
        QFETCH(QList<Step>, steps);
        ShutdownWarning warning;
        QList<Step> got;
        for (qint64 left : lefts)
            got.append(warning.step(leftOf(left)));
        QCOMPARE(got, steps);
    }

    // "L" the time left at a step, "L~S" after S seconds asleep; the rest of the time since
    // the last step the computer was awake. Steps: Q quiet, W warn, C count, H count while
    // the firing is held, X withdraw (the shutdown acts).
    void aSleepIsNotCountedAsTheWarningsSeconds_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<qint64>("shownAtTarget"); // the seconds told at the left 0 step
        QTest::newRow("no sleep: as without the clocks") << "61 60 59 1 0"
                                                         << "QWCCX" << 0LL;
        // From 50 to 20 is 30 s, 25 of them asleep, so the user saw 5. The 25 s are added back: at
        // left 0 the warning tells 25, and it is withdrawn at -25. The awake seconds come to 10 +
        // 5 + 45 = 60.
        QTest::newRow("a sleep in the warning: shown anew, the firing waits for the rest")
            << "60 50 20~25 1 0 -1 -24 -25"
            << "WCWCHHHX" << 25LL;
        // 3630 s pass, 3625 of them asleep, and the target lies behind at the wake-up. The lost
        // seconds are not added back here, or the step would be H and not X.
        QTest::newRow("the target fell due asleep: acts at the wake-up") << "61 60 30 -3600~3625"
                                                                         << "QWCX" << -1LL;
        // No warning was up before the sleep, so the step after it is Quiet and not Withdraw.
        QTest::newRow("slept through the whole warning: acts at the wake-up") << "75 -100~170"
                                                                              << "QQ" << -1LL;
        QTest::newRow("armed at the very second of firing") << "0"
                                                            << "Q" << 0LL;
        // A warning that starts at 30 s is not stretched to a full minute; only sleep puts the
        // firing off.
        QTest::newRow("armed for less than 60 s: fires at its target") << "30 29 1 0"
                                                                       << "WCCX" << 0LL;
    }
    void aSleepIsNotCountedAsTheWarningsSeconds() {
        QFETCH(QString, script);
        QFETCH(QString, steps);
        QFETCH(qint64, shownAtTarget);
        ShutdownWarning warning;
        // The two clocks start 1000 ms apart, and the row without sleep must still show 0 at the
        // target. So a standing gap is not sleep; only its growth between steps is.
        TickReading ticks{5000, 4000};
        std::optional<qint64> previous;
        QString got;
        for (const QString& token : script.split(QLatin1Char(' '))) {
            const qint64 left = token.section(QLatin1Char('~'), 0, 0).toLongLong();
            // A token without "~" has an empty second section, which converts to 0: awake all the
            // time.
            const qint64 slept = token.section(QLatin1Char('~'), 1, 1).toLongLong();
            // The fall in the time left is the time passed, as from 50 to 20 is 30 s; the first
            // token has no predecessor and passes none. Scripts must count down, as a rise would
            // turn the clocks back.
            const qint64 wall = previous ? *previous - left : 0;
            previous = left;
            ticks.boot += quint64(wall) * 1000;
            // This clock stands still during sleep. For "20~25" it gains 5000 ms while the other
            // gains 30000. Both must be moved before step() reads them.
            ticks.awake += quint64(wall - slept) * 1000;
            const Step step = warning.step(leftOf(left), ticks);
            // holdsFiring() is asked after step(), so it tells of this very step. It separates H
            // from C, which are both Step::Count.
            got += step == Step::Quiet      ? 'Q'
                   : step == Step::Warn     ? 'W'
                   : step == Step::Withdraw ? 'X'
                   : warning.holdsFiring()  ? 'H'
                                            : 'C';
            // A row with -1 has no step at left 0, so there are no seconds to compare.
            if (left == 0 && shownAtTarget >= 0)
                QCOMPARE(warning.secondsShown(leftOf(left)), shownAtTarget);
        }
        QCOMPARE(got, steps);
    }

    // Without the reset the step at 9 would be Count, as a warning already shown just goes on
    // counting.
    void resetStartsAfresh() {
        ShutdownWarning warning;
        QCOMPARE(warning.step(leftOf(10)), Step::Warn);
        QVERIFY(warning.shown());
        warning.reset(); // cancelled, then armed again
        QVERIFY(!warning.shown());
        QCOMPARE(warning.step(leftOf(9)), Step::Warn);
    }

    // The log-off sentence is built differently: it addresses the user, where the other two speak
    // of the computer. Plain literals become QString through QTest's own UTF-8 conversion.
    void textNamesTheActionAndTheTimeLeft_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("Vypnout") << 0 << qint64(60) << "Počítač se za 60 s vypne.";
        QTest::newRow("Restartovat") << 1 << qint64(60) << "Počítač se za 60 s restartuje.";
        QTest::newRow("Odhlásit se") << 2 << qint64(60) << "Za 60 s budete odhlášeni.";
        QTest::newRow("counting down") << 0 << qint64(7) << "Počítač se za 7 s vypne.";
    }
    void textNamesTheActionAndTheTimeLeft() {
        QFETCH(int, index);
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        const std::optional<ShutdownAction> action = shutdownActionAt(index);
        // Ends the row before the empty optional could be dereferenced.
        QVERIFY(action);
        QCOMPARE(shutdownWarningText(*action, seconds), text);
    }

    // The valid indexes are 0 to 2; these are the nearest values on either side.
    void onlyTheThreeItemsAreActions() {
        QVERIFY(!shutdownActionAt(-1));
        QVERIFY(!shutdownActionAt(3));
    }

    void blockersAreNamedWithTheirReasons_data() {
        QTest::addColumn<QList<Inhibitor>>("held");
        QTest::addColumn<QString>("text");
        // With no blocker the text is empty, without the leading words.
        QTest::newRow("none") << QList<Inhibitor>{} << "";
        QTest::newRow("one shutdown blocker")
            << QList<Inhibitor>{lock("shutdown", "Vypalovačka", "Zápis disku", "block")}
            << "Vypnutí zdržuje: Vypalovačka (Zápis disku)";
        // The first lock falls out by its mode, the second by what it locks. "idle:sleep" counts
        // because one item of the colon-separated list matches. An empty reason leaves out the
        // parentheses.
        QTest::newRow("sleep and several kinds; delays and other locks left out")
            << QList<Inhibitor>{lock("sleep", "NetworkManager", "Odpojení sítě", "delay"),
                                lock("handle-lid-switch", "gsd-power", "Víko", "block"),
                                lock("idle:sleep", "Přehrávač", "Film", "block"),
                                lock("shutdown:sleep", "apt", "", "block")}
            << "Vypnutí zdržuje: Přehrávač (Film), apt";
        // The locks differ in what they hold, yet the reader would see the same name and reason
        // twice.
        QTest::newRow("the same program and reason once")
            << QList<Inhibitor>{lock("shutdown", "zálohy", "Kopie", "block"),
                                lock("sleep", "zálohy", "Kopie", "block")}
            << "Vypnutí zdržuje: zálohy (Kopie)";
        QTest::newRow("what is matched whole, not in part")
            << QList<Inhibitor>{lock("shutdowns", "x", "y", "block")} << "";
    }
    // Filtering and wording are checked as one chain, so a failing row does not tell which of the
    // two went wrong.
    void blockersAreNamedWithTheirReasons() {
        QFETCH(QList<Inhibitor>, held);
        QFETCH(QString, text);
        QCOMPARE(blockersText(blockingInhibitors(held)), text);
    }

    // A refused log-off is not put down to inhibitors, and an accepted request has nothing to
    // explain whatever the action.
    void refusalIsExplainedByInhibitorsOnlyForPowerOffAndRestart_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("explained");
        QTest::newRow("power-off refused") << 0 << true << true;
        QTest::newRow("restart refused") << 1 << true << true;
        QTest::newRow("log-off refused") << 2 << true << false;
        QTest::newRow("power-off accepted") << 0 << false << false;
    }
    void refusalIsExplainedByInhibitorsOnlyForPowerOffAndRestart() {
        QFETCH(int, index);
        QFETCH(bool, refused);
        QFETCH(bool, explained);
        SessionReply reply;
        reply.ok = !refused;
        QCOMPARE(inhibitorsCanExplainRefusal(*shutdownActionAt(index), reply), explained);
    }
};

// Runs with a QCoreApplication and no GUI, so no display is needed. The moc output is included
// below because the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(TestShutdownWarning)
#include "tst_shutdownwarning.moc"
