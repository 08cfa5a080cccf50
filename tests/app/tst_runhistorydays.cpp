// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The run history by days: history lines read in every form, runs cut at midnight with their
// measured time shared out, the summer-time days of Europe/Prague, the current run, the sums
// of a period and its table for a spreadsheet.

#include "app/HistoryLineReader.h"
#include "app/RunHistoryDays.h"
#include "app/RunTime.h"
#include "platform/LocaleTexts.h"

#include <QtTest>

namespace {

// The zone is fixed, so the expected pieces do not depend on the computer's own. The rows on clock
// changes need its rules: in 2025 the clocks go forward on 30 March and back on 26 October.
const QTimeZone kPrague("Europe/Prague");

// Seconds of the day as text. hoursText does not wrap at a day, so a piece that runs to midnight
// ends at 24:00:00 and cannot be taken for one that ends at 00:00:00.
QString clockText(int second) {
    return hoursText(second);
}

// Every piece of every day, oldest first: "2005-09-18 22:00:00-24:00:00 7200", with " *"
// for the current run's.
QStringList piecesText(const RunHistoryDays& days) {
    QStringList out;
    // The given day lies before the runs of the rows, yet their pieces are expected, so Everything
    // has to reach the last run even when that is later than the day passed as today.
    const PeriodRange all = days.range(ChartPeriod::Everything, QDate(2005, 1, 1));
    for (QDate day = all.first; day <= all.last; day = day.addDays(1)) {
        // The pieces are taken in the order dayPieces gives them, unsorted, so the comparison
        // checks the order within a day as well.
        for (const DayPiece& p : days.dayPieces(day))
            out.append(QStringLiteral("%1 %2-%3 %4%5")
                           .arg(day.toString(Qt::ISODate), clockText(p.fromSecond),
                                clockText(p.toSecond), QString::number(p.measuredSeconds),
                                p.current ? QStringLiteral(" *") : QString()));
    }
    return out;
}

// The third field, the total, is the same 100 days in every line built here. A reader that took it
// for the run's own time would miss every expected number. An empty run leaves a blank at the end
// of the line, which one row trims away.
QString line(const QString& start, const QString& end, const QString& run) {
    return start + QStringLiteral(" ||| ") + end + QStringLiteral(" ||| 100 : 00 : 00 : 00 ||| ") +
           run;
}

// The parsed text is in the computer's local time, so its date and clock time are taken over as
// they stand and put into Prague. Converting between the zones instead would shift the hours on a
// computer set elsewhere.
QDateTime prague(const QString& isoText) {
    const QDateTime local = QDateTime::fromString(isoText, Qt::ISODate);
    return QDateTime(local.date(), local.time(), kPrague);
}

// A small history for the sums: runs on 10, 12 (two) and 14 December 2026 and one from 30
// November into 1 December; today is 16 December, the current run started at 8:00.
RunHistoryDays december() {
    // Newest line first, as the history file has them; the last line is junk and must be counted
    // as skipped. By days the runs give 14400 s on 30 November, 21600 on 1 December, 1800 on the
    // 10th, 19800 on the 12th and 3600 on the 14th.
    RunHistoryDays days(
        {line("14.12.2026---08:00:00", "14.12.2026---09:00:00", "000 : 01 : 00 : 00"),
         line("12.12.2026---13:00:00", "12.12.2026---15:00:00", "000 : 02 : 00 : 00"),
         line("12.12.2026---08:00:00", "12.12.2026---11:30:00", "000 : 03 : 30 : 00"),
         line("10.12.2026---08:00:00", "10.12.2026---08:30:00", "000 : 00 : 30 : 00"),
         line("30.11.2026---20:00:00", "01.12.2026---06:00:00", "000 : 10 : 00 : 00"),
         QStringLiteral("smetí")},
        QLocale(QLocale::Czech), kPrague);
    // The current run is not among the lines and is set apart from them: 10815 s measured, exactly
    // the time from 8:00:00 to 11:00:15, so it adds one piece on 16 December.
    days.setCurrentRun(prague("2026-12-16T08:00:00"), 3 * 3600 + 15, prague("2026-12-16T11:00:15"));
    return days;
}

} // namespace

