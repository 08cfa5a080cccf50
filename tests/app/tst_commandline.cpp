// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <QDir>
#include <QTest>

using Action = CommandLine::Action;
using Kind = InstanceRequest::Kind;

namespace {

// Checks how command-line arguments become an action, report options, an encoded request or an
// error text. A fixed date stands in for today, so relative dates have known answers; from 31
// March 2026, last month is the shorter February. Each _data slot fills a table, and the slot of
// the same name runs once per row and fetches its columns. Whole command lines go through
// CommandLine, while the parsers of countdowns, clock times and report dates are also called
// directly.
const QDate kToday(2026, 3, 31);

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order they are
// declared. As the class is defined in a .cpp, its meta-object code has to be included at the end
// of the file.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Rows hold the arguments after the program name and the one action they must lead to, with no
    // error.
    void optionsAskForOneThingEach_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::newRow("menu and autostart") << QStringList{} << Action::Run;
        QTest::newRow("--help") << QStringList{"--help"} << Action::Help;
        QTest::newRow("-h") << QStringList{"-h"} << Action::Help;
        QTest::newRow("--version") << QStringList{"--version"} << Action::Version;
        QTest::newRow("-v") << QStringList{"-v"} << Action::Version;
        QTest::newRow("--show") << QStringList{"--show"} << Action::Show;
        QTest::newRow("--quit") << QStringList{"--quit"} << Action::Quit;
        QTest::newRow("--report") << QStringList{"--report"} << Action::Report;
        QTest::newRow("--status") << QStringList{"--status"} << Action::Status;
        QTest::newRow("--alarm") << QStringList{"--alarm", "7:30"} << Action::Command;
        QTest::newRow("--cancel") << QStringList{"--cancel", "alarm"} << Action::Command;
        QTest::newRow("--shared-folder")
            << QStringList{"--shared-folder", "/srv/sdilene"} << Action::SharedFolder;
        // A long name after a single dash must read as the same option, not as a bundle of
        // one-letter options.
        QTest::newRow("-alarm, one dash") << QStringList{"-alarm", "2:00"} << Action::Command;
        // Help is accepted beside another action, even when it comes last, whereas --show with
        // --quit is an error in the next table.
        QTest::newRow("help wins") << QStringList{"--show", "--help"} << Action::Help;
        QTest::newRow("help wins over a report")
            << QStringList{"--report", "--by", "run", "--help"} << Action::Help;
        // These go to CommandLine unfiltered, so it has to pass over Qt's own options itself,
        // including the separate value "offscreen", which would otherwise count as a stray
        // argument and be an error.
        QTest::newRow("Qt's options")
            << QStringList{"-platform", "offscreen", "-style=Fusion", "-reverse", "--show"}
            << Action::Show;
    }
    void optionsAskForOneThingEach() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        // The list starts with the program name, as QCoreApplication::arguments() does, so the
        // row's arguments begin at index 1.
        const CommandLine line(QStringList{"tempik"} + arguments, kToday);
        QCOMPARE(line.action(), action);
        QCOMPARE(line.errorText(), QString());
        // The expected value follows from the action: help and version are answered in the
        // terminal, while rows such as --report and --status must say no here.
        QCOMPARE(line.answeredInTerminal(), action == Action::Help || action == Action::Version);
    }

    // Every wrong command line is an error that names the option and the value at fault.
    void wrongCommandLinesNameWhatIsWrong_data() {
        QTest::addColumn<QStringList>("arguments");
        // Fragments that must all occur in the message. A name without dashes, such as "hide",
        // leaves open how the message writes the option.
        QTest::addColumn<QStringList>("named");
        QTest::newRow("unknown option") << QStringList{"--hide"} << QStringList{"hide"};
        // The precedence of help ends at an unknown option: the line is still an error.
        QTest::newRow("unknown with help")
            << QStringList{"--help", "--bogus"} << QStringList{"bogus"};
        QTest::newRow("argument") << QStringList{"Historie.txt"} << QStringList{"Historie.txt"};
        QTest::newRow("show and quit")
            << QStringList{"--show", "--quit"} << QStringList{"--show", "--quit"};
        QTest::newRow("report and status")
            << QStringList{"--report", "--status"} << QStringList{"--report", "--status"};
        QTest::newRow("alarm and shutdown") << QStringList{"--alarm", "7:00", "--shutdown-in", "1h"}
                                            << QStringList{"--alarm", "--shutdown-in"};
        // The option itself is known; the fault is a value given to an option that takes none.
        QTest::newRow("option value") << QStringList{"--show=now"} << QStringList{"show"};
        QTest::newRow("value missing") << QStringList{"--alarm"} << QStringList{"alarm"};
        // Both values are valid by themselves, so the repetition is what must be refused; the
        // later one does not silently replace the earlier.
        QTest::newRow("given twice")
            << QStringList{"--report", "--by", "day", "--by", "run"} << QStringList{"--by"};
        QTest::newRow("by") << QStringList{"--report", "--by", "week"}
                            << QStringList{"--by", "week"};
        // The text has the right shape, but February has no 30th day, so a check of the digits
        // alone would let it through.
        QTest::newRow("from") << QStringList{"--report", "--from", "2026-02-30"}
                              << QStringList{"--from", "2026-02-30"};
        QTest::newRow("from in Czech")
            << QStringList{"--report", "--from", "1.3.2026"} << QStringList{"--from", "1.3.2026"};
        QTest::newRow("to") << QStringList{"--report", "--to", "tomorrow"}
                            << QStringList{"--to", "tomorrow"};
        // With the fixed date the range would run from 2026-03-31 back to 2026-02-28. The message
        // has to quote the words as typed, not the dates they stand for.
        QTest::newRow("from after to")
            << QStringList{"--report", "--from", "today", "--to", "last-month"}
            << QStringList{"--from today", "--to last-month"};
        QTest::newRow("format") << QStringList{"--report", "--format", "xml"}
                                << QStringList{"--format", "xml"};
        // A report can be written as CSV, as the next table shows, but a status cannot, so the
        // format has to be checked against the action.
        QTest::newRow("status as csv")
            << QStringList{"--status", "--format", "csv"} << QStringList{"--format", "csv"};
        QTest::newRow("shared folder with a report")
            << QStringList{"--report", "--shared-folder", "/srv"}
            << QStringList{"--report", "--shared-folder"};
        QTest::newRow("shared folder empty")
            << QStringList{"--shared-folder", ""} << QStringList{"--shared-folder"};
        // "none" is a valid folder value, which leaves --computers as the fault; the message must
        // also name --report, the option it belongs with.
        QTest::newRow("computers without report")
            << QStringList{"--shared-folder", "none", "--computers", "all"}
            << QStringList{"--computers", "--report"};
        // A lone blank counts as empty.
        QTest::newRow("computers empty")
            << QStringList{"--report", "--computers", " "} << QStringList{"--computers"};
        QTest::newRow("by without report") << QStringList{"--by", "day"} << QStringList{"--by"};
        QTest::newRow("from with status")
            << QStringList{"--status", "--from", "today"} << QStringList{"--from", "--report"};
        QTest::newRow("format with alarm")
            << QStringList{"--alarm", "7:00", "--format", "json"} << QStringList{"--format"};
        // An alarm is a valid command, but --action needs one of the shutdown options beside it.
        QTest::newRow("action without shutdown")
            << QStringList{"--alarm-in", "5m", "--action", "reboot"} << QStringList{"--action"};
        QTest::newRow("action alone")
            << QStringList{"--action", "reboot"} << QStringList{"--action"};
        QTest::newRow("alarm hour 24")
            << QStringList{"--alarm", "24:00"} << QStringList{"--alarm", "24:00"};
        QTest::newRow("alarm one field")
            << QStringList{"--alarm", "7"} << QStringList{"--alarm", "7"};
        QTest::newRow("alarm minute one digit")
            << QStringList{"--alarm", "7:5"} << QStringList{"--alarm", "7:5"};
        // Zero and a full day are the two ends just outside the accepted range: a countdown runs
        // from one second to 23h59m59s.
        QTest::newRow("alarm in nothing")
            << QStringList{"--alarm-in", "0s"} << QStringList{"--alarm-in", "0s"};
        QTest::newRow("alarm in a day")
            << QStringList{"--alarm-in", "24h"} << QStringList{"--alarm-in", "24h"};
        QTest::newRow("alarm in no unit")
            << QStringList{"--alarm-in", "90"} << QStringList{"--alarm-in", "90"};
        QTest::newRow("shutdown at")
            << QStringList{"--shutdown-at", "22.00"} << QStringList{"--shutdown-at", "22.00"};
        // The value begins with a dash, yet the message must tie it to --shutdown-in rather than
        // only complain of an unknown option.
        QTest::newRow("shutdown in")
            << QStringList{"--shutdown-in", "-5m"} << QStringList{"--shutdown-in", "-5m"};
        QTest::newRow("action") << QStringList{"--shutdown-in", "5m", "--action", "halt"}
                                << QStringList{"--action", "halt"};
        QTest::newRow("cancel") << QStringList{"--cancel", "stopwatch"}
                                << QStringList{"--cancel", "stopwatch"};
    }
    void wrongCommandLinesNameWhatIsWrong() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, named);
        const CommandLine line(QStringList{"tempik"} + arguments, kToday);
        QCOMPARE(line.action(), Action::Error);
        QVERIFY(!line.answeredInTerminal() || line.action() == Action::Error);
        // The second argument prints the whole message when a fragment is missing, so a failing
        // row shows what was said instead.
        for (const QString& text : named)
            QVERIFY2(line.errorText().contains(text), qPrintable(line.errorText()));
        // Temporary files catch what printAnswer writes to each stream, and they vanish when
        // closed.
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        QCOMPARE(line.printAnswer(out, err), CommandLine::kUsageError);
        // After writing, the position equals the amount written, so zero shows that nothing of the
        // error reached the normal output, where a script would take it for an answer.
        QCOMPARE(std::ftell(out), 0L);
        QVERIFY(std::ftell(err) > 0);
        std::fclose(out);
        std::fclose(err);
    }

    // A null QDate in a row stands for a bound that was not given.
    void reportOptionsAreRead_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<ReportGrouping>("by");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<ReportFormat>("format");
        QTest::addColumn<QString>("computers");
        QTest::newRow("defaults") << QStringList{} << ReportGrouping::Day << QDate() << QDate()
                                  << ReportFormat::Text << QString();
        // The same word gives different days for the two bounds: the first of February for --from
        // and the 28th for --to.
        QTest::newRow("last month by day as CSV")
            << QStringList{"--from", "last-month", "--to", "last-month", "--format", "csv"}
            << ReportGrouping::Day << QDate(2026, 2, 1) << QDate(2026, 2, 28) << ReportFormat::Csv
            << QString();
        // The end left out stays unset; it is not filled in with today's date.
        QTest::newRow("this month by run as JSON")
            << QStringList{"--by", "run", "--from", "this-month", "--format", "json"}
            << ReportGrouping::Run << QDate(2026, 3, 1) << QDate() << ReportFormat::Json
            << QString();
        QTest::newRow("yesterday to today by month")
            << QStringList{"--by=month", "--from=yesterday", "--to=today"} << ReportGrouping::Month
            << QDate(2026, 3, 30) << QDate(2026, 3, 31) << ReportFormat::Text << QString();
        // 2024 is a leap year, so the date exists, and equal bounds are accepted as a range of one
        // day.
        QTest::newRow("dates and a computer")
            << QStringList{"--from", "2024-02-29", "--to", "2024-02-29", "--computers", "pc"}
            << ReportGrouping::Day << QDate(2024, 2, 29) << QDate(2024, 2, 29) << ReportFormat::Text
            << QStringLiteral("pc");
        QTest::newRow("all computers")
            << QStringList{"--computers", "all"} << ReportGrouping::Day << QDate() << QDate()
            << ReportFormat::Text << QStringLiteral("all");
    }
    void reportOptionsAreRead() {
        QFETCH(QStringList, arguments);
        // --report comes first because options such as --by and --from are errors without it.
        const CommandLine line(QStringList{"tempik", "--report"} + arguments, kToday);
        QCOMPARE(line.errorText(), QString());
        QCOMPARE(line.action(), Action::Report);
        const ReportOptions& options = line.reportOptions();
        // QTEST compares with the named column of the current row, so these columns need no
        // QFETCH.
        QTEST(options.by, "by");
        QTEST(options.from.value_or(QDate()), "from");
        QTEST(options.to.value_or(QDate()), "to");
        QTEST(options.format, "format");
        QTEST(options.computers, "computers");
    }

    // A request is two lines, the command and its argument, each ended by a newline; a status has
    // an empty second line. Times are sent as HH:MM:SS whatever form was typed.
    void commandsBecomeRequests_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("status") << QStringList{"--status"} << QByteArray("status\n\n");
        // The bytes equal those of a plain status: the format is not sent but stays in the
        // CommandLine, where statusAsJson() tells it.
        QTest::newRow("status as JSON")
            << QStringList{"--status", "--format", "json"} << QByteArray("status\n\n");
        QTest::newRow("alarm") << QStringList{"--alarm", "6:05"}
                               << QByteArray("alarm-at\n06:05:00\n");
        QTest::newRow("alarm with seconds")
            << QStringList{"--alarm", "23:59:59"} << QByteArray("alarm-at\n23:59:59\n");
        QTest::newRow("alarm in 25m")
            << QStringList{"--alarm-in", "25m"} << QByteArray("alarm-in\n00:25:00\n");
        QTest::newRow("alarm in 1h30m")
            << QStringList{"--alarm-in", "1h30m"} << QByteArray("alarm-in\n01:30:00\n");
        // 90 s is carried into the minutes: 00:01:30.
        QTest::newRow("alarm in 90s")
            << QStringList{"--alarm-in", "90s"} << QByteArray("alarm-in\n00:01:30\n");
        // Without --action the request says poweroff.
        QTest::newRow("shutdown at") << QStringList{"--shutdown-at", "22:00"}
                                     << QByteArray("shutdown-at\n22:00:00 poweroff\n");
        QTest::newRow("reboot in") << QStringList{"--shutdown-in", "2h", "--action", "reboot"}
                                   << QByteArray("shutdown-in\n02:00:00 reboot\n");
        // Zero is a valid time of day, midnight, although it is refused as the length of a
        // countdown.
        QTest::newRow("logout at") << QStringList{"--shutdown-at", "0:00", "--action=logout"}
                                   << QByteArray("shutdown-at\n00:00:00 logout\n");
        QTest::newRow("cancel alarm")
            << QStringList{"--cancel", "alarm"} << QByteArray("cancel\nalarm\n");
        QTest::newRow("cancel shutdown")
            << QStringList{"--cancel=shutdown"} << QByteArray("cancel\nshutdown\n");
    }
    void commandsBecomeRequests() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, request);
        const CommandLine line(QStringList{"tempik"} + arguments, kToday);
        QCOMPARE(line.errorText(), QString());
        QCOMPARE(encodeInstanceRequest(line.request()), request);
        // The expectation comes from the row's own arguments, so the table needs no extra column
        // for it.
        QCOMPARE(line.statusAsJson(), arguments.contains(QStringLiteral("json")));
    }

    // A null QTime marks a text that must be refused.
    void countdowns_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("time");
        QTest::newRow("25m") << "25m" << QTime(0, 25);
        QTest::newRow("1h30m") << "1h30m" << QTime(1, 30);
        QTest::newRow("90s") << "90s" << QTime(0, 1, 30);
        QTest::newRow("1h2m3s") << "1h2m3s" << QTime(1, 2, 3);
        QTest::newRow("upper case") << "2H" << QTime(2, 0);
        // A field may exceed 59 even when a larger unit is written: 0 h and 75 min make 01:15.
        QTest::newRow("minutes past an hour") << "0h75m" << QTime(1, 15);
        QTest::newRow("longest") << "23h59m59s" << QTime(23, 59, 59);
        QTest::newRow("a day") << "24h" << QTime();
        // 24 * 3600 = 86400, one second over the longest countdown, so the limit holds for the
        // total and not just for the hours.
        QTest::newRow("a day in seconds") << "86400s" << QTime();
        QTest::newRow("nothing") << "0m" << QTime();
        QTest::newRow("empty") << "" << QTime();
        QTest::newRow("no unit") << "90" << QTime();
        QTest::newRow("unit alone") << "m" << QTime();
        // Units must run from hours to seconds, and the next row shows that none may be repeated.
        QTest::newRow("order") << "30m1h" << QTime();
        QTest::newRow("twice") << "5m5m" << QTime();
        QTest::newRow("days") << "1d" << QTime();
        QTest::newRow("space") << "1h 30m" << QTime();
        // The number does not fit in 32 bits; a reading that wrapped around could land on a valid
        // countdown.
        QTest::newRow("huge") << "99999999999s" << QTime();
    }
    void countdowns() {
        QFETCH(QString, text);
        QFETCH(QTime, time);
        // No result becomes a null QTime here, which lets accepted and refused texts share one
        // column.
        QCOMPARE(parseCountdown(text).value_or(QTime()), time);
    }

    void clockTimes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("time");
        QTest::newRow("H:MM") << "7:05" << QTime(7, 5);
        QTest::newRow("HH:MM") << "07:05" << QTime(7, 5);
        QTest::newRow("HH:MM:SS") << "23:59:59" << QTime(23, 59, 59);
        // QTime(0, 0) is valid and differs from the null QTime of the refused rows, so midnight
        // cannot pass by being refused.
        QTest::newRow("midnight") << "0:00" << QTime(0, 0);
        QTest::newRow("24:00") << "24:00" << QTime();
        QTest::newRow("minute 60") << "7:60" << QTime();
        QTest::newRow("three-digit hour") << "007:00" << QTime();
        // A colon promises another field, so an empty last one is refused rather than read as zero
        // seconds.
        QTest::newRow("trailing colon") << "7:00:" << QTime();
        QTest::newRow("four fields") << "7:00:00:00" << QTime();
        QTest::newRow("AM") << "7:00 AM" << QTime();
    }
    void clockTimes() {
        QFETCH(QString, text);
        QFETCH(QTime, time);
        QCOMPARE(parseClockTime(text).value_or(QTime()), time);
    }

    // periodEnd chooses the last day of a named month instead of its first; a word for a single
    // day, such as yesterday, gives the same date either way.
    void reportDates_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("periodEnd");
        QTest::addColumn<QDate>("date");
        QTest::newRow("today") << "today" << false << kToday;
        QTest::newRow("yesterday") << "yesterday" << true << QDate(2026, 3, 30);
        QTest::newRow("this month from") << "this-month" << false << QDate(2026, 3, 1);
        QTest::newRow("this month to") << "this-month" << true << QDate(2026, 3, 31);
        QTest::newRow("last month from") << "last-month" << false << QDate(2026, 2, 1);
        QTest::newRow("last month to, February") << "last-month" << true << QDate(2026, 2, 28);
        QTest::newRow("ISO") << "2025-12-31" << false << QDate(2025, 12, 31);
        QTest::newRow("no such day") << "2025-02-29" << false << QDate();
        // Month and day need two digits each, unlike the hour of a clock time, where 7:05 is
        // accepted.
        QTest::newRow("short") << "2025-1-1" << false << QDate();
        // The words are case-sensitive, while the units of a countdown are not.
        QTest::newRow("capital") << "Today" << false << QDate();
    }
    void reportDates() {
        QFETCH(QString, text);
        QFETCH(bool, periodEnd);
        QFETCH(QDate, date);
        QCOMPARE(parseReportDate(text, kToday, periodEnd).value_or(QDate()), date);
    }

    // Last month of a January is the December before it.
    void lastMonthAcrossTheYear() {
        // From 15 January the step back must lower the year as well as wrap the month, for both
        // the first and the last day.
        QCOMPARE(parseReportDate(u"last-month", QDate(2027, 1, 15), false), QDate(2026, 12, 1));
        QCOMPARE(parseReportDate(u"last-month", QDate(2027, 1, 15), true), QDate(2026, 12, 31));
    }

    // The folder as the data folder's Sdileni.txt will keep it: absolute, or none.
    void sharedFolderValue_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("folder");
        // The trailing slash is dropped, so one folder has one spelling.
        QTest::newRow("absolute") << "/srv/sdilene/"
                                  << "/srv/sdilene";
        // The expected path is built at run time, because it depends on the directory the test is
        // started in.
        QTest::newRow("relative to here") << "Sync/tempik" << QDir::currentPath() + "/Sync/tempik";
        // The word gives an empty folder text and must not be taken as a relative path of that
        // name.
        QTest::newRow("none") << "none"
                              << "";
    }
    void sharedFolderValue() {
        QFETCH(QString, value);
        QFETCH(QString, folder);
        const CommandLine line({"tempik", "--shared-folder", value}, kToday);
        QCOMPARE(line.action(), Action::SharedFolder);
        QCOMPARE(line.sharedFolder(), folder);
    }

    void helpListsTheOptionsButNotQts() {
        // No date is passed, as the help text does not depend on one.
        const QString help = CommandLine({"tempik", "--help"}).helpText();
        for (const char* option :
             {"--help", "--version", "--show", "--quit", "--report", "--by", "--from", "--to",
              "--format", "--computers", "--status", "--alarm", "--alarm-in", "--shutdown-at",
              "--shutdown-in", "--action", "--cancel", "--shared-folder"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
        // Qt's options are accepted, as the first table shows, but the help leaves them out.
        QVERIFY(!help.contains(QLatin1String("platform")));
        // The description of --help must appear in Czech with its accents intact.
        QVERIFY(help.contains(QStringLiteral("Vypíše tuto nápovědu a skončí.")));
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
