// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RunFacts.h"

#include "app/RunTime.h"

#include <QCoreApplication>

namespace {

// Turns a run's facts into one line of text and back, and keeps them in memory under the run's
// history line. The constructor cuts a stored line at its first bars, reads the left part with
// fromText and takes the rest as the key; lines() joins the two again through toText. The order of
// the runs and their facts are held apart, so both have to gain a key together. What cannot be
// read travels along untouched and is written back last. The texts for the user are made here too,
// from the same facts, and are separate from the codes the file uses.
const QString kBars = QStringLiteral(" ||| ");

// A count of seconds as the file writes it: digits only, at most 12 of them (30 000 years).
std::optional<qint64> secondsAt(QStringView text) {
    // Twelve digits fit a qint64 with room to spare, so neither the conversion here nor the later
    // step to milliseconds can overflow.
    if (text.isEmpty() || text.size() > 12)
        return std::nullopt;
    // toLongLong alone would also take a sign or spaces around the number; this check keeps "-5"
    // and " 5" out, so a count is never negative.
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return text.toLongLong();
}

} // namespace

namespace RunFactsText {

// These codes are the file's format and stay untranslated. A new end needs a case here and a place
// in the list endFromCode walks, or it would be written but read back as Unknown.
QString endCode(RunEnd end) {
    switch (end) {
    case RunEnd::Closed:
        return QStringLiteral("closed");
    case RunEnd::SystemEnd:
        return QStringLiteral("system");
    case RunEnd::Recovered:
        return QStringLiteral("recovered");
    case RunEnd::Running:
        return QStringLiteral("running");
    case RunEnd::Unknown:
        break;
    }
    return QString();
}

// Compares with endCode itself, so the spelling of a code stands in one place. A code not in the
// list reads as Unknown and does not spoil the rest of the line.
RunEnd endFromCode(QStringView code) {
    for (const RunEnd end : {RunEnd::Closed, RunEnd::SystemEnd, RunEnd::Recovered, RunEnd::Running})
        if (code == endCode(end))
            return end;
    return RunEnd::Unknown;
}

// The separators are written even when a field is empty, because fromText insists on four fields:
// a run closed after 60 seconds without sleep becomes "60;0;closed;".
QString toText(const RunFacts& facts) {
    QStringList days;
    for (const auto& [day, seconds] : facts.asleepByDay)
        days.append(day.toString(Qt::ISODate) + QLatin1Char('=') + QString::number(seconds));
    return QString::number(facts.awakeSeconds) + QLatin1Char(';') +
           QString::number(facts.asleepSeconds) + QLatin1Char(';') + endCode(facts.ended) +
           QLatin1Char(';') + days.join(QLatin1Char(','));
}

std::optional<RunFacts> fromText(QStringView text) {
    const QList<QStringView> fields = text.split(u';');
    if (fields.size() != 4)
        return std::nullopt;
    const std::optional<qint64> awake = secondsAt(fields.at(0));
    const std::optional<qint64> asleep = secondsAt(fields.at(1));
    if (!awake || !asleep)
        return std::nullopt;
    RunFacts facts{*awake, *asleep, endFromCode(fields.at(2)), {}};
    qint64 sum = 0;
    // No days at all is accepted even with time asleep; the chart then spreads the sleep over the
    // run by length.
    if (!fields.at(3).isEmpty()) {
        for (const QStringView part : fields.at(3).split(u',')) {
            const qsizetype equals = part.indexOf(u'=');
            const QDate day = QDate::fromString(part.left(equals).toString(), Qt::ISODate);
            const std::optional<qint64> seconds =
                equals > 0 ? secondsAt(part.mid(equals + 1)) : std::nullopt;
            // Days must rise strictly, which refuses a day given twice as well as a wrong order.
            // The test for equals > 0 refuses a part with no "=" or with nothing before it.
            if (!day.isValid() || !seconds ||
                (!facts.asleepByDay.empty() && facts.asleepByDay.back().first >= day))
                return std::nullopt;
            facts.asleepByDay.emplace_back(day, *seconds);
            sum += *seconds;
        }
    }
    // The days share out the time asleep; a file where they do not is not ours.
    if (!facts.asleepByDay.empty() && sum != facts.asleepSeconds)
        return std::nullopt;
    return facts;
}

} // namespace RunFactsText

