// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// QGuiApplication's and QApplication's own options: they are QApplication's to take, so
// they are accepted here and kept out of the help.
void addQtOptions(QCommandLineParser& parser) {
    // These have to be declared as taking a value: otherwise "offscreen" in "-platform offscreen"
    // would be left over as a positional argument, which check() refuses.
    const char* withValue[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
        "style",       "stylesheet",         "name",          "title"};
    const char* plain[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        // Added to the parser only and not to options_, so check() doesn't look for repeats among
        // them.
        parser.addOption(option);
    }
    for (const char* name : plain) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The names are shared by the registration, the checks and the error texts. They stand above
// kRequests, which copies them, because the globals of one file are initialised from top to
// bottom.
const QString kReport = QStringLiteral("report");
const QString kStatus = QStringLiteral("status");
const QString kAlarm = QStringLiteral("alarm");
const QString kAlarmIn = QStringLiteral("alarm-in");
const QString kShutdownAt = QStringLiteral("shutdown-at");
const QString kShutdownIn = QStringLiteral("shutdown-in");
const QString kCancel = QStringLiteral("cancel");
const QString kAction = QStringLiteral("action");
const QString kBy = QStringLiteral("by");
const QString kFrom = QStringLiteral("from");
const QString kTo = QStringLiteral("to");
const QString kFormat = QStringLiteral("format");
const QString kComputers = QStringLiteral("computers");
const QString kSharedFolder = QStringLiteral("shared-folder");

// The options that each ask for one thing; two of them together are an error.
const QStringList kRequests = {QStringLiteral("show"),
                               QStringLiteral("quit"),
                               kReport,
                               kStatus,
                               kAlarm,
                               kAlarmIn,
                               kShutdownAt,
                               kShutdownIn,
                               kCancel,
                               kSharedFolder};

// A number of digits at `pos`, which moves past it; empty without a digit.
std::optional<int> numberAt(QStringView text, qsizetype& pos, int maxDigits) {
    // Only the digits 0 to 9 count. After a failure the position may already have moved into the
    // number, so the callers give up at once instead of trying to read on.
    int value = 0;
    int digits = 0;
    while (pos < text.size() && text.at(pos) >= QLatin1Char('0') &&
           text.at(pos) <= QLatin1Char('9')) {
        // The limit on digits also keeps the value within an int: the callers ask for at most 5,
        // so 99999 is the largest result.
        if (++digits > maxDigits)
            return std::nullopt;
        value = value * 10 + (text.at(pos).unicode() - '0');
        ++pos;
    }
    if (digits == 0)
        return std::nullopt;
    return value;
}

QString badValue(const QString& option, const QString& value, const QString& expected) {
    // The three texts are filled in by one arg() call, so a "%1" typed by the user inside the
    // value isn't taken for a placeholder.
    return QCoreApplication::translate("CommandLine", "Neplatná hodnota „%1“ přepínače --%2: %3")
        .arg(value, option, expected);
}

} // namespace

// Reads pairs of a number and a unit, from hours down to seconds, and adds them up. "1h30m" gives
// 3600 + 1800 = 5400 seconds and so 01:30:00; "90s" gives 00:01:30, as a number may exceed 59. The
// QTime returned is a length of time, not a time of day.
std::optional<QTime> parseCountdown(QStringView text) {
    const char units[] = {'h', 'm', 's'};
    constexpr int perUnit[] = {3600, 60, 1};
    qint64 seconds = 0;
    qsizetype pos = 0;
    int unit = 0; // the first unit still allowed
    while (pos < text.size()) {
        const std::optional<int> n = numberAt(text, pos, 5);
        // A number must have a unit behind it, so a bare "25" is refused rather than taken as
        // minutes or seconds.
        if (!n || pos >= text.size())
            return std::nullopt;
        const char written = char(text.at(pos).toLower().unicode());
        // The search only goes forward, which enforces the order. In "1h90s" the minutes are
        // skipped and the seconds found; in "30m1h" the search for h starts past the minutes and
        // runs to 3.
        while (unit < 3 && units[unit] != written)
            ++unit;
        if (unit == 3)
            return std::nullopt; // an unknown unit, or one out of order or twice
        // With at most five digits, even 99999h is 359996400 seconds, so the sum can't overflow
        // before the range is checked.
        seconds += qint64(*n) * perUnit[unit];
        ++unit;
        ++pos;
    }
    // An empty text arrives here with 0 seconds and is refused with "0s". A full day is refused
    // too: QTime ends at 23:59:59.999, and addSecs() would wrap 24h round to midnight.
    if (seconds < 1 || seconds >= 24 * 3600)
        return std::nullopt;
    return QTime(0, 0).addSecs(int(seconds));
}

