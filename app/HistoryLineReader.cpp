// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/HistoryLineReader.h"

#include "app/RunTime.h"
#include "platform/LocaleTexts.h"

namespace {

const QString kBars = QStringLiteral(" ||| ");
const QString kDashes = QStringLiteral("---");

// A number of `minDigits` to `maxDigits` digits (any script's digits) at `pos`, which moves
// past it.
std::optional<int> numberAt(QStringView text, qsizetype& pos, int minDigits, int maxDigits) {
    int value = 0;
    int digits = 0;
    while (pos < text.size() && digits <= maxDigits) {
        // ASCII without Qt's table: the program writes its digits so.
        const char16_t unit = text[pos].unicode();
        const int digit = unit >= u'0' && unit <= u'9' ? int(unit - u'0')
                          : unit < 0x80                ? -1
                                                       : text[pos].digitValue();
        if (digit < 0)
            break;
        value = value * 10 + digit;
        ++digits;
        ++pos;
    }
    if (digits < minDigits || digits > maxDigits)
        return std::nullopt;
    return value;
}

// The separators are a few characters long: comparing them in place costs less per line than
// Qt's general search and comparison, which the report of a long history calls some ten times
// a line.
bool takes(QStringView text, qsizetype& pos, QStringView literal) {
    const qsizetype n = literal.size();
    if (text.size() - pos < n)
        return false;
    for (qsizetype i = 0; i < n; ++i)
        if (text[pos + i] != literal[i])
            return false;
    pos += n;
    return true;
}

// Where `literal` begins in `text` at or after `from`; -1 when nowhere. The scan looks for
// the literal's first character other than a blank, which the lines hold few of.
qsizetype findLiteral(QStringView text, QStringView literal, qsizetype from = 0) {
    const qsizetype n = literal.size();
    qsizetype anchor = 0;
    while (anchor + 1 < n && literal[anchor] == u' ')
        ++anchor;
    const QChar sought = literal[anchor];
    const QChar* const chars = text.data();
    for (qsizetype i = from + anchor; i + n - anchor <= text.size(); ++i) {
        if (chars[i] != sought)
            continue;
        qsizetype at = i - anchor;
        if (takes(text, at, literal))
            return i - anchor;
    }
    return -1;
}

// A duration text "ddd : hh : mm : ss" (the days with one to nine digits) in seconds, read as
// parseDurationText reads it, without making a string of it.
std::optional<qint64> durationSeconds(QStringView text) {
    constexpr int limits[4] = {0, 23, 59, 59};
    qint64 values[4] = {0, 0, 0, 0};
    qsizetype pos = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (text.size() - pos < 3 || text[pos] != u' ' || text[pos + 1] != u':' ||
                text[pos + 2] != u' ')
                return std::nullopt;
            pos += 3;
        }
        const qsizetype from = pos;
        // Digits past the ninth are counted, not added: the field is refused below, and a
        // run of them would not fit the number.
        for (; pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9'; ++pos)
            if (pos - from < 9)
                values[i] = values[i] * 10 + (text[pos].unicode() - u'0');
        const qsizetype digits = pos - from;
        if (digits == 0 || digits > 9 || (i > 0 && digits != 2) || (i > 0 && values[i] > limits[i]))
            return std::nullopt;
    }
    if (pos != text.size())
        return std::nullopt;
    return ((values[0] * 24 + values[1]) * 60 + values[2]) * 60 + values[3];
}

bool hasDigit(QStringView text) {
    for (QChar c : text)
        if (c.digitValue() >= 0)
            return true;
    return false;
}

} // namespace

HistoryLineReader::HistoryLineReader(const QLocale& locale, const QTimeZone& zone)
    : zone_(zone), am_(locale.amText()), pm_(locale.pmText()) {
    if (std::optional<DateForm> own = formOf(shortDateFormat(locale)))
        dateForms_.push_back(*own);
    dateForms_.push_back({QStringLiteral("dmy"), QStringLiteral("."), QStringLiteral("."), {}});
    dateForms_.push_back({QStringLiteral("mdy"), QStringLiteral("/"), QStringLiteral("/"), {}});
    dateForms_.push_back({QStringLiteral("ymd"), QStringLiteral("-"), QStringLiteral("-"), {}});
    timeForm_ = timeFormOf(longTimeFormat(locale));
}

