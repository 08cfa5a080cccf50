// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The report of the running time for the terminal: rows per day, month and run from history
// lines and runs, the time asleep shared out like the running time, what is unknown kept
// unknown, the three formats, and the report of a data folder with its current run.

#include "app/ReportCommand.h"
#include "app/RunCheckpoint.h"
#include "app/RunReport.h"
#include "app/RunTime.h"
#include "platform/TextFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every expected time below is written with this zone's offset, +01:00 in winter and +02:00 in
// summer, so the results do not hang on the zone of the machine that runs the tests.
const QTimeZone kPrague("Europe/Prague");

// Builds a history line of four fields: start, end, total and run. The total is a fixed valid
// filler, since the tests that use this helper look at the run's own duration. Times have the form
// dd.MM.yyyy---HH:mm:ss, and the separator is " ||| " with its spaces.
QString line(const QString& start, const QString& end, const QString& run) {
    return start + QStringLiteral(" ||| ") + end + QStringLiteral(" ||| 100 : 00 : 00 : 00 ||| ") +
           run;
}

QDateTime prague(const QString& isoText) {
    // A text without an offset is parsed as the machine's local time. Only its date and clock time
    // are carried over to Prague, so the same text gives the same expected row elsewhere.
    const QDateTime local = QDateTime::fromString(isoText, Qt::ISODate);
    return QDateTime(local.date(), local.time(), kPrague);
}

// Makes a run as the report takes it, past the history parser. The measured seconds are given and
// not worked out from start and end, so a caller must keep them in step, also over a clock change.
// An empty asleep value means unknown, which is not the same as 0.
HistoryRun run(const QString& start, const QString& end, qint64 measured,
               std::optional<qint64> asleep, RunEnd ended) {
    HistoryRun run;
    run.start = prague(start);
    run.end = prague(end);
    run.measuredSeconds = measured;
    run.asleepSeconds = asleep;
    run.ended = ended;
    return run;
}

// A row as one line: "date start end running awake asleep runs ended", ? for unknown.
QString rowText(const ReportRow& row, ReportGrouping by) {
    // Unknown has to look different from a measured zero, otherwise a row that wrongly turned a
    // missing value into 0 would still compare equal.
    const auto number = [](const std::optional<qint64>& value) {
        return value ? QString::number(*value) : QStringLiteral("?");
    };
    QStringList ended;
    // The order of the words must follow the numeric values of RunEnd, because row.ended is
    // indexed by them. A new way to end needs a word here and a higher limit in the loop below.
    const char* words[] = {"unknown", "closed", "system-end", "recovered", "running"};
    // Kinds with no run are left out and the others keep the order of the words, so two closed
    // runs and one cut by the system read "closed=2,system-end=1".
    for (int i = 0; i < 5; ++i)
        if (row.ended[std::size_t(i)] > 0)
            ended << QStringLiteral("%1=%2").arg(QLatin1String(words[i])).arg(row.ended[i]);
    // A month row is compared by year and month alone; which day its date carries is left open.
    return QStringList{by == ReportGrouping::Month ? row.date.toString(QStringLiteral("yyyy-MM"))
                                                   : row.date.toString(Qt::ISODate),
                       row.start.toString(Qt::ISODate),
                       row.end.toString(Qt::ISODate),
                       QString::number(row.runningSeconds),
                       number(row.awakeSeconds()),
                       number(row.asleepSeconds),
                       QString::number(row.runs),
                       ended.join(',')}
        .join(' ');
}

} // namespace

