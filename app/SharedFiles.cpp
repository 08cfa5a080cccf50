// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SharedFiles.h"

#include "app/RunFacts.h"

#include <QRegularExpression>

namespace SharedFiles {

namespace {

// Writes and reads the text of the files computers exchange through the shared folder, and sorts
// and cleans the names that go with them. The writers build on runLine and timeText; the readers
// go the other way, from bytes to lines, from lines to fields, and from fields to checked numbers,
// dates and times. A reader of a line or a field gives nothing when a part does not fit, and the
// readers of whole files turn that into a count of skipped lines and go on. The writers and
// readers of a format have to change together, since both rely on the same field order and widths.
constexpr int kMaxOffsetSeconds = 14 * 3600;

// Digits only, at most `maxDigits` of them.
std::optional<qint64> digitsAt(QStringView text, int maxDigits) {
    // Empty text is refused, so a missing number is not taken for 0.
    if (text.isEmpty() || text.size() > maxDigits)
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Callers ask for 12 digits at most, so the value stays far below the qint64 limit.
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

std::optional<qint64> secondsAt(QStringView text) {
    const std::optional<qint64> value = digitsAt(text, 12);
    if (!value || *value > kMaxRunSeconds)
        return std::nullopt;
    return value;
}

std::optional<QDate> dateAt(QStringView text) {
    if (text.size() != 10 || text.at(4) != u'-' || text.at(7) != u'-')
        return std::nullopt;
    // The pieces have fixed widths, so a number written short, as in "2026-1-05", already fails
    // the dash or length test above.
    const auto year = digitsAt(text.sliced(0, 4), 4);
    const auto month = digitsAt(text.sliced(5, 2), 2);
    const auto day = digitsAt(text.sliced(8, 2), 2);
    if (!year || !month || !day || *year < 1970)
        return std::nullopt;
    const QDate date{int(*year), int(*month), int(*day)};
    // The digits can still name a day that does not exist, such as 2026-02-30.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString dateText(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Unknown becomes an empty field and zero becomes "0", so the two stay apart when read back.
QString optionalText(const std::optional<qint64>& value) {
    return value ? QString::number(*value) : QString();
}

// The lines of a file, "\n" or "\r\n" ended; a last line without its end counts too.
std::vector<QByteArrayView> linesOf(const QByteArray& bytes) {
    // The views point into `bytes`, which has to outlive them.
    std::vector<QByteArrayView> lines;
    qsizetype from = 0;
    while (from < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', from);
        if (end < 0)
            end = bytes.size();
        QByteArrayView line(bytes.constData() + from, end - from);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.push_back(line);
        // Steps over the "\n". For "a\n" this reaches the end and gives one line; "a\n\n" gives a
        // second, empty one.
        from = end + 1;
    }
    return lines;
}

// A line as text: valid UTF-8 and no longer than the limit, else nothing.
std::optional<QString> textOf(QByteArrayView line) {
    // The limit counts bytes and is tested before decoding, so an overlong line costs no
    // conversion.
    if (line.size() > kMaxLineBytes)
        return std::nullopt;
    // Run lines are ASCII, which needs no decoding.
    if (std::all_of(line.begin(), line.end(), [](char c) { return c > 0; }))
        return QString::fromLatin1(line);
    // fromUtf8 puts the replacement character in place of bytes it cannot decode, and that marks
    // the line as damaged; a line that really holds this character is refused as well.
    QString text = QString::fromUtf8(line);
    if (text.contains(QChar::ReplacementCharacter) || text.contains(QChar(0)))
        return std::nullopt;
    return text;
}

} // namespace

QString timeText(const QDateTime& at) {
    const int offset = at.offsetFromUtc();
    // The sign is written on its own, so hours and minutes come from the absolute offset: -12600
    // seconds are 210 minutes, which gives "-03:30".
    const int minutes = std::abs(offset) / 60;
    return dateText(at.date()) + QLatin1Char('T') + at.time().toString(QStringLiteral("HH:mm:ss")) +
           QLatin1Char(offset < 0 ? '-' : '+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

std::optional<QDateTime> readTime(QStringView text) {
    // The length is tested first, so the fixed positions below exist. "2026-12-18T08:00:00+01:00"
    // has 25 characters, with the offset's sign at 19.
    if (text.size() != 25 || text.at(10) != u'T' || text.at(13) != u':' || text.at(16) != u':' ||
        text.at(22) != u':' || (text.at(19) != u'+' && text.at(19) != u'-'))
        return std::nullopt;
    const std::optional<QDate> date = dateAt(text.sliced(0, 10));
    const auto hour = digitsAt(text.sliced(11, 2), 2);
    const auto minute = digitsAt(text.sliced(14, 2), 2);
    const auto second = digitsAt(text.sliced(17, 2), 2);
    const auto offsetHours = digitsAt(text.sliced(20, 2), 2);
    const auto offsetMinutes = digitsAt(text.sliced(23, 2), 2);
    if (!date || !hour || !minute || !second || !offsetHours || !offsetMinutes ||
        *offsetMinutes >= 60)
        return std::nullopt;
    // digitsAt lets any two digits through; QTime is what refuses an hour 24 or a second 60.
    const QTime time{int(*hour), int(*minute), int(*second)};
    // The offset is tested before its sign is applied, so one limit serves both directions: 14:00
    // gives 50400 and passes, 14:01 gives 50460 and does not.
    int offset = int(*offsetHours * 3600 + *offsetMinutes * 60);
    if (!time.isValid() || offset > kMaxOffsetSeconds)
        return std::nullopt;
    if (text.at(19) == u'-')
        offset = -offset;
    QDateTime at(*date, time, Qt::OffsetFromUTC, offset);
    if (!at.isValid())
        return std::nullopt;
    return at;
}

// Joins the seven fields in the order readRunLine expects. That reader takes only rising days, so
// asleepByDay has to be in date order for the line to read back.
QString runLine(const HistoryRun& run) {
    QStringList days;
    for (const auto& [day, seconds] : run.asleepByDay)
        days << dateText(day) + QLatin1Char('=') + QString::number(seconds);
    return QStringList{timeText(run.start),
                       timeText(run.end),
                       QString::number(run.measuredSeconds),
                       optionalText(run.awakeSeconds),
                       optionalText(run.asleepSeconds),
                       RunFactsText::endCode(run.ended),
                       days.join(QLatin1Char(','))}
        .join(QLatin1Char(';'));
}

std::optional<HistoryRun> readRunLine(QStringView line) {
    if (line.size() > kMaxLineBytes)
        return std::nullopt;
    // The seven fields, found without making a list: a year holds thousands of lines.
    QStringView fields[7];
    qsizetype from = 0;
    for (int i = 0; i < 7; ++i) {
        // The first six fields end at a semicolon and the seventh takes the rest; a line with too
        // few fields fails at the first semicolon it lacks.
        const qsizetype end = i < 6 ? line.indexOf(u';', from) : line.size();
        if (end < 0)
            return std::nullopt;
        fields[i] = line.sliced(from, end - from);
        from = end + 1;
    }
    // An eighth field would have ended up inside the seventh, so a semicolon here means too many
    // fields.
    if (fields[6].contains(u';'))
        return std::nullopt;
    HistoryRun run;
    const std::optional<QDateTime> start = readTime(fields[0]);
    const std::optional<QDateTime> end = readTime(fields[1]);
    const std::optional<qint64> measured = secondsAt(fields[2]);
    if (!start || !end || !measured)
        return std::nullopt;
    run.start = *start;
    run.end = *end;
    run.measuredSeconds = *measured;
    // The time awake and asleep are known together, or neither is.
    if (fields[3].isEmpty() != fields[4].isEmpty())
        return std::nullopt;
    if (!fields[3].isEmpty()) {
        // Both fields hold text at this point, so an empty result means a bad number and not an
        // unknown time.
        run.awakeSeconds = secondsAt(fields[3]);
        run.asleepSeconds = secondsAt(fields[4]);
        if (!run.awakeSeconds || !run.asleepSeconds)
            return std::nullopt;
    }
    // Only the words the files write (an unknown word would not write back the same).
    static const QString kEndWords[] = {
        RunFactsText::endCode(RunEnd::Closed), RunFactsText::endCode(RunEnd::SystemEnd),
        RunFactsText::endCode(RunEnd::Recovered), RunFactsText::endCode(RunEnd::Running)};
    // The result stands only if the word passes the test below: an empty field does, and so does a
    // word endCode itself writes.
    run.ended = RunFactsText::endFromCode(fields[5]);
    if (!fields[5].isEmpty() && std::none_of(std::begin(kEndWords), std::end(kEndWords),
                                             [&](const QString& w) { return w == fields[5]; }))
        return std::nullopt;
    if (!fields[6].isEmpty()) {
        // Days without the total time asleep would contradict a line that says this time is
        // unknown.
        if (!run.asleepSeconds)
            return std::nullopt;
        for (QStringView piece : fields[6].split(u',')) {
            const qsizetype equals = piece.indexOf(u'=');
            if (equals < 0)
                return std::nullopt;
            const std::optional<QDate> day = dateAt(piece.first(equals));
            // The limit is 90000 seconds, so "2026-10-25=90000" passes and "2026-10-25=90001"
            // makes the whole line unreadable.
            const std::optional<qint64> seconds = digitsAt(piece.sliced(equals + 1), 6);
            // A day holds at most 25 hours, the day the clocks go back.
            if (!day || !seconds || *seconds > 25 * 3600 ||
                (!run.asleepByDay.empty() && run.asleepByDay.back().first >= *day))
                return std::nullopt;
            // Reached just by a day later than the last one, which keeps the days rising and
            // without duplicates.
            run.asleepByDay.emplace_back(*day, *seconds);
        }
    }
    return run;
}

// Running runs are compared by the line they would write, so a field added to HistoryRun counts
// here once runLine writes it. `updated` is compared as a moment: 08:00+01:00 equals 07:00+00:00,
// while the same difference inside a run makes the lines differ.
bool ComputerInfo::operator==(const ComputerInfo& o) const {
    const auto sameRun = [](const std::optional<HistoryRun>& a,
                            const std::optional<HistoryRun>& b) {
        return a.has_value() == b.has_value() && (!a || runLine(*a) == runLine(*b));
    };
    return name == o.name && totalSeconds == o.totalSeconds && updated == o.updated &&
           sameRun(running, o.running);
}

// Each value takes one line, so info.name must hold no line break. The "running=" line is written
// even without a run, and its empty value reads back as none.
QByteArray computerFile(const ComputerInfo& info) {
    const QString text = QString(kComputerHeader) + QLatin1Char('\n') + QStringLiteral("name=") +
                         info.name + QLatin1Char('\n') + QStringLiteral("total_s=") +
                         QString::number(info.totalSeconds) + QLatin1Char('\n') +
                         QStringLiteral("updated=") + timeText(info.updated) + QLatin1Char('\n') +
                         QStringLiteral("running=") +
                         (info.running ? runLine(*info.running) : QString()) + QLatin1Char('\n');
    return text.toUtf8();
}

std::optional<ComputerInfo> readComputerFile(const QByteArray& bytes, int& skipped) {
    const std::vector<QByteArrayView> lines = linesOf(bytes);
    if (lines.empty() || lines.front() != QByteArrayView(kComputerHeader.data())) {
        // Adds to the caller's count, which can so run over several files. An empty file counts as
        // one, so that it does not pass unnoticed.
        skipped += std::max<int>(1, int(lines.size()));
        return std::nullopt;
    }
    ComputerInfo info;
    // Keys may come in any order, and a readable later line replaces an earlier one with the same
    // key.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::optional<QString> line = textOf(lines[i]);
        // Splits at the first "=", as the value may hold more of them: a run line has one for each
        // day asleep.
        const qsizetype equals = line ? line->indexOf(QLatin1Char('=')) : -1;
        if (equals < 0) {
            // An empty line is skipped without being counted; a line that is not valid text, or
            // has no "=", is counted.
            skipped += line && line->isEmpty() ? 0 : 1;
            continue;
        }
        const QStringView key = QStringView(*line).first(equals);
        const QStringView value = QStringView(*line).sliced(equals + 1);
        bool read = true; // a later version's keys are no fault
        if (key == u"name") {
            info.name = cleanName(value);
        } else if (key == u"total_s") {
            const std::optional<qint64> total = digitsAt(value, 12);
            read = total.has_value();
            // A number that does not read leaves the total as it was.
            info.totalSeconds = total.value_or(info.totalSeconds);
        } else if (key == u"updated") {
            const std::optional<QDateTime> at = readTime(value);
            read = at.has_value();
            if (at)
                info.updated = *at;
        } else if (key == u"running") {
            // Cleared first, so a damaged run line leaves no running run, not even one from an
            // earlier line.
            info.running.reset();
            if (!value.isEmpty()) {
                info.running = readRunLine(value);
                read = info.running.has_value();
            }
        }
        skipped += read ? 0 : 1;
    }
    // Without a time the rest is given up, though the lines read so far added nothing to `skipped`
    // for it.
    if (!info.updated.isValid())
        return std::nullopt;
    return info;
}

QByteArray runsFile(const std::vector<HistoryRun>& runs) {
    QString text = QString(kRunsHeader) + QLatin1Char('\n');
    for (const HistoryRun& run : runs)
        text += runLine(run) + QLatin1Char('\n');
    return text.toUtf8();
}

std::vector<HistoryRun> readRunsFile(const QByteArray& bytes, int& skipped) {
    const std::vector<QByteArrayView> lines = linesOf(bytes);
    std::vector<HistoryRun> runs;
    if (lines.empty() || lines.front() != QByteArrayView(kRunsHeader.data())) {
        // Unlike in readComputerFile, an empty file adds nothing here.
        skipped += int(lines.size());
        return runs;
    }
    runs.reserve(lines.size() - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        // Stays empty if either the decoding or the parsing fails, so a bad line is counted once
        // whichever step refused it.
        std::optional<HistoryRun> run;
        if (const std::optional<QString> line = textOf(lines[i]))
            run = readRunLine(*line);
        if (run)
            runs.push_back(std::move(*run));
        else
            ++skipped;
    }
    return runs;
}

QString runsFileName(int year) {
    // Padded to four digits, the width kindOf looks for.
    return QStringLiteral("behy-%1.txt").arg(year, 4, 10, QLatin1Char('0'));
}

NameKind kindOf(const QString& fileName) {
    // Temporary files of Syncthing (".syncthing.x.tmp", "~syncthing~x.tmp"), Nextcloud and
    // browsers (".part"), office locks (".~lock") and our own QSaveFile's: never read.
    if (fileName.startsWith(QLatin1Char('.')) ||
        fileName.startsWith(QLatin1String("~syncthing~")) ||
        fileName.endsWith(QLatin1String(".part")) || fileName.endsWith(QLatin1String(".tmp")))
        return {};
    // Group 1 is the optional part a sync tool adds. In "pocitac_conflict-1.txt" it matches
    // "_conflict-1" and marks a copy; in "pocitac.txt" its length is 0.
    static const QRegularExpression computer(QStringLiteral(
        R"(^pocitac(\.sync-conflict-[^/]*|_conflict-[^/]*| \(conflicted copy[^/]*\))?\.txt$)"));
    static const QRegularExpression runs(QStringLiteral(
        R"(^behy-\d{4}(\.sync-conflict-[^/]*|_conflict-[^/]*| \(conflicted copy[^/]*\))?\.txt$)"));
    if (const QRegularExpressionMatch match = computer.match(fileName); match.hasMatch())
        return {FileKind::Computer, match.capturedLength(1) > 0};
    if (const QRegularExpressionMatch match = runs.match(fileName); match.hasMatch())
        return {FileKind::Runs, match.capturedLength(1) > 0};
    return {};
}

// Format characters, such as those that turn the writing direction, are tested by category in
// addition to isPrint. Trimming comes after the cut, so leading spaces use up part of the limit
// and the result may be shorter than it.
QString cleanName(QStringView name) {
    QString clean;
    for (const QChar c : name) {
        if (!c.isPrint() || c.category() == QChar::Other_Format)
            continue;
        clean += c;
        if (clean.size() >= kMaxNameLength)
            break;
    }
    return clean.trimmed();
}

} // namespace SharedFiles
