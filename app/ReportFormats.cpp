// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The report's rows as a table for people, as CSV and as JSON (app/RunReport.h).

#include "app/RunReport.h"
#include "platform/LocaleTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

namespace {

// Writes the same report rows as CSV, as JSON or as an aligned table. Each form goes through the
// rows once and looks up a row's endings by walking this list and using the RunEnd value as an
// index, so an ending left out of the list would drop out of the output unnoticed. CSV and JSON
// use fixed words and ISO dates from the digit helpers, while the table uses translated words and
// mostly the locale's dates. Time asleep that is not known must never turn into 0: it is an empty
// field in CSV, null in JSON and a question mark in the table.
constexpr RunEnd kEnds[] = {RunEnd::Closed, RunEnd::SystemEnd, RunEnd::Recovered, RunEnd::Running,
                            RunEnd::Unknown};

// The dates and times are written digit by digit, as Qt's ISO 8601 form has them: Qt
// formats each field through a printf, which a report of a long history by run waits
// seconds for. Years outside 1 to 9999 are left to Qt.
char* putDigits(char* out, int value, int width) {
    // Filled from the right, so short values get leading zeros: 7 in width 2 gives "07". Digits
    // beyond the width are lost and a negative value gives no digits at all, so callers pass only
    // values from 0 up that fit. No terminating zero is written; the returned pointer is where the
    // next part goes.
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
    return out + width;
}

// Writes 10 characters, as "2026-12-01", or 7 without the day, as "2026-12". The caller provides
// the room and has checked the year with plainYear, since four digits are written without a sign.
char* putDate(char* out, const QDate& date, bool withDay) {
    out = putDigits(out, date.year(), 4);
    *out++ = '-';
    out = putDigits(out, date.month(), 2);
    if (withDay) {
        *out++ = '-';
        out = putDigits(out, date.day(), 2);
    }
    return out;
}

// Tells whether the year fits the four digits of putDate. Invalid dates fail as well, so they go
// to Qt too.
bool plainYear(const QDate& date) {
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

// "2026-12-01T13:00:00+01:00", "...Z" in UTC, no offset for a local time: as
// QDateTime::toString(Qt::ISODate).
QString isoText(const QDateTime& at) {
    const QDate date = at.date();
    // An invalid time ends here as well, and Qt gives an empty string for it.
    if (!at.isValid() || !plainYear(date))
        return at.toString(Qt::ISODate);
    const QTime time = at.time();
    // The longest text is 25 characters: 10 for the date, the T, 8 for the time and 6 for the
    // offset.
    char text[32];
    char* out = putDate(text, date, true);
    *out++ = 'T';
    out = putDigits(out, time.hour(), 2);
    *out++ = ':';
    out = putDigits(out, time.minute(), 2);
    *out++ = ':';
    out = putDigits(out, time.second(), 2);
    // A local time matches neither branch below and so ends after its seconds.
    const Qt::TimeSpec spec = at.timeSpec();
    if (spec == Qt::UTC) {
        *out++ = 'Z';
    } else if (spec == Qt::OffsetFromUTC || spec == Qt::TimeZone) {
        // The sign is written apart and the digits come from the absolute value. For -12600 s that
        // is "-", then 12600 / 3600 = 3 as "03", then 210 % 60 = 30 as "30", together "-03:30".
        const int offset = at.offsetFromUtc();
        *out++ = offset < 0 ? '-' : '+';
        out = putDigits(out, std::abs(offset) / 3600, 2);
        *out++ = ':';
        out = putDigits(out, std::abs(offset) / 60 % 60, 2);
    }
    // The buffer has no terminating zero, so the length must be passed.
    return QString::fromLatin1(text, out - text);
}

// Only grouping by month leaves out the day; rows by day and by run both carry the full date.
QString dateKey(const QDate& date, ReportGrouping by) {
    const bool byMonth = by == ReportGrouping::Month;
    if (!plainYear(date))
        return date.toString(byMonth ? QStringLiteral("yyyy-MM") : QStringLiteral("yyyy-MM-dd"));
    char text[16];
    const char* end = putDate(text, date, !byMonth);
    return QString::fromLatin1(text, end - text);
}

// These words are part of the JSON document and are not translated, so programs that read it can
// rely on them in any language. The last return is for a value outside the enumeration.
QString groupingWord(ReportGrouping by) {
    switch (by) {
    case ReportGrouping::Day:
        return QStringLiteral("day");
    case ReportGrouping::Month:
        return QStringLiteral("month");
    case ReportGrouping::Run:
        return QStringLiteral("run");
    }
    return {};
}

// A count needs a name before its "=" in CSV and as its key in JSON, so an ending whose word is
// empty is called "unknown" here.
QString countsWord(RunEnd end) {
    const QString word = RunReport::endWord(end);
    return word.isEmpty() ? QStringLiteral("unknown") : word;
}

// A CSV field, quoted when it holds a separator, a quote or a line end.
QString csvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer ones are added, or the outer ones would be doubled
    // too. The name PC "A" becomes "PC ""A""" in the file.
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// An empty field says the value is not known, which a reader can tell from a real 0.
QString optionalNumber(const std::optional<qint64>& value) {
    return value ? QString::number(*value) : QString();
}

} // namespace

QString RunReport::endWord(RunEnd end) {
    // HistorieBehu.txt's words, but for the documented "system-end" of the report's keys.
    return end == RunEnd::SystemEnd ? QStringLiteral("system-end") : RunFactsText::endCode(end);
}

// The fields are put together in the order of the header, and the two must change together. Rows
// by run have 8 columns; the others have 9, with runs before ended.
QString RunReport::csv(const QList<ReportRow>& rows, ReportGrouping by) {
    const bool byRun = by == ReportGrouping::Run;
    QString out =
        byRun ? QStringLiteral("date,start,end,running_s,awake_s,asleep_s,ended,computer\n")
              : QStringLiteral("date,start,end,running_s,awake_s,asleep_s,runs,ended,computer\n");
    for (const ReportRow& row : rows) {
        QStringList fields{dateKey(row.date, by),
                           isoText(row.start),
                           isoText(row.end),
                           QString::number(row.runningSeconds),
                           optionalNumber(row.awakeSeconds()),
                           optionalNumber(row.asleepSeconds)};
        QStringList ended;
        for (RunEnd end : kEnds) {
            const int count = row.ended[std::size_t(end)];
            if (count == 0)
                continue;
            // A run has one ending, so its word is enough. A day or month may have several,
            // written with their counts and joined by spaces, as in "system-end=2", so that they
            // stay within one field.
            ended << (byRun ? endWord(end)
                            : countsWord(end) + QLatin1Char('=') + QString::number(count));
        }
        if (!byRun)
            fields << QString::number(row.runs);
        fields << ended.join(QLatin1Char(' ')) << csvField(row.computer);
        out += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return out;
}

QByteArray RunReport::json(const QList<ReportRow>& rows, ReportGrouping by) const {
    const bool byRun = by == ReportGrouping::Run;
    // Null keeps the key in every row while telling an unknown time from 0 seconds.
    const auto optional = [](const std::optional<qint64>& value) {
        return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
    };
    QJsonArray array;
    for (const ReportRow& row : rows) {
        // QJsonObject keeps its keys sorted, so the written order is alphabetical and not the
        // order of this list.
        QJsonObject object{{QStringLiteral("date"), dateKey(row.date, by)},
                           {QStringLiteral("start"), isoText(row.start)},
                           {QStringLiteral("end"), isoText(row.end)},
                           {QStringLiteral("running_s"), row.runningSeconds},
                           {QStringLiteral("awake_s"), optional(row.awakeSeconds())},
                           {QStringLiteral("asleep_s"), optional(row.asleepSeconds)},
                           {QStringLiteral("computer"), row.computer}};
        if (byRun) {
            // Stays null for a run whose ending is Unknown; a known ending replaces it with its
            // word.
            QJsonValue ended(QJsonValue::Null);
            for (RunEnd end : kEnds)
                if (row.ended[std::size_t(end)] > 0 && end != RunEnd::Unknown)
                    ended = endWord(end);
            object.insert(QStringLiteral("ended"), ended);
        } else {
            // Holds only the endings that occurred, so a reader must take a missing key as 0.
            QJsonObject counts;
            for (RunEnd end : kEnds)
                if (row.ended[std::size_t(end)] > 0)
                    counts.insert(countsWord(end), row.ended[std::size_t(end)]);
            object.insert(QStringLiteral("runs"), row.runs);
            object.insert(QStringLiteral("ended"), counts);
        }
        array.append(object);
    }
    const QJsonObject document{{QStringLiteral("version"), 1},
                               {QStringLiteral("by"), groupingWord(by)},
                               {QStringLiteral("skipped_lines"), skipped_},
                               {QStringLiteral("rows"), array}};
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

// All cells are made as strings first, then measured, then padded, because a column's width is
// known only after its last row. Every row of the table, the header and the total included, must
// have the same nine cells, since the later loops go by position.
QString RunReport::text(const QList<ReportRow>& rows, ReportGrouping by) const {
    if (rows.isEmpty())
        return tr("Za zvolené období historie žádný běh nemá.") + QLatin1Char('\n');
    // Unknown leaves the switch and takes the text after it, which also serves a value outside the
    // enumeration.
    const auto endText = [](RunEnd end) {
        switch (end) {
        case RunEnd::Closed:
            return tr("ukončen");
        case RunEnd::SystemEnd:
            return tr("se systémem");
        case RunEnd::Recovered:
            return tr("obnoven");
        case RunEnd::Running:
            return tr("běží");
        case RunEnd::Unknown:
            break;
        }
        return tr("neznámo");
    };
    const QString unknown = QStringLiteral("?");
    const auto hours = [&unknown](const std::optional<qint64>& seconds) {
        return seconds ? hoursText(*seconds) : unknown;
    };
    const auto dateText = [this](const QDateTime& at) {
        return shortDateText(at.date(), locale_) + QLatin1Char(' ') +
               longTimeText(at.time(), locale_);
    };
    const bool byRun = by == ReportGrouping::Run;
    const bool byDay = by == ReportGrouping::Day;

    QList<QStringList> table;
    table << QStringList{byDay   ? tr("Den")
                         : byRun ? tr("Začátek")
                                 : tr("Měsíc"),
                         byRun ? tr("Konec") : tr("První start"),
                         byRun ? QString() : tr("Poslední konec"),
                         tr("Doba běhu"),
                         tr("Mimo spánek"),
                         tr("Ve spánku"),
                         byRun ? QString() : tr("Běhů"),
                         tr("Ukončení"),
                         tr("Počítač")};
    bool anyUnknown = false;
    qint64 running = 0;
    qint64 asleepSum = 0;
    bool asleepKnown = true;
    for (const ReportRow& row : rows) {
        QStringList ended;
        for (RunEnd end : kEnds) {
            const int count = row.ended[std::size_t(end)];
            if (count > 0)
                ended << (byRun ? endText(end)
                                : endText(end) + QLatin1Char(' ') + QString::number(count));
        }
        QStringList cells;
        if (byRun) {
            // The empty third cell keeps the following ones in their columns.
            cells << dateText(row.start) << dateText(row.end) << QString();
        } else if (byDay) {
            // The day's times; an end at the next midnight is the day's end, 24:00:00.
            const QString end = row.end.date() > row.date ? QStringLiteral("24:00:00")
                                                          : longTimeText(row.end.time(), locale_);
            cells << shortDateText(row.date, locale_) << longTimeText(row.start.time(), locale_)
                  << end;
        } else {
            cells << row.date.toString(QStringLiteral("yyyy-MM")) << dateText(row.start)
                  << dateText(row.end);
        }
        cells << hoursText(row.runningSeconds) << hours(row.awakeSeconds())
              << hours(row.asleepSeconds) << (byRun ? QString() : QString::number(row.runs))
              << ended.join(QStringLiteral(", ")) << row.computer;
        table << cells;
        anyUnknown = anyUnknown || !row.asleepSeconds;
        running += row.runningSeconds;
        // An unknown row adds 0 only to keep the sum going; the sum is used below only when no row
        // was unknown.
        asleepSum += row.asleepSeconds.value_or(0);
        asleepKnown = asleepKnown && row.asleepSeconds;
    }
    std::optional<qint64> asleep;
    std::optional<qint64> awake;
    // One unknown row makes both totals unknown. Rows of 7200 s and 3600 s with 1800 s and 0 s
    // asleep give 10800 s running, 1800 s asleep and 9000 s awake; were the second row's sleep
    // unknown, only the 10800 s would be shown.
    if (asleepKnown) {
        asleep = asleepSum;
        awake = running - asleepSum;
    }
    // The total is a row of the same table, so its often longer numbers count in the widths.
    table << QStringList{tr("Celkem"),  QString(), QString(), hoursText(running), hours(awake),
                         hours(asleep), QString(), QString(), QString()};

    // Columns as wide as their widest cell; the empty columns of run rows are left out.
    const qsizetype columns = table.first().size();
    QList<qsizetype> widths(columns, 0);
    for (const QStringList& cells : std::as_const(table))
        for (qsizetype i = 0; i < columns; ++i)
            widths[i] = std::max(widths[i], cells.at(i).size());
    // Positions of the three durations and the number of runs, set to the right so that their
    // digits line up. They must follow any change in the order of the cells.
    const QList<int> numeric{3, 4, 5, 6};
    QString out;
    for (const QStringList& cells : std::as_const(table)) {
        QStringList line;
        for (qsizetype i = 0; i < columns; ++i) {
            // A column is this narrow only when its header is empty too, as the third and seventh
            // are in rows by run.
            if (widths[i] == 0)
                continue;
            line << (numeric.contains(int(i)) ? cells.at(i).rightJustified(widths[i])
                                              : cells.at(i).leftJustified(widths[i]));
        }
        // Takes off the padding after the last column. The first column is set to the left, so its
        // text still begins at the line's edge.
        out += line.join(QStringLiteral("  ")).trimmed() + QLatin1Char('\n');
    }
    // The legend appears only when some row really shows the question mark for its sleep.
    if (anyUnknown)
        out += tr("? neznámo: běhy z doby, kdy program čas ve spánku nezaznamenával.") +
               QLatin1Char('\n');
    return out;
}