std::optional<QTime> parseClockTime(QStringView text) {
    qsizetype pos = 0;
    // Seconds that aren't written stay 0, so "7:05" becomes 07:05:00.
    int fields[3] = {0, 0, 0};
    int count = 0;
    while (count < 3) {
        const qsizetype before = pos;
        const std::optional<int> n = numberAt(text, pos, 2);
        // The hour may have one digit or two, the later fields need exactly two: "7:05" passes,
        // "7:5" does not.
        if (!n || (count > 0 && pos - before != 2))
            return std::nullopt;
        fields[count++] = *n;
        if (pos == text.size())
            break;
        if (text.at(pos) != QLatin1Char(':'))
            return std::nullopt;
        ++pos;
    }
    // A lone number such as "12" leaves the loop with one field and is no time.
    if (count < 2 || pos != text.size())
        return std::nullopt;
    const QTime time(fields[0], fields[1], fields[2]);
    // The digits alone allow "24:00" or "12:60"; QTime rejects them here.
    if (!time.isValid())
        return std::nullopt;
    return time;
}

std::optional<QDate> parseReportDate(QStringView text, const QDate& today, bool periodEnd) {
    // Gives the first or last day of the month that the date lies in. The last is found as the day
    // before the next month's first, which suits every length: for a day in February 2024 it is 1
    // March less one day, the 29th.
    const auto month = [periodEnd](const QDate& any) {
        const QDate first(any.year(), any.month(), 1);
        return periodEnd ? first.addMonths(1).addDays(-1) : first;
    };
    if (text == QLatin1String("today"))
        return today;
    if (text == QLatin1String("yesterday"))
        return today.addDays(-1);
    if (text == QLatin1String("this-month"))
        return month(today);
    // addMonths() shortens a day the target month lacks, so 31 March goes back to the end of
    // February and not into March again.
    if (text == QLatin1String("last-month"))
        return month(today.addMonths(-1));
    // Demands the full width with leading zeros: "2024-2-5" has 8 characters and is refused. The
    // length alone proves nothing, so the date is still checked below.
    if (text.size() != 10)
        return std::nullopt;
    const QDate date = QDate::fromString(text.toString(), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// Registers the options, parses the arguments and lets check() turn them into an action with its
// data. Nothing is printed or carried out here; the result waits in the members, and printAnswer()
// writes out help, version or error. The date is passed in, so words such as "yesterday" depend on
// nothing but the arguments.
CommandLine::CommandLine(const QStringList& arguments, const QDate& today) {
    // The texts arrive only marked by QT_TRANSLATE_NOOP and are translated here, at run time. The
    // option is kept in options_ as well, because check() later goes through the list to find
    // those given twice.
    const auto option = [this](const QStringList& names, const char* description,
                               const char* valueName = nullptr) {
        QCommandLineOption added(names, QCoreApplication::translate("CommandLine", description),
                                 valueName ? QCoreApplication::translate("CommandLine", valueName)
                                           : QString());
        options_ << added;
        parser_.addOption(added);
    };
    parser_.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Hodiny, stopky, budík, časovač vypnutí a měřič doby běhu počítače v oznamovací "
        "oblasti panelu. Bez přepínačů se spustí skrytý v oznamovací oblasti."));
    // Qt's options are written with one dash ("-platform offscreen").
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Where an option has two names the long one stands last: check() takes the last name for its
    // messages.
    option({QStringLiteral("h"), QStringLiteral("help")},
           QT_TRANSLATE_NOOP("CommandLine", "Vypíše tuto nápovědu a skončí."));
    option({QStringLiteral("v"), QStringLiteral("version")},
           QT_TRANSLATE_NOOP("CommandLine", "Vypíše verzi programu a skončí."));
    option({QStringLiteral("show")},
           QT_TRANSLATE_NOOP("CommandLine",
                             "Ukáže okno programu, který běží nad touto složkou s daty; když žádný "
                             "neběží, spustí ho s otevřeným oknem."));
    option({QStringLiteral("quit")},
           QT_TRANSLATE_NOOP(
               "CommandLine",
               "Ukončí program, který běží nad touto složkou s daty (s uložením jeho dat), "
               "a počká, až skončí."));
    option({kReport},
           QT_TRANSLATE_NOOP(
               "CommandLine",
               "Vypíše dobu běhu podle historie a současného běhu; nic nezapisuje a nepotřebuje "
               "obrazovku."));
    // This and the other options that refine a request are left out of kRequests. They ask for
    // nothing by themselves, and check() refuses them without the request they belong to.
    option({kBy},
           QT_TRANSLATE_NOOP(
               "CommandLine",
               "U --report: řádek za den (day, výchozí), za měsíc (month) nebo za běh (run)."),
           "day|month|run");
    option({kFrom},
           QT_TRANSLATE_NOOP(
               "CommandLine",
               "U --report: od data RRRR-MM-DD, nebo today, yesterday, this-month, last-month."),
           QT_TRANSLATE_NOOP("CommandLine", "datum"));
    option(
        {kTo},
        QT_TRANSLATE_NOOP("CommandLine", "U --report: do data (včetně), zadaného jako u --from."),
        QT_TRANSLATE_NOOP("CommandLine", "datum"));
    option({kFormat},
           QT_TRANSLATE_NOOP(
               "CommandLine",
               "U --report a --status: tabulka pro lidi (text, výchozí), csv nebo json."),
           "text|csv|json");
    option({kComputers},
           QT_TRANSLATE_NOOP(
               "CommandLine",
               "U --report se sdílenou složkou: všechny počítače (all) nebo jen ten jmenovaný."),
           QT_TRANSLATE_NOOP("CommandLine", "all|jméno"));
    option({kStatus},
           QT_TRANSLATE_NOOP(
               "CommandLine",
               "Vypíše stav běžícího programu: dnešní a celkovou dobu běhu, budík a časovač "
               "vypnutí."));
    option({kAlarm},
           QT_TRANSLATE_NOOP("CommandLine", "Nastaví budík běžícího programu na daný čas."),
           "HH:MM[:SS]");
    option({kAlarmIn},
           QT_TRANSLATE_NOOP("CommandLine",
                             "Nastaví budík běžícího programu za danou dobu (25m, 1h30m, 90s)."),
           QT_TRANSLATE_NOOP("CommandLine", "doba"));
    option(
        {kShutdownAt},
        QT_TRANSLATE_NOOP("CommandLine", "Nastaví časovač vypnutí běžícího programu na daný čas."),
        "HH:MM");
    option({kShutdownIn},
           QT_TRANSLATE_NOOP("CommandLine",
                             "Nastaví časovač vypnutí běžícího programu za danou dobu."),
           QT_TRANSLATE_NOOP("CommandLine", "doba"));
    option({kAction},
           QT_TRANSLATE_NOOP(
               "CommandLine",
               "U --shutdown-at a --shutdown-in: vypnout (poweroff, výchozí), restartovat "
               "(reboot) nebo odhlásit (logout)."),
           "poweroff|reboot|logout");
    option(
        {kCancel},
        QT_TRANSLATE_NOOP("CommandLine",
                          "Zruší budík (alarm) nebo časovač vypnutí (shutdown) běžícího programu."),
        "alarm|shutdown");
    option({kSharedFolder},
           QT_TRANSLATE_NOOP(
               "CommandLine",
               "Nastaví sdílenou složku pro více počítačů (jako tlačítko v Nastavení); none "
               "sdílení zruší. Běžící program se řídí novým nastavením."),
           QT_TRANSLATE_NOOP("CommandLine", "složka|none"));
    addQtOptions(parser_);

    // check() reads the parsed values, so it runs only when the parser itself found no fault.
    if (!parser_.parse(arguments))
        error_ = parser_.errorText();
    else
        error_ = check(today);
    // Comes last because check() may already have set another action before it met a bad value; an
    // error has to win over it.
    if (!error_.isEmpty())
        action_ = Action::Error;
}