// Qt Test calls each private slot as a test. A slot named like another with _data added fills the
// table, and the slot of the shorter name then runs once per table row, taking its values with
// QFETCH by column name. A column renamed in one place must be renamed in the other.
class TestRunReport : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this first and skips the other tests if it fails, so a system without zone data
    // gives one clear message and not a heap of wrong offsets.
    void initTestCase() { QVERIFY2(kPrague.isValid(), "no Europe/Prague in the zone database"); }

    // Runs can come in as history lines, as ready runs or as both. An invalid QDate in from or to
    // stands for no limit on that side, and the expected rows are in the form rowText makes.
    void rows_data() {
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<QList<HistoryRun>>("runs");
        QTest::addColumn<ReportGrouping>("by");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("rows");
        // Ten hours, 36000 s: four before midnight (14400 s) and six after it (21600 s). The case
        // by run uses the same line to show that it stays whole there.
        const QString acrossMidnight =
            line("30.11.2026---20:00:00", "01.12.2026---06:00:00", "000 : 10 : 00 : 00");
        // A history line tells nothing of sleep or of how the run ended, hence the two question
        // marks and unknown=1. The run counts once in each day it touches, so the run counts of
        // several days may add up to more than the number of runs.
        QTest::newRow("a run across midnight is split per day")
            << QStringList{acrossMidnight} << QList<HistoryRun>{} << ReportGrouping::Day << QDate()
            << QDate()
            << QStringList{"2026-11-30 2026-11-30T20:00:00+01:00 2026-12-01T00:00:00+01:00 "
                           "14400 ? ? 1 unknown=1",
                           "2026-12-01 2026-12-01T00:00:00+01:00 2026-12-01T06:00:00+01:00 "
                           "21600 ? ? 1 unknown=1"};
        // The 3600 s asleep are split 4 : 6 like the running time: 3600 * 14400 / 36000 = 1440 for
        // the first day and 2160 for the second. Awake is the rest, 14400 - 1440 = 12960 and 21600
        // - 2160 = 19440.
        QTest::newRow("the time asleep is shared out like the running time")
            << QStringList{}
            << QList<HistoryRun>{run("2026-11-30T20:00:00", "2026-12-01T06:00:00", 36000, 3600,
                                     RunEnd::Closed)}
            << ReportGrouping::Day << QDate() << QDate()
            << QStringList{"2026-11-30 2026-11-30T20:00:00+01:00 2026-12-01T00:00:00+01:00 "
                           "14400 12960 1440 1 closed=1",
                           "2026-12-01 2026-12-01T00:00:00+01:00 2026-12-01T06:00:00+01:00 "
                           "21600 19440 2160 1 closed=1"};
        // The running times still add up, 3600 + 7200 = 10800. The known 600 s asleep must not be
        // shown for the day, as they would pass for the whole day's sleep while the other run's
        // share is missing.
        QTest::newRow("one run of unknown sleep makes the day's unknown")
            << QStringList{line("05.12.2026---13:00:00", "05.12.2026---14:00:00",
                                "000 : 01 : 00 : 00")}
            << QList<HistoryRun>{run("2026-12-05T08:00:00", "2026-12-05T10:00:00", 7200, 600,
                                     RunEnd::Recovered)}
            << ReportGrouping::Day << QDate() << QDate()
            << QStringList{"2026-12-05 2026-12-05T08:00:00+01:00 2026-12-05T14:00:00+01:00 "
                           "10800 ? ? 2 unknown=1,recovered=1"};
        // The runs are given out of order on purpose, so the day's start must be the smallest and
        // its end the largest, not those of the first and last run added. The running time is the
        // sum 3 * 3600 = 10800, not the 15 hours between 8:00 and 23:00.
        QTest::newRow("the first start and the last end of a day of three runs")
            << QStringList{}
            << QList<HistoryRun>{run("2026-12-05T13:00:00", "2026-12-05T14:00:00", 3600, 0,
                                     RunEnd::Closed),
                                 run("2026-12-05T08:00:00", "2026-12-05T09:00:00", 3600, 60,
                                     RunEnd::Closed),
                                 run("2026-12-05T22:00:00", "2026-12-05T23:00:00", 3600, 0,
                                     RunEnd::SystemEnd)}
            << ReportGrouping::Day << QDate() << QDate()
            << QStringList{"2026-12-05 2026-12-05T08:00:00+01:00 2026-12-05T23:00:00+01:00 "
                           "10800 10740 60 3 closed=2,system-end=1"};
        // The first run has two hours on each side of the new year, the second one hour on each
        // side of the end of January. The next three cases cut the same runs in different ways.
        const QList<HistoryRun> overNewYear{
            run("2026-12-31T22:00:00", "2027-01-01T02:00:00", 14400, 0, RunEnd::Closed),
            run("2027-01-31T23:00:00", "2027-02-01T01:00:00", 7200, 0, RunEnd::Closed)};
        // January gets two hours of the first run and one of the second, 7200 + 3600 = 10800 with
        // two runs. Its start and end are the month's own limits because both runs reach over
        // them.
        QTest::newRow("month boundaries by month")
            << QStringList{} << overNewYear << ReportGrouping::Month << QDate() << QDate()
            << QStringList{"2026-12 2026-12-31T22:00:00+01:00 2027-01-01T00:00:00+01:00 "
                           "7200 7200 0 1 closed=1",
                           "2027-01 2027-01-01T00:00:00+01:00 2027-02-01T00:00:00+01:00 "
                           "10800 10800 0 2 closed=2",
                           "2027-02 2027-02-01T00:00:00+01:00 2027-02-01T01:00:00+01:00 "
                           "3600 3600 0 1 closed=1"};
        // Both limits are inclusive days. The December part of the first run and the February part
        // of the second are cut off, and the days between that have no run get no row.
        QTest::newRow("a month's report stops at the month's last day")
            << QStringList{} << overNewYear << ReportGrouping::Day << QDate(2027, 1, 1)
            << QDate(2027, 1, 31)
            << QStringList{"2027-01-01 2027-01-01T00:00:00+01:00 2027-01-01T02:00:00+01:00 "
                           "7200 7200 0 1 closed=1",
                           "2027-01-31 2027-01-31T23:00:00+01:00 2027-02-01T00:00:00+01:00 "
                           "3600 3600 0 1 closed=1"};
        // A run is not cut to the period here: the first one keeps its date of 30 November and all
        // its 36000 s although the period starts a day later. The run of 31 January does not touch
        // December and is left out.
        QTest::newRow("by run: every run that touches the period, whole")
            << QStringList{acrossMidnight} << overNewYear << ReportGrouping::Run
            << QDate(2026, 12, 1) << QDate(2026, 12, 31)
            << QStringList{"2026-11-30 2026-11-30T20:00:00+01:00 2026-12-01T06:00:00+01:00 "
                           "36000 ? ? 1 unknown=1",
                           "2026-12-31 2026-12-31T22:00:00+01:00 2027-01-01T02:00:00+01:00 "
                           "14400 14400 0 1 closed=1"};
        // The end of a run is exclusive. One that ends at 00:00 on 6 December has no second in
        // that day, so a period starting there must come out empty and not hold a row of zero
        // length.
        QTest::newRow("a run that ends at midnight sharp does not touch the next day")
            << QStringList{}
            << QList<HistoryRun>{run("2026-12-05T22:00:00", "2026-12-06T00:00:00", 7200, 0,
                                     RunEnd::Closed)}
            << ReportGrouping::Run << QDate(2026, 12, 6) << QDate() << QStringList{};
        // From noon on the 24th to midnight after the 25th the clock shows 36 hours, but the hour
        // put back makes it 37, or 133200 s. The 25th alone has 90000 s, and its share of sleep is
        // 3600 * 90000 / 133200 = 2432.4, given as 2432; awake is 90000 - 2432 = 87568.
        QTest::newRow("summer time ends: a day of 25 hours")
            << QStringList{}
            << QList<HistoryRun>{run("2026-10-24T12:00:00", "2026-10-26T00:00:00", 36 * 3600 + 3600,
                                     3600, RunEnd::Closed)}
            << ReportGrouping::Day << QDate(2026, 10, 25) << QDate(2026, 10, 25)
            << QStringList{"2026-10-25 2026-10-25T00:00:00+02:00 2026-10-26T00:00:00+01:00 "
                           "90000 87568 2432 1 closed=1"};
        QTest::newRow("empty history")
            << QStringList{} << QList<HistoryRun>{} << ReportGrouping::Day << QDate() << QDate()
            << QStringList{};
    }
    void rows() {
        QFETCH(QStringList, history);
        QFETCH(QList<HistoryRun>, runs);
        QFETCH(ReportGrouping, by);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, rows);
        // The locale decides the language of the text format, the zone how the history's clock
        // times are read, and the last argument is the name put into each row's computer field.
        RunReport report(QLocale(QLocale::Czech), kPrague, QStringLiteral("pc"));
        report.addHistory(history);
        for (const HistoryRun& extra : runs)
            report.addRun(extra);
        ReportOptions options;
        options.by = by;
        // The option stays unset for an invalid date. Setting it anyway would hand the report a
        // limit that is no date.
        if (from.isValid())
            options.from = from;
        if (to.isValid())
            options.to = to;
        QStringList got;
        for (const ReportRow& row : report.rows(options)) {
            got << rowText(row, by);
            QCOMPARE(row.computer, QStringLiteral("pc"));
        }
        // The whole list is compared, so a missing row, an extra row or a wrong order fails as
        // well as a wrong number.
        QCOMPARE(got, rows);
        // The history lines of these cases are all good; a count here would mean that the reader
        // dropped one and the rows came out right by chance.
        QCOMPARE(report.skippedLines(), 0);
    }

    // The run and total fields are duration texts, read as the rest of the program reads them.
    void durationFieldsReadAsDurationTexts_data() {
        QTest::addColumn<QString>("text");
        // The texts vary one thing at a time: the number of digits, values at and past their
        // limits, a missing or extra part, a missing space, a sign and a stray letter. There is no
        // column for the expected answer, because the slot asks parseDurationText for it.
        for (const char* text :
             {"000 : 08 : 40 : 07", "1234 : 23 : 59 : 59", "0 : 00 : 00 : 00", "000 : 24 : 00 : 00",
              "000 : 08 : 60 : 00", "000 : 8 : 40 : 07", "000 : 08 : 40", "000 : 08 : 40 : 07 : 00",
              "000 :08 : 40 : 07", "0000000000 : 08 : 40 : 07", "-01 : 08 : 40 : 07",
              "000 : 08 : 40 : 0x", "000 : 08 : 40 : 07x"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void durationFieldsReadAsDurationTexts() {
        QFETCH(QString, text);
        const HistoryLineReader reader(QLocale(QLocale::Czech), kPrague);
        // The program's own parser is the measure, so the test holds the two in step: if the
        // parser is made stricter or looser, the history reader has to follow.
        const std::optional<Duration> expected = parseDurationText(text);
        // First the text stands in the run field, the fourth. The reader must accept the line just
        // when the parser accepts the text, and then give the same number of seconds.
        const std::optional<HistoryRun> run =
            reader.read(line("05.12.2026---08:00:00", "05.12.2026---09:00:00", text));
        QCOMPARE(run.has_value(), expected.has_value());
        if (run)
            QCOMPARE(run->measuredSeconds, secondsOf(*expected));
        // Then the text stands in the total field, the third, beside a good run field. A bad total
        // must make the whole line unreadable even though the run could be read without it.
        QCOMPARE(reader
                     .read(QStringLiteral("05.12.2026---08:00:00 ||| 05.12.2026---09:00:00 ||| ") +
                           text + QStringLiteral(" ||| 000 : 01 : 00 : 00"))
                     .has_value(),
                 expected.has_value());
    }

    // A damaged line is skipped and counted; blank lines are no damage.
    void damagedLinesAreSkippedAndCounted() {
        RunReport report(QLocale(QLocale::Czech), kPrague, QStringLiteral("pc"));
        // One good line, one broken off after its start, one blank and one with a day that does
        // not exist and a duration that is none. Only the second and the fourth count as damaged.
        report.addHistory(
            {line("05.12.2026---08:00:00", "05.12.2026---09:00:00", "000 : 01 : 00 : 00"),
             QStringLiteral("05.12.2026---08:00:00 ||| smetí"), QString(),
             line("31.02.2026---08:00:00", "31.02.2026---09:00:00", "x")});
        QCOMPARE(report.skippedLines(), 2);
        const QList<ReportRow> rows = report.rows({});
        QCOMPARE(rows.size(), 1);
        // The JSON carries the count too, so a script that never sees the warnings can tell that
        // the numbers are incomplete. It comes from the report, since the rows hold nothing of the
        // skipped lines.
        const QJsonObject json =
            QJsonDocument::fromJson(report.json(rows, ReportGrouping::Day)).object();
        QCOMPARE(json.value("skipped_lines").toInt(), 2);
    }

    // Runs of another computer: without a shared folder there is only this one.
    void otherComputersAreNotKnown() {
        RunReport report(QLocale(QLocale::Czech), kPrague, QStringLiteral("pc"));
        report.addRun(run("2026-12-05T08:00:00", "2026-12-05T09:00:00", 3600, 0, RunEnd::Closed));
        // "all" must be known even when there is one computer, so that the same command works with
        // and without a shared folder.
        QVERIFY(report.knowsComputers(QStringLiteral("all")));
        QVERIFY(report.knowsComputers(QStringLiteral("pc")));
        QVERIFY(!report.knowsComputers(QStringLiteral("laptop")));
        ReportOptions options;
        options.computers = QStringLiteral("all");
        QCOMPARE(report.rows(options).size(), 1);
    }

    void jsonHasTheStableKeysAndNullForUnknown() {
        RunReport report(QLocale(QLocale::Czech), kPrague, QStringLiteral("pc"));
        report.addHistory(
            {line("05.12.2026---08:00:00", "05.12.2026---09:00:00", "000 : 01 : 00 : 00")});
        // This run knows its sleep: 3600 s running less 600 s asleep gives the 3000 s awake
        // expected below. The history line before it knows nothing of sleep, so both kinds pass
        // through the same code.
        report.addRun(
            run("2026-12-06T08:00:00", "2026-12-06T09:00:00", 3600, 600, RunEnd::Running));
        // The two groupings share most keys and differ in ended and runs, so both are read back
        // from the same report.
        for (ReportGrouping by : {ReportGrouping::Day, ReportGrouping::Run}) {
            ReportOptions options;
            options.by = by;
            const QJsonDocument document =
                QJsonDocument::fromJson(report.json(report.rows(options), by));
            QCOMPARE(document.object().value("version").toInt(), 1);
            const QJsonArray rows = document.object().value("rows").toArray();
            QCOMPARE(rows.size(), 2);
            const QJsonObject old = rows.at(0).toObject();
            const QJsonObject now = rows.at(1).toObject();
            QCOMPARE(old.value("date").toString(), QStringLiteral("2026-12-05"));
            QCOMPARE(old.value("start").toString(), QStringLiteral("2026-12-05T08:00:00+01:00"));
            QCOMPARE(old.value("end").toString(), QStringLiteral("2026-12-05T09:00:00+01:00"));
            QCOMPARE(old.value("running_s").toInteger(), 3600);
            // isNull is true for a JSON null only; a missing key reads as undefined and fails
            // here. The key must therefore be present with null, and neither 0 nor left out.
            QVERIFY(old.value("awake_s").isNull());
            QVERIFY(old.value("asleep_s").isNull());
            QCOMPARE(now.value("awake_s").toInteger(), 3000);
            QCOMPARE(now.value("asleep_s").toInteger(), 600);
            QCOMPARE(now.value("computer").toString(), QStringLiteral("pc"));
            // A row by run has one way of ending, so ended is a single word, or null when unknown,
            // and a count of runs would say nothing.
            if (by == ReportGrouping::Run) {
                QVERIFY(old.value("ended").isNull());
                QCOMPARE(now.value("ended").toString(), QStringLiteral("running"));
                QVERIFY(!now.contains("runs"));
            } else {
                // A row by day may hold several runs, so ended is an object of counts. The
                // comparison is exact: kinds with a count of zero must not appear.
                QCOMPARE(old.value("ended").toObject(), QJsonObject({{"unknown", 1}}));
                QCOMPARE(now.value("ended").toObject(), QJsonObject({{"running", 1}}));
                QCOMPARE(now.value("runs").toInt(), 1);
            }
        }
    }

    void csvAndTextSayTheSame() {
        // The comma in the name is there to force quoting in the CSV; without quotes the name
        // would split into two columns.
        RunReport report(QLocale(QLocale::Czech), kPrague, QStringLiteral("pc, office"));
        report.addHistory(
            {line("05.12.2026---08:00:00", "05.12.2026---09:00:00", "000 : 01 : 00 : 00")});
        // Three hours with 600 s asleep, two of them before midnight: 7200 s fall on the 5th and
        // 3600 s on the 6th, where the sleep is 600 / 3 = 200 and the awake time 3400.
        report.addRun(
            run("2026-12-05T22:00:00", "2026-12-06T01:00:00", 10800, 600, RunEnd::Closed));
        const QList<ReportRow> rows = report.rows({});
        // Unknown numbers are empty fields, so the 5th reads "10800,,,2". The counts in ended are
        // parted by spaces to keep clear of the column comma, with unknown last. The empty last
        // item is there because the text ends with a line feed.
        QCOMPARE(RunReport::csv(rows, ReportGrouping::Day).split('\n'),
                 QStringList({"date,start,end,running_s,awake_s,asleep_s,runs,ended,computer",
                              "2026-12-05,2026-12-05T08:00:00+01:00,2026-12-06T00:00:00+01:00,"
                              "10800,,,2,closed=1 unknown=1,\"pc, office\"",
                              "2026-12-06,2026-12-06T00:00:00+01:00,2026-12-06T01:00:00+01:00,"
                              "3600,3400,200,1,closed=1,\"pc, office\"",
                              ""}));
        const QStringList text = report.text(rows, ReportGrouping::Day).split('\n');
        QVERIFY2(text.value(0).startsWith(QStringLiteral("Den")), qPrintable(text.value(0)));
        // The end of the 5th is midnight, which the table writes as 24:00:00 of that day and not
        // as 0:00:00 of the next. The running time is 3600 + 7200 = 10800 s, 03:00:00.
        QVERIFY2(text.value(1).contains(QStringLiteral("8:00:00")) &&
                     text.value(1).contains(QStringLiteral("24:00:00")) &&
                     text.value(1).contains(QStringLiteral("03:00:00")) &&
                     text.value(1).contains(QStringLiteral("ukončen 1, neznámo 1")),
                 qPrintable(text.value(1)));
        QVERIFY2(text.value(3).startsWith(QStringLiteral("Celkem")) &&
                     text.value(3).contains(QStringLiteral("04:00:00")),
                 qPrintable(text.value(3)));
        // As the 5th has unknown sleep, a note that explains the question mark follows the total.
        QVERIFY(text.value(4).startsWith(QStringLiteral("? ")));
        // With no rows there is one sentence in place of a heading over an empty table.
        QCOMPARE(report.text({}, ReportGrouping::Day),
                 QStringLiteral("Za zvolené období historie žádný běh nemá.\n"));
    }

    // The CSV and JSON times carry the zone's offset of their moment: half hours, west of
    // UTC, UTC itself, and a day on which the clocks change.
    void isoTimesCarryTheirOffset_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // UTC is written as Z and not as +00:00, so a reader that compares the texts must expect
        // both forms of offset.
        QTest::newRow("UTC") << "UTC"
                             << "2026-12-05T08:00:00Z"
                             << "2026-12-05T09:00:00Z";
        QTest::newRow("half an hour west") << "America/St_Johns"
                                           << "2026-12-05T08:00:00-03:30"
                                           << "2026-12-05T09:00:00-03:30";
        QTest::newRow("half an hour east") << "Asia/Kolkata"
                                           << "2026-12-05T08:00:00+05:30"
                                           << "2026-12-05T09:00:00+05:30";
        // The clock jumps from 2:00 to 3:00 between the two times, so start and end of one run
        // carry different offsets. An offset taken once for the whole run would fail here.
        QTest::newRow("clocks put forward") << "Europe/Prague"
                                            << "2026-03-29T01:00:00+01:00"
                                            << "2026-03-29T04:00:00+02:00";
    }
    void isoTimesCarryTheirOffset() {
        QFETCH(QString, zone);
        QFETCH(QString, start);
        QFETCH(QString, end);
        const QTimeZone timeZone(zone.toLatin1());
        QVERIFY(timeZone.isValid());
        RunReport report(QLocale(QLocale::Czech), timeZone, QStringLiteral("pc"));
        // The first 19 characters are the date and time without the offset. The history line
        // therefore holds clock time alone, and the report has to find the offset again from its
        // zone.
        const auto historyTime = [](const QString& iso) {
            const QDateTime at = QDateTime::fromString(iso.left(19), Qt::ISODate);
            return at.toString(QStringLiteral("dd.MM.yyyy---HH:mm:ss"));
        };
        // The duration is one hour in every case, also where the clock times lie further apart;
        // the test looks only at the start and the end.
        report.addHistory({line(historyTime(start), historyTime(end), "000 : 01 : 00 : 00")});
        ReportOptions options;
        // By run the times come out as they were recorded. By day they could be cut at midnight
        // and no longer match the input.
        options.by = ReportGrouping::Run;
        const QStringList csv = RunReport::csv(report.rows(options), options.by).split('\n');
        // A CSV row begins with date, start and end, and the date is the first ten characters of
        // the start in the report's zone.
        QVERIFY2(csv.value(1).startsWith(start.left(10) + ',' + start + ',' + end + ','),
                 qPrintable(csv.value(1)));
        const QJsonObject row =
            QJsonDocument::fromJson(report.json(report.rows(options), options.by))
                .object()
                .value("rows")
                .toArray()
                .at(0)
                .toObject();
        QCOMPARE(row.value("start").toString(), start);
        QCOMPARE(row.value("end").toString(), end);
    }

    void statusForPeople() {
        InstanceStatus status;
        // Local time is used here, so the clock times expected in the text are the ones set,
        // whatever zone the machine is in.
        status.runStart = QDateTime(QDate(2026, 12, 18), QTime(8, 0), Qt::LocalTime);
        // 3725 s is 1 h 2 min 5 s, written 000 : 01 : 02 : 05. The total below, 90061 s, is one
        // day (86400) and 3661 s, written 001 : 01 : 01 : 01, which shows that days are carried
        // over from hours.
        status.runSeconds = 3725;
        status.totalSeconds = 90061;
        const QLocale czech(QLocale::Czech);
        QString text = statusText(status, czech);
        QVERIFY2(
            text.contains(QStringLiteral("Doba po kterou dnes běží program: 000 : 01 : 02 : 05")),
            qPrintable(text));
        QVERIFY(
            text.contains(QStringLiteral("Celková doba naměřená programem: 001 : 01 : 01 : 01")));
        // The alarm and the shutdown timer have not been set yet, and both lines must still be
        // there and say so. The second half sets them and asks again.
        QVERIFY(text.contains(QStringLiteral("Budík: vypnutý")));
        QVERIFY(text.contains(QStringLiteral("Časovač vypnutí: vypnutý")));
        status.alarmAt = QDateTime(QDate(2026, 12, 19), QTime(6, 30), Qt::LocalTime);
        status.shutdownAt = QDateTime(QDate(2026, 12, 18), QTime(22, 0), Qt::LocalTime);
        // The action chooses the words of the timer line, here a restart of the computer.
        status.shutdownAction = ShutdownAction::Reboot;
        text = statusText(status, czech);
        QVERIFY2(text.contains(QStringLiteral("Budík: zazvoní 19.12.2026 6:30:00")),
                 qPrintable(text));
        QVERIFY2(text.contains(
                     QStringLiteral("Časovač vypnutí: restartuje počítač 18.12.2026 22:00:00")),
                 qPrintable(text));
    }

    // The report of a data folder: the history, and the run the checkpoint describes: live
    // (carried on to now) while a program runs, recovered when none does, left out once the
    // history holds it.
    void folderReportTakesTheCurrentRun_data() {
        QTest::addColumn<bool>("programRuns");
        QTest::addColumn<bool>("alreadyInHistory");
        QTest::addColumn<QString>("ended");
        QTest::addColumn<int>("currentSeconds");
        // The checkpoint's facts: 50 min awake and 10 min asleep in the hour it holds; -1 for
        // a checkpoint of an earlier version, which has none (and the report says unknown).
        QTest::addColumn<int>("awakeKept");
        QTest::addColumn<int>("awake");
        QTest::addColumn<int>("asleep");
        // The checkpoint holds 3600 s at 9:00 and the report is asked for at 9:10, so 600 s are
        // added. They count as awake, 3000 + 600 = 3600, and the time asleep stays at 600.
        QTest::newRow("running, awake since the checkpoint")
            << true << false << "running" << 3600 + 600 << 3000 << 3000 + 600 << 600;
        // The running time is still carried on to 4200 s, but the split cannot be known, and
        // adding 600 s awake to nothing would invent one. The -1 stands for a null in the answer.
        QTest::newRow("running, checkpoint without facts")
            << true << false << "running" << 3600 + 600 << -1 << -1 << -1;
        // With no program running, nothing shows that the run went on after 9:00, so it ends at
        // the checkpoint with its 3600 s.
        QTest::newRow("ended without its exit save")
            << false << false << "recovered" << 3600 << 3000 << 3000 << 600;
        // The program may have written its run to the history while the checkpoint is still there.
        // The history's row counts then, and the values in the last columns are not compared.
        QTest::newRow("exit save under way") << true << true << "" << 0 << 3000 << 0 << 0;
    }
    void folderReportTakesTheCurrentRun() {
        QFETCH(bool, programRuns);
        QFETCH(bool, alreadyInHistory);
        QFETCH(QString, ended);
        QFETCH(int, currentSeconds);
        QFETCH(int, awakeKept);
        QFETCH(int, awake);
        QFETCH(int, asleep);
        QTemporaryDir data;
        const QString earlier =
            line("05.12.2026---08:00:00", "05.12.2026---09:00:00", "000 : 01 : 00 : 00");
        // A run that began at 8:00 on 6 December and had an hour behind it when saved at 9:00. It
        // also carries the newest history line of that moment, the run of the day before.
        RunCheckpoint checkpoint{"06.12.2026",
                                 "08:00:00",
                                 "000 : 01 : 00 : 00",
                                 "000 : 01 : 00 : 00",
                                 "06.12.2026",
                                 "09:00:00",
                                 "0",
                                 earlier,
                                 {}};
        // Without this step the facts stay empty, as in a checkpoint that never had them. The
        // asleep part is the rest of the hour, 3600 - 3000 = 600.
        if (awakeKept >= 0)
            checkpoint.facts =
                RunFacts{awakeKept, 3600 - awakeKept, RunEnd::Running, {{QDate(2026, 12, 6), 600}}};
        QStringList history{earlier};
        // The line is made from the checkpoint itself, so it matches the way the program would
        // save this run. It stands before the older line, yet the report must still give the older
        // run first.
        if (alreadyInHistory)
            history.prepend(RunCheckpointFile::historyLine(checkpoint));
        TextFile::writeLines(data.filePath("Historie.txt"), history);
        TextFile::writeLines(data.filePath("Beh.txt"), RunCheckpointFile::fileLines(checkpoint));

        // The present moment is passed in and not read from the clock, which is what makes the 600
        // s since the checkpoint exact.
        ReportSource source{data.path(), prague("2026-12-06T09:10:00"),
                            programRuns, QLocale(QLocale::Czech),
                            kPrague,     "pc"};
        ReportOptions options;
        options.by = ReportGrouping::Run;
        options.format = ReportFormat::Json;
        const TerminalAnswer answer = reportAnswer(source, options);
        QCOMPARE(answer.exitCode, 0);
        QCOMPARE(answer.err, QString());
        const QJsonArray rows =
            QJsonDocument::fromJson(answer.out).object().value("rows").toArray();
        // Two rows in every case. A third would mean that the run was counted both from the
        // history and from the checkpoint.
        QCOMPARE(rows.size(), 2);
        const QJsonObject current = rows.at(1).toObject();
        QCOMPARE(current.value("start").toString(), QStringLiteral("2026-12-06T08:00:00+01:00"));
        if (alreadyInHistory) {
            // This row comes from the history line, which does not say how the run ended; a word
            // such as running or recovered here would show that the checkpoint had been used.
            QVERIFY(current.value("ended").isNull());
        } else {
            QCOMPARE(current.value("ended").toString(), ended);
            QCOMPARE(current.value("running_s").toInt(), currentSeconds);
            // Turns null into -1, the mark the table uses for unknown, so that an unknown value
            // cannot pass as 0.
            const auto seconds = [&current](const char* key) {
                const QJsonValue value = current.value(QLatin1String(key));
                return value.isNull() ? -1 : value.toInt();
            };
            QCOMPARE(seconds("awake_s"), awake);
            QCOMPARE(seconds("asleep_s"), asleep);
        }
    }

    // The report reads the history a line at a time: the lines are those of the whole file.
    void lineByLineReadsAsTheWholeFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n");
        // All three ways of ending a line in one file: a line feed, a lone carriage return and the
        // end of the file with no mark at all.
        QTest::newRow("LF, CR, no last end") << QByteArray("one\ntwo\rthree");
        QTest::newRow("empty lines") << QByteArray("\r\n\r\none\r\n\r\n");
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbfjedna\r\ndva\r\n");
        // Bytes such as 0x9e and 0xf9 cannot begin a UTF-8 character, so these lines cannot be
        // plain UTF-8. Both ways of reading must settle on the same text for them.
        QTest::newRow("Windows-1250 line") << QByteArray("\x9eluťoučký\r\nk\xf9\xf2\r\n");
        // The length is given because the text is full of zero bytes and would otherwise end at
        // the first one: 2 bytes of byte-order mark and 8 characters of 2 bytes make 18.
        QTest::newRow("UTF-16") << QByteArray("\xff\xfeo\0n\0e\0\r\0\n\0t\0w\0o\0", 18);
        QTest::newRow("empty file") << QByteArray();
        // With 65535 letters the carriage return is byte 65536. If the pair were not recognised
        // across the border, an empty line would appear between the two.
        QByteArray cut(65535, 'a');
        cut += "\r\nb\r\n"; // CR ends the first chunk, its LF starts the next
        QTest::newRow("CR LF across chunks") << cut;
        // 200000 bytes is more than three times 65536, so a line has to be put together from more
        // than two chunks. The last line also has no end mark.
        QByteArray longLine(200000, 'x');
        longLine += "\nshort";
        QTest::newRow("line across chunks") << longLine;
    }
    void lineByLineReadsAsTheWholeFile() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        QFile file(folder.filePath("Historie.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out what is still buffered; the readers below open the file anew by its
        // name.
        file.close();
        QStringList lines;
        // The callback gets a view of the line, so the test takes a copy to keep it after the
        // call.
        QVERIFY(TextFile::forEachLineIfExists(
            file.fileName(), [&lines](QStringView line) { lines << line.toString(); }));
        QCOMPARE(lines, TextFile::readLines(file.fileName()));
        // A file that does not exist gives false, which sets it apart from an empty one: that
        // gives true and no lines.
        QVERIFY(!TextFile::forEachLineIfExists(folder.filePath("none"), [](QStringView) {}));
    }

    void folderReportSaysWhatIsWrong_data() {
        QTest::addColumn<QString>("broken");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        // Without the history there is nothing to report, so the exit code is 1. The other two
        // cases still have good runs to show: they warn, name the file and end with 0.
        QTest::newRow("history cannot be read") << "Historie.txt" << 1 << "Historie.txt";
        QTest::newRow("damaged checkpoint") << "Beh.txt" << 0 << "Beh.txt";
        QTest::newRow("damaged history line") << "line" << 0 << "Historie.txt";
    }
    void folderReportSaysWhatIsWrong() {
        QFETCH(QString, broken);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        QTemporaryDir data;
        QStringList history{
            line("05.12.2026---08:00:00", "05.12.2026---09:00:00", "000 : 01 : 00 : 00")};
        if (broken == QLatin1String("line"))
            history << QStringLiteral("smetí");
        if (broken == QLatin1String("Historie.txt"))
            QVERIFY(QDir(data.path()).mkdir("Historie.txt")); // a folder is no file to read
        else
            TextFile::writeLines(data.filePath("Historie.txt"), history);
        if (broken == QLatin1String("Beh.txt"))
            TextFile::writeLines(data.filePath("Beh.txt"), {"half", "a", "checkpoint"});
        // The names of the files are compared before and after, so a report that removed the
        // damaged checkpoint or left a new file behind would be noticed.
        const QStringList before = QDir(data.path()).entryList(QDir::Files);
        ReportSource source{data.path(), prague("2026-12-06T09:10:00"),
                            false,       QLocale(QLocale::Czech),
                            kPrague,     "pc"};
        const TerminalAnswer answer = reportAnswer(source, {});
        QCOMPARE(answer.exitCode, exitCode);
        QVERIFY2(answer.err.contains(says), qPrintable(answer.err));
        // The good line's hour must be shown in spite of the warning.
        if (exitCode == 0)
            QVERIFY(answer.out.contains("1:00:00"));
        QCOMPARE(QDir(data.path()).entryList(QDir::Files), before);

        // A name that is not known is a mistake in the command and has its own exit code, 2, which
        // comes out the same in each of the damaged folders above. The message gives the name and
        // the option it came from.
        ReportOptions elsewhere;
        elsewhere.computers = QStringLiteral("laptop");
        const TerminalAnswer unknown = reportAnswer(source, elsewhere);
        QCOMPARE(unknown.exitCode, 2);
        QVERIFY(unknown.err.contains("laptop") && unknown.err.contains("--computers"));
    }

    // --computers over a shared folder: this computer (as Sdileni.txt names it) and another
    // one, whose runs come from its files there.
    void computersOfTheSharedFolder_data() {
        QTest::addColumn<QString>("computers");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("rows"); // "date computer running_s"
        // An empty value stands for the default. The row is named Stůl, from Sdileni.txt, and not
        // pc, the name handed over in the source.
        QTest::newRow("this computer only, as before")
            << "" << 0 << QStringList{"2026-12-05 Stůl 3600"};
        // The rows go by date, and on 5 December Stůl, which ran at 8:00, stands before Notebook,
        // which ran at 10:00. Each computer keeps its own row for the day; their times are not
        // added together.
        QTest::newRow("all") << "all" << 0
                             << QStringList{"2026-12-05 Stůl 3600", "2026-12-05 Notebook 1800",
                                            "2026-12-06 Notebook 600"};
        QTest::newRow("one by its name")
            << "Notebook" << 0
            << QStringList{"2026-12-05 Notebook 1800", "2026-12-06 Notebook 600"};
        QTest::newRow("this one by its name") << "Stůl" << 0 << QStringList{"2026-12-05 Stůl 3600"};
        QTest::newRow("an unknown name") << "Server" << 2 << QStringList();
    }
    void computersOfTheSharedFolder() {
        QFETCH(QString, computers);
        QFETCH(int, exitCode);
        QFETCH(QStringList, rows);
        QTemporaryDir data;
        QTemporaryDir shared;
        TextFile::writeLines(
            data.filePath("Historie.txt"),
            {line("05.12.2026---08:00:00", "05.12.2026---09:00:00", "000 : 01 : 00 : 00")});
        TextFile::writeLines(
            data.filePath("Sdileni.txt"),
            {"id=11111111-2222-4333-8444-555555555555", "name=Stůl", "folder=" + shared.path()});
        // The folder's name is an id other than the one in Sdileni.txt, which is what makes it
        // another computer. Its readable name is in the file inside it.
        const QString other = shared.filePath("Tempik/66666666-2222-4333-8444-555555555555");
        QVERIFY(QDir().mkpath(other));
        // The file is closed, and so written out, when the QFile goes out of scope at the end of
        // each call. The report that follows reads finished files.
        const auto write = [&other](const char* name, const QByteArray& bytes) {
            QFile file(other + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        // The current run of the other computer is kept in this file: 600 s from 9:00 to 9:10 on 6
        // December, the row "2026-12-06 Notebook 600". The total of 2400 s is this run and the
        // 1800 s of the one below.
        write("pocitac.txt", "tempik-computer 1\nname=Notebook\ntotal_s=2400\n"
                             "updated=2026-12-06T09:09:00+01:00\nrunning=2026-12-06T09:00:00+01:00;"
                             "2026-12-06T09:10:00+01:00;600;600;0;running;\n");
        // The finished runs have a file of their own: half an hour on 5 December, 1800 s. Only
        // with both files read does Notebook get its two rows.
        write("behy-2026.txt", "tempik-runs 1\n2026-12-05T10:00:00+01:00;"
                               "2026-12-05T10:30:00+01:00;1800;1800;0;closed;\n");
        const QStringList before = QDir(data.path()).entryList(QDir::Files);
        ReportSource source{data.path(), prague("2026-12-06T09:10:00"),
                            false,       QLocale(QLocale::Czech),
                            kPrague,     "pc"};
        // Points to a file that does not exist, so the id of the machine running the tests has no
        // part in the result.
        source.machineIdFile = data.filePath("no-machine-id");
        ReportOptions options;
        options.computers = computers;
        options.format = ReportFormat::Json;
        const TerminalAnswer answer = reportAnswer(source, options);
        QCOMPARE(answer.exitCode, exitCode);
        QCOMPARE(QDir(data.path()).entryList(QDir::Files), before); // nothing written
        if (exitCode != 0) {
            // The message repeats the name that was asked for and also lists a name that would
            // have worked.
            QVERIFY2(answer.err.contains(computers) && answer.err.contains("Notebook"),
                     qPrintable(answer.err));
            return;
        }
        QStringList found;
        for (const QJsonValue row :
             QJsonDocument::fromJson(answer.out).object().value("rows").toArray())
            found << QStringLiteral("%1 %2 %3")
                         .arg(row["date"].toString(), row["computer"].toString())
                         .arg(row["running_s"].toInteger());
        QCOMPARE(found, rows);
    }
};

// No window is needed, so the tests get a QCoreApplication and can run without a display. The moc
// file is included below because the class with Q_OBJECT is defined in this source file and not in
// a header.
QTEST_GUILESS_MAIN(TestRunReport)
#include "tst_runreport.moc"