// QtTest calls the private slots itself and pairs a test with the slot of the same name ending in
// _data, which fills its table; the test then runs once per row. A new test has to be declared
// among these slots, or it is not run.
class TestRunHistoryDays : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void runsAreCutIntoDays_data();
    void runsAreCutIntoDays();
    void readsWhatTheProgramWroteInEveryLocale_data();
    void readsWhatTheProgramWroteInEveryLocale();
    void periods_data();
    void periods();
    void monthsSumTheirDays();
    void csvListsEveryDayOldestFirst();
    void splitsAwakeAndAsleepByDay_data();
    void splitsAwakeAndAsleepByDay();
    void csvCellKeepsAnyNameOneHarmlessField_data();
    void csvCellKeepsAnyNameOneHarmlessField();
    void aRunIsDrawnOverTenYearsAtMost_data();
    void aRunIsDrawnOverTenYearsAtMost();
};

// QtTest runs this before the other slots and skips them if it fails, so a computer without the
// zone gets one clear message and not a list of wrong hours.
void TestRunHistoryDays::initTestCase() {
    QVERIFY2(kPrague.isValid(), "the time zone database has no Europe/Prague");
}

// One row is a history and the pieces it must be cut into, in the form of piecesText. The current
// run is either an empty list or exactly three texts; skipped is the number of lines that could
// not be read.
void TestRunHistoryDays::runsAreCutIntoDays_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("current"); // start, measured seconds, now
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<int>("skipped");

    const QString cs = QStringLiteral("cs_CZ");
    // Four hours measured in four hours of clock: two on each side of midnight, the first piece
    // closed at 24:00:00 and the second opened at 00:00:00.
    QTest::newRow("across midnight")
        << cs
        << QStringList{line("18.09.2005---22:00:00", "19.09.2005---02:00:00", "000 : 04 : 00 : 00")}
        << QStringList()
        << QStringList{"2005-09-18 22:00:00-24:00:00 7200", "2005-09-19 00:00:00-02:00:00 7200"}
        << 0;
    // Three hours measured within four on the clock, 10800 s. One quarter of the span lies before
    // midnight and gets 2700 s, the other three get 8100. The ends of the pieces still follow the
    // clock, not the measured time.
    QTest::newRow("measured time shared in proportion to the clock")
        << cs
        << QStringList{line("18.09.2005---23:00:00", "19.09.2005---03:00:00", "000 : 03 : 00 : 00")}
        << QStringList()
        << QStringList{"2005-09-18 23:00:00-24:00:00 2700", "2005-09-19 00:00:00-03:00:00 8100"}
        << 0;
    QTest::newRow("longer than a day")
        << cs
        << QStringList{line("01.10.2025---20:00:00", "03.10.2025---04:00:00", "001 : 08 : 00 : 00")}
        << QStringList()
        << QStringList{"2025-10-01 20:00:00-24:00:00 14400", "2025-10-02 00:00:00-24:00:00 86400",
                       "2025-10-03 00:00:00-04:00:00 14400"}
        << 0;
    // The file has the newest run on top, while the pieces of a day are expected in the order of
    // the clock.
    QTest::newRow("two runs on one day, newest line first")
        << cs
        << QStringList{line("02.10.2025---13:00:00", "02.10.2025---17:30:00", "000 : 04 : 30 : 00"),
                       line("02.10.2025---08:00:00", "02.10.2025---12:00:00", "000 : 04 : 00 : 00")}
        << QStringList()
        << QStringList{"2025-10-02 08:00:00-12:00:00 14400", "2025-10-02 13:00:00-17:30:00 16200"}
        << 0;
    // Shares go by time really elapsed, not by the face of the clock. The 47 hours measured are
    // 169200 s, and the short day gets 82800 of them. Counting it as 24 hours would give 84600 s
    // there and 42300 on each side.
    QTest::newRow("clocks forward: a day of 23 hours")
        << cs
        << QStringList{line("29.03.2025---12:00:00", "31.03.2025---12:00:00", "001 : 23 : 00 : 00")}
        << QStringList()
        << QStringList{"2025-03-29 12:00:00-24:00:00 43200", "2025-03-30 00:00:00-24:00:00 82800",
                       "2025-03-31 00:00:00-12:00:00 43200"}
        << 0;
    // The long day holds 90000 s though its piece still reads 00:00:00 to 24:00:00, so the length
    // of a piece must not be worked out from its two ends.
    QTest::newRow("clocks back: a day of 25 hours")
        << cs
        << QStringList{line("25.10.2025---12:00:00", "27.10.2025---12:00:00", "002 : 01 : 00 : 00")}
        << QStringList()
        << QStringList{"2025-10-25 12:00:00-24:00:00 43200", "2025-10-26 00:00:00-24:00:00 90000",
                       "2025-10-27 00:00:00-12:00:00 43200"}
        << 0;
    // The 18 in 9/18/2005 cannot be a month, so the order is clear even under a Czech locale.
    // 05:45:10 PM becomes 17:45:10. The other two lines have the year first, and a day, month and
    // hour without leading zeros.
    QTest::newRow("other date forms")
        << cs
        << QStringList{line("9/18/2005---09:05:03 AM", "9/18/2005---05:45:10 PM",
                            "000 : 08 : 40 : 07"),
                       line("2005-09-17---08:00:00", "2005-09-17---09:00:00", "000 : 01 : 00 : 00"),
                       line("16.9.2005---8:00:00", "16.9.2005---9:00:00", "000 : 01 : 00 : 00")}
        << QStringList()
        << QStringList{"2005-09-16 08:00:00-09:00:00 3600", "2005-09-17 08:00:00-09:00:00 3600",
                       "2005-09-18 09:05:03-17:45:10 31207"}
        << 0;
    // Both numbers are below 13, so the date may be 3 April or 4 March. The two rows that follow
    // share this one line and differ only in the locale, which has to settle it.
    const QStringList slashed{
        line("03/04/2025---10:00:00", "03/04/2025---11:00:00", "000 : 01 : 00 : 00")};
    QTest::newRow("a date of two forms: the British locale's day first")
        << "en_GB" << slashed << QStringList() << QStringList{"2025-04-03 10:00:00-11:00:00 3600"}
        << 0;
    QTest::newRow("a date of two forms: elsewhere the month first")
        << cs << slashed << QStringList() << QStringList{"2025-03-04 10:00:00-11:00:00 3600"} << 0;
    // Seven lines to leave out: an empty one, one without fields, 31 February, a run field that is
    // a word, 25 o'clock, a missing run field with its separator, and a day count whose seconds do
    // not fit 64 bits. The good line after them shows that the reading goes on.
    QTest::newRow("junk lines are counted and left out")
        << cs
        << QStringList{QString(),
                       QStringLiteral("Tempik 2.1"),
                       line("31.02.2025---10:00:00", "31.02.2025---11:00:00", "000 : 01 : 00 : 00"),
                       line("01.02.2025---10:00:00", "01.02.2025---11:00:00", "hodina"),
                       line("01.02.2025---10:00:00", "01.02.2025---25:00:00", "000 : 01 : 00 : 00"),
                       QStringLiteral("01.02.2025---10:00:00 ||| 01.02.2025---11:00:00"),
                       line("01.02.2025---10:00:00", "01.02.2025---11:00:00",
                            "10077777777777777777 : 00 : 00 : 00"),
                       line("02.02.2025---10:00:00", "02.02.2025---11:00:00", "000 : 01 : 00 : 00")}
        << QStringList() << QStringList{"2025-02-02 10:00:00-11:00:00 3600"} << 7;
    QTest::newRow("empty history") << cs << QStringList() << QStringList() << QStringList() << 0;
    // An empty run field means zero seconds and is not junk. The run keeps a piece of no length,
    // so the day still shows that it took place.
    QTest::newRow("an exit before the first tick measured nothing")
        << cs << QStringList{line("02.02.2025---10:00:00", "02.02.2025---10:00:00", QString())}
        << QStringList() << QStringList{"2025-02-02 10:00:00-10:00:00 0"} << 0;
    // Trimming takes the blank after the last separator, so the line ends in the bare bars. It
    // must still read as four fields with the last one empty.
    QTest::newRow("the same with the last blank trimmed away")
        << cs
        << QStringList{line("02.02.2025---10:00:00", "02.02.2025---10:00:00", QString()).trimmed()}
        << QStringList() << QStringList{"2025-02-02 10:00:00-10:00:00 0"} << 0;
    // The end lies before the start and cannot be used. The piece is drawn from the start for the
    // measured 1800 s, hence 10:30 and not the 9:00 of the line.
    QTest::newRow("the clock was set back during the run: the measured time holds")
        << cs
        << QStringList{line("02.02.2025---10:00:00", "02.02.2025---09:00:00", "000 : 00 : 30 : 00")}
        << QStringList() << QStringList{"2025-02-02 10:00:00-10:30:00 1800"} << 0;
    // Two hours from 22:30 leave 5400 s before midnight and 1800 after it. Both pieces carry the
    // mark of the current run, and the finished run of the same day does not.
    QTest::newRow("the current run, across midnight")
        << cs
        << QStringList{line("16.12.2026---08:00:00", "16.12.2026---09:00:00", "000 : 01 : 00 : 00")}
        << QStringList{"2026-12-16T22:30:00", "7200", "2026-12-17T00:30:00"}
        << QStringList{"2026-12-16 08:00:00-09:00:00 3600", "2026-12-16 22:30:00-24:00:00 5400 *",
                       "2026-12-17 00:00:00-00:30:00 1800 *"}
        << 0;
}