// Only formats of three numbers serve: day, month and a four-digit year, with literal text
// between them and after them. A format with month names or quoted text is left out.
std::optional<HistoryLineReader::DateForm> HistoryLineReader::formOf(const QString& format) {
    DateForm form;
    QString* literal = nullptr; // where the text between the fields goes
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c.isLetter() || c == QLatin1Char('\'')) {
            qsizetype run = 1;
            while (i + run < format.size() && format.at(i + run) == c)
                ++run;
            if (c == QLatin1Char('d') && run <= 2)
                form.order += QLatin1Char('d');
            else if (c == QLatin1Char('M') && run <= 2)
                form.order += QLatin1Char('m');
            else if (c == QLatin1Char('y') && run == 4)
                form.order += QLatin1Char('y');
            else
                return std::nullopt;
            if (form.order.size() > 3)
                return std::nullopt;
            literal = form.order.size() == 1   ? &form.separator1
                      : form.order.size() == 2 ? &form.separator2
                                               : &form.tail;
            i += run;
        } else {
            if (!literal)
                return std::nullopt; // text before the first field
            *literal += c;
            ++i;
        }
    }
    if (form.order.size() != 3 || form.separator1.isEmpty() || form.separator2.isEmpty())
        return std::nullopt;
    return form;
}