// Returns the first error found, or an empty text when all is well, and fills action_, report_ and
// request_ on the way. The combinations of options are checked before their values, so the code
// further down can rely on at most one request being set.
QString CommandLine::check(const QDate& today) {
    if (!parser_.positionalArguments().isEmpty())
        return QCoreApplication::translate("CommandLine", "Neznámý argument „%1“.")
            .arg(parser_.positionalArguments().constFirst());
    for (const QCommandLineOption& option : std::as_const(options_)) {
        const QString name = option.names().constLast();
        // With a repeated option the parser's value() would quietly return the last one, so "--by
        // day --by month" is refused instead. Options without a value may be repeated, as "--show
        // --show" still means one thing.
        if (!option.valueName().isEmpty() && parser_.values(name).size() > 1)
            return QCoreApplication::translate("CommandLine", "Přepínač --%1 je zadán víckrát.")
                .arg(name);
    }
    // Stays empty when no request was given. The search follows the order of kRequests, not that
    // of the command line: "--alarm 7:00 --quit" finds quit first, and the message names --quit
    // and then --alarm.
    QString asked;
    for (const QString& request : kRequests) {
        if (!parser_.isSet(request))
            continue;
        if (!asked.isEmpty())
            return QCoreApplication::translate("CommandLine",
                                               "Přepínače --%1 a --%2 nelze použít zároveň.")
                .arg(asked, request);
        asked = request;
    }
    const auto onlyWith = [this](const QString& name, const QString& owners) {
        // An empty text means that the option wasn't given, so the callers only have to test for
        // an error.
        return parser_.isSet(name)
                   ? QCoreApplication::translate("CommandLine", "Přepínač --%1 patří jen k %2.")
                         .arg(name, owners)
                   : QString();
    };
    if (asked != kReport) {
        for (const QString& name : {kBy, kFrom, kTo, kComputers})
            if (QString error = onlyWith(name, QStringLiteral("--report")); !error.isEmpty())
                return error;
        // The format belongs to two requests, so it is tested apart from the options that go with
        // --report alone.
        if (asked != kStatus)
            if (QString error = onlyWith(kFormat, QStringLiteral("--report, --status"));
                !error.isEmpty())
                return error;
    }
    if (asked != kShutdownAt && asked != kShutdownIn)
        if (QString error = onlyWith(kAction, QStringLiteral("--shutdown-at, --shutdown-in"));
            !error.isEmpty())
            return error;

    if (parser_.isSet(kFormat)) {
        const QString format = parser_.value(kFormat);
        // csv is accepted for --report only; with --status it falls through to the last branch and
        // is an error there. "text" passes without an assignment and leaves the format at its
        // default.
        if (format == QLatin1String("json"))
            report_.format = ReportFormat::Json;
        else if (format == QLatin1String("csv") && asked == kReport)
            report_.format = ReportFormat::Csv;
        else if (format != QLatin1String("text"))
            return badValue(
                kFormat, format,
                asked == kReport
                    ? QCoreApplication::translate("CommandLine", "očekává se text, csv nebo json.")
                    : QCoreApplication::translate("CommandLine", "očekává se text nebo json."));
    }
    // Help comes first and version second, so "--help --alarm 99:99" prints the help without
    // looking at the time. The checks of combinations above still apply: "--help --by day" is an
    // error.
    if (parser_.isSet(QStringLiteral("help")))
        action_ = Action::Help;
    else if (parser_.isSet(QStringLiteral("version")))
        action_ = Action::Version;
    else if (asked == QLatin1String("show"))
        action_ = Action::Show;
    else if (asked == QLatin1String("quit"))
        action_ = Action::Quit;
    else if (asked == kReport)
        return checkReport(today);
    else if (asked == kSharedFolder) {
        action_ = Action::SharedFolder;
        const QString dir = parser_.value(kSharedFolder);
        // Trimmed for this test only: a folder name of nothing but spaces is refused, any other is
        // used just as it was typed.
        if (dir.trimmed().isEmpty())
            return badValue(
                kSharedFolder, dir,
                QCoreApplication::translate("CommandLine", "očekává se složka nebo none."));
        if (dir != QLatin1String("none"))
            sharedFolder_ = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
    } else if (asked == kStatus) {
        action_ = Action::Status;
        request_.kind = InstanceRequest::Kind::Status;
    } else if (!asked.isEmpty())
        return checkCommand();
    // Without any request action_ keeps its initial value, which is the plain start.
    return {};
}