void TestRunHistoryDays::runsAreCutIntoDays() {
    QFETCH(QString, locale);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, current);
    QFETCH(QStringList, pieces);
    QFETCH(int, skipped);

    RunHistoryDays days(lines, QLocale(locale), kPrague);
    // Without a current run nothing is set, so those rows check the history alone. The middle text
    // is a plain count of seconds, and the two times are read as Prague's.
    if (!current.isEmpty())
        days.setCurrentRun(prague(current.at(0)), current.at(1).toLongLong(),
                           prague(current.at(2)));
    QCOMPARE(piecesText(days), pieces);
    QCOMPARE(days.skippedLines(), skipped);
}

// The row's name is the locale itself. Among them are locales with digits of their own, with a
// 12-hour clock and with different orders of day, month and year; to cover another, add its name
// here.
void TestRunHistoryDays::readsWhatTheProgramWroteInEveryLocale_data() {
    QTest::addColumn<QString>("locale");
    for (const char* name : {"cs_CZ", "en_US", "en_GB", "de_DE", "hu_HU", "sv_SE", "ko_KR", "ar_EG",
                             "fa_IR", "zh_CN", "ja_JP", "bn_BD", "sq_AL", "fi_FI"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Earlier versions wrote the locale's short date; the time is the locale's long time. Both
// are read back under the same locale, at 9 and at 21 o'clock.
void TestRunHistoryDays::readsWhatTheProgramWroteInEveryLocale() {
    QFETCH(QString, locale);
    const QLocale loc(locale);
    const HistoryLineReader reader(loc, kPrague);
    // Day and month are both below 13 and differ, so a reader that swapped them would return 9
    // August and fail, where a day such as the 18th would hide the mistake.
    const QDate date(2005, 9, 8);
    // The morning time has one-digit parts. The evening one needs the mark for the half of the day
    // in a 12-hour locale, as 9:45 without it would be read as the morning.
    for (const QTime time : {QTime(9, 5, 3), QTime(21, 45, 10)}) {
        const QString text =
            historyLine(shortDateText(date, loc), timeOfDayText(time, loc), date.addDays(1),
                        timeOfDayText(time, loc), QStringLiteral("001 : 00 : 00 : 00"),
                        QStringLiteral("000 : 01 : 00 : 00"));
        // The reader has the locale the text was written in; the date is of two forms in some of
        // them and could not be told otherwise.
        const std::optional<HistoryRun> run = reader.read(text);
        QVERIFY2(run, qPrintable(text));
        QCOMPARE(run->start, QDateTime(date, time, kPrague));
        QCOMPARE(run->end, QDateTime(date.addDays(1), time, kPrague));
        // Start and end are 24 hours apart and the total says one day, so 3600 can come only from
        // the run field.
        QCOMPARE(run->measuredSeconds, 3600);
    }
}

// Today is 16 December 2026 in all rows. The first day counts today in: 10 to 16 December are
// seven days, 17 November to 16 December thirty, and twelve months begin on 1 January, with the
// unfinished December as the twelfth.
void TestRunHistoryDays::periods_data() {
    QTest::addColumn<ChartPeriod>("period");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<bool>("byMonth");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("daysWithRun");
    QTest::addColumn<qint64>("longest");
    QTest::addColumn<QDateTime>("longestStart");
    QTest::addColumn<QDate>("busiest");

    const qint64 current = 3 * 3600 + 15;
    // What falls on 10 to 16 December, 36015 s in all: the runs of the 14th, the 12th and the
    // 10th, and the current one. The longer periods add the ten hours of the run over 30 November.
    const qint64 week = 3600 + 5 * 3600 + 1800 + 1800 + current;
    // The run from 30 November counts 4 of its 10 hours on that day.
    QTest::newRow("7 days") << ChartPeriod::Days7 << QDate(2026, 12, 10) << false << week << 4
                            << qint64(3 * 3600 + 1800) << prague("2026-12-12T08:00:00")
                            << QDate(2026, 12, 12);
    // The longest run and the busiest day are found apart. The longest is the whole ten-hour run,
    // given by its start on 30 November; the busiest day is 1 December, whose 21600 s of that run
    // beat the 19800 of the two runs on the 12th.
    QTest::newRow("30 days: a run that began before the period is its longest")
        << ChartPeriod::Days30 << QDate(2026, 11, 17) << false << week + 10 * 3600 << 6
        << qint64(10 * 3600) << prague("2026-11-30T20:00:00") << QDate(2026, 12, 1);
    // The bars are months here, but the days with a run and the busiest day are still counted by
    // single days, so the sums equal those of the thirty days.
    QTest::newRow("12 months") << ChartPeriod::Months12 << QDate(2026, 1, 1) << true
                               << week + 10 * 3600 << 6 << qint64(10 * 3600)
                               << prague("2026-11-30T20:00:00") << QDate(2026, 12, 1);
    QTest::newRow("everything, a short history: days")
        << ChartPeriod::Everything << QDate(2026, 11, 30) << false << week + 10 * 3600 << 6
        << qint64(10 * 3600) << prague("2026-11-30T20:00:00") << QDate(2026, 12, 1);
}

void TestRunHistoryDays::periods() {
    QFETCH(ChartPeriod, period);
    const RunHistoryDays days = december();
    QCOMPARE(days.skippedLines(), 1);
    const PeriodRange range = days.range(period, QDate(2026, 12, 16));
    QTEST(range.first, "first");
    QCOMPARE(range.last, QDate(2026, 12, 16));
    QTEST(range.byMonth, "byMonth");
    const PeriodSums sums = days.sums(range);
    QTEST(sums.totalSeconds, "total");
    QTEST(sums.daysWithRun, "daysWithRun");
    // The average is over the days with a run, not over the length of the period, and is rounded
    // to the nearest second by adding half the divisor: 36015 s over 4 days are 9003.75, so 9004.
    // Every row has a run, so the divisor is not zero.
    QCOMPARE(sums.averageSeconds, (sums.totalSeconds + sums.daysWithRun / 2) / sums.daysWithRun);
    QTEST(sums.longestRunSeconds, "longest");
    QTEST(sums.longestRunStart, "longestStart");
    QTEST(sums.busiestDay, "busiest");
    QCOMPARE(sums.busiestDaySeconds, days.daySeconds(sums.busiestDay));
}

void TestRunHistoryDays::monthsSumTheirDays() {
    const RunHistoryDays days = december();
    const QList<ChartBar> bars = days.bars(days.range(ChartPeriod::Months12, QDate(2026, 12, 16)));
    QCOMPARE(bars.size(), 12);
    QCOMPARE(bars.first().first, QDate(2026, 1, 1));
    QCOMPARE(bars.first().last, QDate(2026, 1, 31));
    QCOMPARE(bars.at(10).first, QDate(2026, 11, 1));
    // November gets just the four hours before midnight; the other six of the same run belong to
    // December's bar.
    QCOMPARE(bars.at(10).seconds, 4 * 3600);
    // The last bar ends today and not with the month, unlike the full January of the first one.
    QCOMPARE(bars.last().last, QDate(2026, 12, 16));
    QCOMPARE(bars.last().seconds, 6 * 3600 + 3600 + 5 * 3600 + 1800 + 1800 + 3 * 3600 + 15);

    // A day per bar in a short period, empty days included.
    const QList<ChartBar> week = days.bars(days.range(ChartPeriod::Days7, QDate(2026, 12, 16)));
    QCOMPARE(week.size(), 7);
    QCOMPARE(week.at(1).first, QDate(2026, 12, 11));
    QCOMPARE(week.at(1).seconds, 0);
    QCOMPARE(week.at(2).seconds, 5 * 3600 + 1800);
}

void TestRunHistoryDays::csvListsEveryDayOldestFirst() {
    const RunHistoryDays days = december();
    // None of these runs has facts, so their seconds stand in the column of time not split and
    // their ends in the unknown one. The 12th counts two ends. The current run has not ended and
    // is counted in the last column alone. Days without a run keep their line of zeros.
    QCOMPARE(days.csvLines(days.range(ChartPeriod::Days7, QDate(2026, 12, 16))),
             QStringList({"Datum;Doba běhu;Sekund;Sekund vzhůru;Sekund spánku;Sekund "
                          "nerozlišeno;Ukončeno uživatelem;Ukončeno se systémem;Obnoveno po "
                          "výpadku;Ukončení neznámé;Běží",
                          "2026-12-10;00:30:00;1800;0;0;1800;0;0;0;1;0",
                          "2026-12-11;00:00:00;0;0;0;0;0;0;0;0;0",
                          "2026-12-12;05:30:00;19800;0;0;19800;0;0;0;2;0",
                          "2026-12-13;00:00:00;0;0;0;0;0;0;0;0;0",
                          "2026-12-14;01:00:00;3600;0;0;3600;0;0;0;1;0",
                          "2026-12-15;00:00:00;0;0;0;0;0;0;0;0;0",
                          "2026-12-16;03:00:15;10815;0;0;10815;0;0;0;0;1"}));
    // The hours go on past 24 and take as many digits as they need, so a sum over a long period is
    // not cut to a time of day.
    QCOMPARE(hoursText(25 * 3600 + 61), QStringLiteral("25:01:01"));
    QCOMPARE(hoursText(1000 * 3600), QStringLiteral("1000:00:00"));
}

// A run from 18 September 21:00 to 19 September 9:00 with its facts: each day's seconds
// awake / asleep / not split / measured, and how the runs that ended that day ended.
void TestRunHistoryDays::splitsAwakeAndAsleepByDay_data() {
    // The run field, the facts as their file has them, and for each of the two days the text that
    // the test builds. The run has 3 hours on the 18th and 9 on the 19th; its end is told on the
    // 19th, the day it ended.
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("facts");
    QTest::addColumn<QStringList>("days");
    const QString twelve = QStringLiteral("000 : 12 : 00 : 00");
    // The facts name the sleep of each day and the rest of its share is awake: 10800 less 7200 on
    // the 18th, 32400 less 28800 on the 19th, so 3600 s both times.
    QTest::newRow("a night asleep, counted as running")
        << twelve << "7200;36000;closed;2005-09-18=7200,2005-09-19=28800"
        << QStringList{"18: 3600/7200/0/10800", "19: 3600/28800/0/32400 closed"};
    // The run field holds only the two hours awake, yet the sleep is still told beside it. The
    // measured time follows the facts, 3600 s a day; sharing it by the clock alone would give 1800
    // and 5400.
    QTest::newRow("a night asleep, not counted")
        << "000 : 02 : 00 : 00"
        << "7200;36000;system;2005-09-18=7200,2005-09-19=28800"
        << QStringList{"18: 3600/7200/0/3600", "19: 3600/28800/0/3600 system"};
    // With no list of days, both counts are shared by the clock: 3 of the 12 hours lie on the
    // 18th, so it gets a quarter, 9000 of 36000 s asleep and 1800 of 7200 awake.
    QTest::newRow("asleep without its days: shared by the real time")
        << twelve << "7200;36000;recovered;"
        << QStringList{"18: 1800/9000/0/10800", "19: 5400/27000/0/32400 recovered"};
    // Neither 100 s awake nor 200 s together make the 43200 of the run field, so the split is not
    // used and the time stays whole. How the run ended does not depend on the counts and is kept.
    QTest::newRow("facts that do not fit the line: not split, the end still told")
        << twelve << "100;100;closed;"
        << QStringList{"18: 0/0/10800/10800", "19: 0/0/32400/32400 closed"};
    QTest::newRow("no facts: not split")
        << twelve << "" << QStringList{"18: 0/0/10800/10800", "19: 0/0/32400/32400 unknown"};
}

void TestRunHistoryDays::splitsAwakeAndAsleepByDay() {
    QFETCH(QString, run);
    QFETCH(QString, facts);
    QFETCH(QStringList, days);
    const QString runLine = line("18.09.2005---21:00:00", "19.09.2005---09:00:00", run);
    // Facts belong to a run by the full text of its history line, so the same runLine has to stand
    // in both lists.
    const RunHistoryDays history({runLine}, QLocale(QLocale::Czech), kPrague,
                                 RunFactsFile({facts + " ||| " + runLine}));
    QStringList got;
    for (const QDate day : {QDate(2005, 9, 18), QDate(2005, 9, 19)}) {
        const AwakeAsleep split = history.daySplit(day);
        const RunEnds ends = history.dayEnds(day);
        QString text = QStringLiteral("%1: %2/%3/%4/%5")
                           .arg(day.day())
                           .arg(split.awake)
                           .arg(split.asleep)
                           .arg(split.unsplit)
                           .arg(history.daySeconds(day));
        // The fixed order of this table sets the order of the words in the text. A kind of end
        // with a zero count adds nothing, so a day on which no run ended has the numbers alone.
        const std::pair<int, const char*> counts[] = {{ends.closed, "closed"},
                                                      {ends.systemEnd, "system"},
                                                      {ends.recovered, "recovered"},
                                                      {ends.unknown, "unknown"}};
        for (const auto& [count, name] : counts)
            if (count > 0)
                text += QLatin1Char(' ') + QLatin1String(name);
        got.append(text);
    }
    QCOMPARE(got, days);
    // The period's sums add up the days.
    const PeriodSums sums = history.sums(history.range(ChartPeriod::Days7, QDate(2005, 9, 19)));
    AwakeAsleep both = history.daySplit(QDate(2005, 9, 18));
    both += history.daySplit(QDate(2005, 9, 19));
    QCOMPARE(sums.split, both);
    // The run touches two days but ended once, so the period must count one end and not one for
    // each day.
    QCOMPARE(sums.ends.total(), 1);
}

// Another computer's name goes into the chart's CSV: whatever it holds, it stays one field,
// and a spreadsheet does not run it as a formula.
void TestRunHistoryDays::csvCellKeepsAnyNameOneHarmlessField_data() {
    // A name that holds a separator, a quote or a line break goes into quotes, with the quotes
    // inside doubled. One that begins with a sign a spreadsheet takes for a formula gets an
    // apostrophe in front.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Notebook"
                           << "Notebook";
    // The signs matter only at the start of the name; inside it they change nothing.
    QTest::newRow("inner signs stay") << "a-b = c"
                                      << "a-b = c";
    QTest::newRow("separator") << "Doma;práce"
                               << "\"Doma;práce\"";
    QTest::newRow("quote") << "Pokoj \"A\""
                           << "\"Pokoj \"\"A\"\"\"";
    QTest::newRow("line break") << "a\nb"
                                << "\"a\nb\"";
    QTest::newRow("formula") << "=1+1"
                             << "'=1+1";
    QTest::newRow("plus") << "+420"
                          << "'+420";
    QTest::newRow("minus") << "-x"
                           << "'-x";
    QTest::newRow("at") << "@SUM(A1)"
                        << "'@SUM(A1)";
    // Both rules meet here: the apostrophe comes first and the quotes go around it, so it is part
    // of the field's text.
    QTest::newRow("formula with separator") << "=A;B"
                                            << "\"'=A;B\"";
    QTest::newRow("empty") << ""
                           << "";
}

void TestRunHistoryDays::csvCellKeepsAnyNameOneHarmlessField() {
    QFETCH(QString, name);
    QFETCH(QString, field);
    QCOMPARE(csvCell(name), field);
}

// A main without a graphical application, as nothing here opens a window; the tests run where
// there is no display.
QTEST_GUILESS_MAIN(TestRunHistoryDays)
#include "tst_runhistorydays.moc"

// A line whose dates lie centuries apart (typed by hand, damaged) is drawn for its run field,
// and no run over more than ten years of days, however long its run field: the chart must
// not cut millions of days. The measured time is all shared out still.
void TestRunHistoryDays::aRunIsDrawnOverTenYearsAtMost_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<QString>("firstPiece");
    QTest::addColumn<QDate>("lastDay");

    // The dates are nearly nine thousand years apart and the run field says 8 hours. The end is
    // worked out from the start and the run field, 10:00 to 18:00 on the first day, in a single
    // piece.
    QTest::newRow("years 1000 to 9999: the run field holds")
        << line("01.01.1000---10:00:00", "31.12.9999---10:00:00", "000 : 08 : 00 : 00") << 1
        << "1000-01-01 10:00:00-18:00:00 28800" << QDate(1000, 1, 1);
    // The run field gives 86399999913600 s, far more than ten years, so the time is spread over 1
    // January 1000 to 1 January 1010. With both ends and two leap days that is 3653 days of about
    // 23651793023 s.
    QTest::newRow("years 1000 to 9999, a run field of ages: ten years")
        << line("01.01.1000---00:00:00", "31.12.9999---10:00:00", "999999999 : 00 : 00 : 00")
        << 3653 << "1000-01-01 00:00:00-24:00:00 23651793023" << QDate(1010, 1, 1);
    // The end is before the start, so the ten years are counted forward from the start, again 3653
    // days with both ends in.
    QTest::newRow("the clock set back by centuries, a run field of ages: ten years")
        << line("31.12.9989---00:00:00", "01.01.1000---10:00:00", "999999999 : 00 : 00 : 00")
        << 3653 << "9989-12-31 00:00:00-24:00:00 23651793023" << QDate(9999, 12, 31);
    // Below ten years the dates hold even though the run field is one hour. The 3600 s are spread
    // over 3288 days of time, so the first half day gets about 0.55 s, rounded to 1.
    QTest::newRow("nine years are believed")
        << line("01.01.2000---12:00:00", "01.01.2009---12:00:00", "000 : 01 : 00 : 00") << 3289
        << "2000-01-01 12:00:00-24:00:00 1" << QDate(2009, 1, 1);
}

// The fetched text is called line and hides the helper of that name inside this test.
void TestRunHistoryDays::aRunIsDrawnOverTenYearsAtMost() {
    QFETCH(QString, line);
    QFETCH(int, pieces);
    QFETCH(QString, firstPiece);
    QFETCH(QDate, lastDay);

    // The history is empty on purpose: piecesOf cuts the run it is given, whether or not the
    // history holds it.
    const RunHistoryDays history({}, QLocale(QLocale::Czech), kPrague);
    const std::optional<HistoryRun> run =
        HistoryLineReader(QLocale(QLocale::Czech), kPrague).read(line);
    QVERIFY(run);
    const auto cut = history.piecesOf(*run);
    // A wrong count ends the test here, so the first and last pieces are taken only from a list
    // known to hold some.
    QCOMPARE(int(cut.size()), pieces);
    const auto& [day, piece] = cut.front();
    QCOMPARE(QStringLiteral("%1 %2-%3 %4")
                 .arg(day.toString(Qt::ISODate), clockText(piece.fromSecond),
                      clockText(piece.toSecond), QString::number(piece.measuredSeconds)),
             firstPiece);
    QCOMPARE(cut.back().first, lastDay);
    qint64 shared = 0;
    int daysWithRun = 0;
    for (const auto& [unused, each] : cut) {
        shared += each.measuredSeconds;
        // A single run has one piece a day, so the pieces with time in them are the days with a
        // run. One rounded down to zero seconds is left out, to match what the sums count.
        daysWithRun += each.measuredSeconds > 0;
    }
    // Rounding the shares must not lose or add a second over thousands of pieces.
    QCOMPARE(shared, run->measuredSeconds);

    // Everything from the year 1000 on walks only the days that hold a run.
    const RunHistoryDays days({line}, QLocale(QLocale::Czech), kPrague);
    // In the row that starts in 9989 the run lies long after this day, and its whole time is still
    // expected in the sums.
    const PeriodSums sums = days.sums(days.range(ChartPeriod::Everything, QDate(2026, 12, 16)));
    QCOMPARE(sums.totalSeconds, run->measuredSeconds);
    QCOMPARE(sums.daysWithRun, daysWithRun);
}