std::optional<QDate> HistoryLineReader::DateForm::match(QStringView text) const {
    int day = 0;
    int month = 0;
    int year = 0;
    qsizetype pos = 0;
    for (int i = 0; i < 3; ++i) {
        const bool isYear = order.at(i) == QLatin1Char('y');
        const std::optional<int> n = numberAt(text, pos, isYear ? 4 : 1, isYear ? 4 : 2);
        if (!n)
            return std::nullopt;
        (isYear ? year : order.at(i) == QLatin1Char('d') ? day : month) = *n;
        if (!takes(text, pos, i == 0 ? separator1 : i == 1 ? separator2 : tail))
            return std::nullopt;
    }
    if (pos != text.size())
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QDate> HistoryLineReader::readDate(QStringView text) const {
    text = text.trimmed();
    for (const DateForm& form : dateForms_)
        if (std::optional<QDate> date = form.match(text))
            return date;
    return std::nullopt;
}

std::vector<HistoryLineReader::TimePart> HistoryLineReader::timeFormOf(const QString& format) {
    std::vector<TimePart> parts;
    const auto literal = [&parts](const QString& text) {
        if (parts.empty() || parts.back().kind != 'l')
            parts.push_back({'l', QString()});
        parts.back().literal += text;
    };
    for (qsizetype i = 0; i < format.size();) {
        const char c = format.at(i).toLatin1();
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == format.at(i))
            ++run;
        if (c == '\'') {
            const qsizetype close = format.indexOf(QLatin1Char('\''), i + 1);
            if (close < 0)
                return {};
            literal(close == i + 1 ? QStringLiteral("'") : format.mid(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        if ((c == 'H' || c == 'h' || c == 'm' || c == 's') && run <= 2) {
            parts.push_back({c == 'H' ? 'h' : c, QString()});
        } else if (c == 'A' || c == 'a') {
            parts.push_back({'a', QString()});
            if (i + 1 < format.size() && format.at(i + 1).toLower() == QLatin1Char('p'))
                run = 2;
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            return {}; // milliseconds, a zone: not what the program writes
        } else {
            literal(format.mid(i, run));
        }
        i += run;
    }
    return parts;
}

std::optional<QTime> HistoryLineReader::timeOf(const int (&values)[3], QStringView mark) const {
    std::optional<int> hour = values[0];
    if (!mark.isEmpty())
        hour = markedHour(values[0], mark);
    if (!hour)
        return std::nullopt;
    const QTime time(*hour, values[1], values[2]);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

std::optional<int> HistoryLineReader::markedHour(int hour, QStringView mark) const {
    const auto is = [mark](const QString& word, const char* english) {
        return (!word.isEmpty() && mark.compare(word, Qt::CaseInsensitive) == 0) ||
               mark.compare(QLatin1String(english), Qt::CaseInsensitive) == 0;
    };
    const bool pm = is(pm_, "PM");
    if ((!pm && !is(am_, "AM")) || hour < 1 || hour > 12)
        return std::nullopt;
    return hour % 12 + (pm ? 12 : 0);
}

std::optional<QTime> HistoryLineReader::matchLocaleTime(QStringView text) const {
    int values[3] = {-1, -1, -1};
    QStringView mark;
    qsizetype pos = 0;
    for (const TimePart& part : timeForm_) {
        if (part.kind == 'l') {
            if (!takes(text, pos, part.literal))
                return std::nullopt;
        } else if (part.kind == 'a') {
            bool found = false;
            for (const QString& word : {am_, pm_, QStringLiteral("AM"), QStringLiteral("PM")}) {
                if (!word.isEmpty() &&
                    text.mid(pos, word.size()).compare(word, Qt::CaseInsensitive) == 0) {
                    mark = text.mid(pos, word.size());
                    pos += word.size();
                    found = true;
                    break;
                }
            }
            if (!found)
                return std::nullopt;
        } else {
            const std::optional<int> n = numberAt(text, pos, 1, 2);
            if (!n)
                return std::nullopt;
            values[part.kind == 'h' ? 0 : part.kind == 'm' ? 1 : 2] = *n;
        }
    }
    if (pos != text.size() || values[0] < 0 || values[1] < 0 || values[2] < 0)
        return std::nullopt;
    return timeOf(values, mark);
}

// Hours, minutes and seconds between ":" or ".", with an AM/PM mark before or after them.
std::optional<QTime> HistoryLineReader::matchPlainTime(QStringView text) const {
    qsizetype pos = 0;
    while (pos < text.size() && text.at(pos).digitValue() < 0)
        ++pos;
    const QStringView before = text.left(pos);
    int values[3];
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && !takes(text, pos, u":") && !takes(text, pos, u"."))
            return std::nullopt;
        const std::optional<int> n = numberAt(text, pos, i == 0 ? 1 : 2, 2);
        if (!n)
            return std::nullopt;
        values[i] = *n;
    }
    const QStringView after = text.mid(pos);
    if (hasDigit(after))
        return std::nullopt;
    const QString mark = (before.trimmed().toString() + after.trimmed().toString()).trimmed();
    return timeOf(values, mark);
}

std::optional<QTime> HistoryLineReader::readTime(QStringView text) const {
    text = text.trimmed();
    // The program puts "0" in front of an hour below 10 even where the locale writes a mark
    // before the hour ("0AM 9:05:03").
    if (text.size() > 1 && text.at(0) == QLatin1Char('0') && text.at(1).digitValue() < 0 &&
        text.at(1) != QLatin1Char(':') && text.at(1) != QLatin1Char('.'))
        text = text.mid(1);
    if (!timeForm_.empty())
        if (std::optional<QTime> time = matchLocaleTime(text))
            return time;
    return matchPlainTime(text);
}

std::optional<HistoryRun> HistoryLineReader::read(QStringView line) const {
    QStringView fields[4];
    qsizetype from = 0;
    for (int i = 0; i < 3; ++i) {
        const qsizetype bars = findLiteral(line, kBars, from);
        if (bars < 0) {
            // An editor may have trimmed the blank after the last bars of an empty run field.
            if (i == 2 && line.endsWith(kBars.trimmed())) {
                fields[2] = line.mid(from, line.size() - from - 3);
                from = line.size();
                break;
            }
            return std::nullopt;
        }
        fields[i] = line.mid(from, bars - from);
        from = bars + kBars.size();
    }
    fields[3] = line.mid(from);
    if (findLiteral(fields[3], kBars) >= 0)
        return std::nullopt;

    const auto moment = [this](QStringView field) -> std::optional<QDateTime> {
        const qsizetype dashes = findLiteral(field, kDashes);
        if (dashes < 0)
            return std::nullopt;
        const std::optional<QDate> date = readDate(field.left(dashes));
        const std::optional<QTime> time = readTime(field.mid(dashes + kDashes.size()));
        if (!date || !time)
            return std::nullopt;
        return momentOf(*date, *time);
    };
    const std::optional<QDateTime> start = moment(fields[0]);
    const std::optional<QDateTime> end = moment(fields[1]);
    if (!start || !end || !durationSeconds(fields[2].trimmed()))
        return std::nullopt;
    HistoryRun run;
    run.start = *start;
    run.end = *end;
    const QStringView runText = fields[3].trimmed();
    if (!runText.isEmpty()) {
        const std::optional<qint64> measured = durationSeconds(runText);
        if (!measured)
            return std::nullopt;
        run.measuredSeconds = *measured;
    }
    return run;
}

std::optional<QDateTime> HistoryLineReader::momentOf(const QDate& date, const QTime& time) const {
    if (const std::optional<int> offset = steadyOffset(date))
        return QDateTime(date, time, Qt::OffsetFromUTC, *offset);
    QDateTime at(date, time, zone_);
    if (!at.isValid()) // a time the clock skipped when it was put forward
        at = QDateTime(date, time.addSecs(3600), zone_);
    if (!at.isValid())
        return std::nullopt;
    return at;
}

int HistoryLineReader::offsetAtUtcMidnight(qint64 julianDay) const {
    const auto [found, added] = utcMidnightOffsets_.try_emplace(julianDay, 0);
    if (added)
        found->second =
            zone_.offsetFromUtc(QDateTime(QDate::fromJulianDay(julianDay), QTime(0, 0), Qt::UTC));
    return found->second;
}

// A local day lies within the UTC days around it (no zone is more than a day off UTC): when
// the offset is the same at the four UTC midnights from the day before to the day after, no
// change of the clocks touches the day.
std::optional<int> HistoryLineReader::steadyOffset(const QDate& date) const {
    const qint64 day = date.toJulianDay();
    const auto [found, added] = steadyOffsets_.try_emplace(day);
    if (added) {
        const int offset = offsetAtUtcMidnight(day - 1);
        bool steady = true;
        for (qint64 other = day; other <= day + 2; ++other)
            steady = steady && offsetAtUtcMidnight(other) == offset;
        if (steady)
            found->second = offset;
    }
    return found->second;
}