// Options that aren't given leave their fields in report_ at the defaults. An error may leave
// report_ partly filled, but then the constructor turns the action into Error.
QString CommandLine::checkReport(const QDate& today) {
    action_ = Action::Report;
    if (parser_.isSet(kBy)) {
        const QString by = parser_.value(kBy);
        if (by == QLatin1String("day"))
            report_.by = ReportGrouping::Day;
        else if (by == QLatin1String("month"))
            report_.by = ReportGrouping::Month;
        else if (by == QLatin1String("run"))
            report_.by = ReportGrouping::Run;
        else
            return badValue(
                kBy, by,
                QCoreApplication::translate("CommandLine", "očekává se day, month nebo run."));
    }
    for (const QString& name : {kFrom, kTo}) {
        if (!parser_.isSet(name))
            continue;
        const QString text = parser_.value(name);
        // Only --to asks for the end of a period, so "--from last-month --to last-month" covers
        // that month from its first day to its last.
        const std::optional<QDate> date = parseReportDate(text, today, name == kTo);
        if (!date)
            return badValue(name, text,
                            QCoreApplication::translate(
                                "CommandLine",
                                "očekává se datum RRRR-MM-DD, today, yesterday, this-month "
                                "nebo last-month."));
        (name == kFrom ? report_.from : report_.to) = *date;
    }
    // Compared as dates, after the words have been resolved, so "--from today --to yesterday" is
    // caught too. Equal dates pass and stand for a single day. The message quotes what the user
    // typed.
    if (report_.from && report_.to && *report_.from > *report_.to)
        return QCoreApplication::translate("CommandLine",
                                           "Začátek období (--from %1) je po jeho konci (--to %2).")
            .arg(parser_.value(kFrom), parser_.value(kTo));
    if (parser_.isSet(kComputers)) {
        // Any name is taken here, "all" included, without checking that such a computer exists;
        // only a blank one is refused.
        report_.computers = parser_.value(kComputers).trimmed();
        if (report_.computers.isEmpty())
            return badValue(
                kComputers, parser_.value(kComputers),
                QCoreApplication::translate("CommandLine", "očekává se all nebo jméno počítače."));
    }
    return {};
}