// Keeps order_ and facts_ in step: a history line enters both or neither. When two lines carry the
// same history line the first wins, and the later one is kept among the unreadable.
RunFactsFile::RunFactsFile(const QStringList& lines) {
    for (const QString& line : lines) {
        // The history line has bars of its own, so only the first ones separate; the rest is taken
        // whole as the key.
        const qsizetype bars = line.indexOf(kBars);
        const std::optional<RunFacts> facts =
            bars > 0 ? RunFactsText::fromText(QStringView(line).left(bars)) : std::nullopt;
        const QString historyLine = bars > 0 ? line.mid(bars + kBars.size()) : QString();
        if (!facts || historyLine.isEmpty() || facts_.contains(historyLine)) {
            if (!line.isEmpty())
                unreadable_.append(line);
            continue;
        }
        order_.append(historyLine);
        facts_.insert(historyLine, *facts);
    }
}

// The pointer leads into the hash, so it must not be kept across a call of set().
const RunFacts* RunFactsFile::find(const QString& historyLine) const {
    const auto found = facts_.constFind(historyLine);
    return found == facts_.constEnd() ? nullptr : &found.value();
}

// A known run keeps its place in the order and only its facts change.
void RunFactsFile::set(const QString& historyLine, const RunFacts& facts) {
    if (!facts_.contains(historyLine))
        order_.prepend(historyLine);
    facts_.insert(historyLine, facts);
}

QStringList RunFactsFile::lines() const {
    QStringList out;
    out.reserve(order_.size() + unreadable_.size());
    for (const QString& line : order_)
        out.append(RunFactsText::toText(facts_.value(line)) + kBars + line);
    return out + unreadable_;
}

// Without kept facts the run is left as it came, so its time asleep stays unknown and does not
// turn into zero.
void RunFactsFile::fill(const QString& historyLine, HistoryRun& run) const {
    const RunFacts* facts = find(historyLine);
    if (!facts)
        return;
    run.asleepSeconds = facts->asleepSeconds;
    run.awakeSeconds = facts->awakeSeconds;
    run.ended = facts->ended;
    run.asleepByDay = facts->asleepByDay;
}

QString runEndText(RunEnd end) {
    switch (end) {
    case RunEnd::Closed:
        return QCoreApplication::translate("RunFacts", "ukončen uživatelem");
    case RunEnd::SystemEnd:
        return QCoreApplication::translate("RunFacts", "ukončen se systémem");
    case RunEnd::Recovered:
        return QCoreApplication::translate("RunFacts", "obnoven po pádu nebo výpadku napájení");
    case RunEnd::Running:
        return QCoreApplication::translate("RunFacts", "běží");
    case RunEnd::Unknown:
        break;
    }
    return QString();
}

QString historyDisplayText(const QString& historyLine, const RunFacts* facts) {
    if (!facts)
        return QCoreApplication::translate("RunFacts", "%1 ||| spánek neznámý").arg(historyLine);
    const QString asleep = durationText(durationOf(quint64(facts->asleepSeconds) * 1000));
    if (facts->ended == RunEnd::Unknown)
        return QCoreApplication::translate("RunFacts", "%1 ||| spánek %2").arg(historyLine, asleep);
    // All three values go in with one call, so a "%2" that happens to stand in the history line is
    // not taken for a place to fill.
    return QCoreApplication::translate("RunFacts", "%1 ||| spánek %2 ||| %3")
        .arg(historyLine, asleep, runEndText(facts->ended));
}