QString CommandLine::checkCommand() {
    action_ = Action::Command;
    // check() has let through a single request, so alarm and shutdown are never both true, and
    // with --cancel both are false.
    const bool alarm = parser_.isSet(kAlarm) || parser_.isSet(kAlarmIn);
    const bool shutdown = parser_.isSet(kShutdownAt) || parser_.isSet(kShutdownIn);
    if (parser_.isSet(kCancel)) {
        const QString which = parser_.value(kCancel);
        request_.kind = InstanceRequest::Kind::Cancel;
        if (which == QLatin1String("alarm"))
            request_.cancels = InstanceRequest::Schedule::Alarm;
        else if (which == QLatin1String("shutdown"))
            request_.cancels = InstanceRequest::Schedule::Shutdown;
        else
            return badValue(
                kCancel, which,
                QCoreApplication::translate("CommandLine", "očekává se alarm nebo shutdown."));
        // A cancel carries no time, so it leaves before the code below, which would look for one.
        return {};
    }
    // With --cancel dealt with, four requests remain, and whatever isn't an alarm is a shutdown.
    request_.kind = alarm ? InstanceRequest::Kind::Alarm : InstanceRequest::Kind::Shutdown;
    // Decides both the option to read and the way to read it. For "--shutdown-in 1h30m" alarm is
    // false and countdown true, so the value of kShutdownIn goes to parseCountdown() and gives
    // 01:30:00.
    request_.countdown = parser_.isSet(kAlarmIn) || parser_.isSet(kShutdownIn);
    const QString name = alarm ? (request_.countdown ? kAlarmIn : kAlarm)
                               : (request_.countdown ? kShutdownIn : kShutdownAt);
    const QString text = parser_.value(name);
    const std::optional<QTime> time =
        request_.countdown ? parseCountdown(text) : parseClockTime(text);
    if (!time)
        return badValue(name, text,
                        request_.countdown
                            ? QCoreApplication::translate(
                                  "CommandLine",
                                  "očekává se doba jako 25m, 1h30m nebo 90s, od 1s do 23h59m59s.")
                            : QCoreApplication::translate("CommandLine",
                                                          "očekává se čas HH:MM nebo HH:MM:SS."));
    // Means nothing without the countdown flag: 00:25:00 is 25 minutes from now when it is set and
    // 25 minutes past midnight when it isn't.
    request_.time = *time;
    if (shutdown && parser_.isSet(kAction)) {
        const QString word = parser_.value(kAction);
        const std::optional<ShutdownAction> action = shutdownActionOfWord(word);
        // An unknown word is an error and never falls back to the default, since the wrong action
        // could end the user's session.
        if (!action)
            return badValue(kAction, word,
                            QCoreApplication::translate(
                                "CommandLine", "očekává se poweroff, reboot nebo logout."));
        request_.action = *action;
    }
    return {};
}

QString CommandLine::helpText() const {
    return parser_.helpText();
}

QString CommandLine::versionText() {
    return QStringLiteral("Tempik 2.1\n");
}

// Returns the exit code. Help and version go to out with 0, an error goes to err together with the
// help. The other actions have nothing to say here and give 0, so a 0 alone doesn't show that
// something was printed.
int CommandLine::printAnswer(std::FILE* out, std::FILE* err) const {
    switch (action_) {
    case Action::Help:
        std::fputs(helpText().toLocal8Bit().constData(), out);
        return 0;
    case Action::Version:
        std::fputs(versionText().toLocal8Bit().constData(), out);
        return 0;
    case Action::Error:
        // The converted byte arrays are temporaries that live until the end of this statement, so
        // their constData() must be used within the call and not kept.
        std::fprintf(err, "tempik: %s\n\n%s", error_.toLocal8Bit().constData(),
                     helpText().toLocal8Bit().constData());
        return kUsageError;
    default:
        return 0;
    }
}
