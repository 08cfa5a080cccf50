// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RunHistoryDays.h"

#include <algorithm>

namespace {

// Cuts runs at local midnights into pieces of days and adds them up per day for the chart, the
// sums and the CSV report. Finished runs and the current one take the same path through addRun but
// land in two maps: days_ only grows, while currentDays_ is emptied and filled anew each time the
// current run is set. The questions about days read both maps together, so a day shared by a
// finished run and the current one comes out whole. A caller picks a period with range() and hands
// the result to bars(), sums() or csvLines().
constexpr int kSecondsPerDay = 86400;
// A period longer than this shows a bar per month.
constexpr qint64 kMostDailyBars = 62;
// The longest a run is drawn: ten years, longer than any computer stays on. A line whose end
// lies further from its start (a date typed by hand, a damaged line) is not believed.
constexpr qint64 kLongestRunSeconds = qint64(3653) * kSecondsPerDay;

// The reading of the clock, not the time elapsed since midnight; the two differ on a day when the
// clock changes. It stays below 86400, which is left free to mean the end of the day.
int wallSecond(const QDateTime& at) {
    return at.time().msecsSinceStartOfDay() / 1000;
}

QString twoDigits(qint64 value) {
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

} // namespace

// Hours run on past a day: 90061 seconds give "25:01:01".
QString hoursText(qint64 seconds) {
    return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits(seconds % 3600 / 60) +
           QLatin1Char(':') + twoDigits(seconds % 60);
}

void RunEnds::add(RunEnd end) {
    switch (end) {
    case RunEnd::Closed:
        ++closed;
        break;
    case RunEnd::SystemEnd:
        ++systemEnd;
        break;
    case RunEnd::Recovered:
        ++recovered;
        break;
    case RunEnd::Running:
        ++running;
        break;
    case RunEnd::Unknown:
        ++unknown;
        break;
    }
}

// A count added to RunEnds has to be added here too, or it is lost as soon as days are summed.
RunEnds& RunEnds::operator+=(const RunEnds& o) {
    closed += o.closed;
    systemEnd += o.systemEnd;
    recovered += o.recovered;
    unknown += o.unknown;
    running += o.running;
    return *this;
}

RunHistoryDays::RunHistoryDays(const QStringList& historyLines, const QLocale& locale,
                               const QTimeZone& zone, const RunFactsFile& facts)
    : zone_(zone) {
    const HistoryLineReader reader(locale, zone);
    runs_.reserve(historyLines.size());
    for (const QString& line : historyLines) {
        if (std::optional<HistoryRun> run = reader.read(line)) {
            // The facts are looked up by the line exactly as it stands in the history, before
            // anything read from it is reshaped.
            facts.fill(line, *run);
            runs_.push_back(addRun(*run, false, days_));
        } else {
            ++skipped_;
        }
    }
}

// The runs come with their facts already in them. One marked Running goes into days_ as well, so a
// later setCurrentRun does not replace it; the same run given both ways would count twice.
void RunHistoryDays::addRuns(const std::vector<HistoryRun>& runs) {
    runs_.reserve(runs_.size() + runs.size());
    for (const HistoryRun& run : runs)
        runs_.push_back(addRun(run, run.ended == RunEnd::Running, days_));
}

QString csvCell(const QString& text) {
    QString field = text;
    // A spreadsheet may take a cell that begins with one of these characters for a formula; the
    // apostrophe makes it text.
    if (!field.isEmpty() && QStringLiteral("=+-@\t\r").contains(field.front()))
        field.prepend(QLatin1Char('\''));
    // Done after the apostrophe is added, so that it ends up inside the quotes: =1;2 becomes
    // "'=1;2".
    if (field.contains(QLatin1Char(';')) || field.contains(QLatin1Char('"')) ||
        field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')))
        field = QLatin1Char('"') + field.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                QLatin1Char('"');
    return field;
}

namespace {

// `amount` shared out in proportion to `weights` by rounded shares of the running sum, so the
// shares add up to it; without any weight the first share takes it all.
std::vector<qint64> shareOut(qint64 amount, const std::vector<qint64>& weights) {
    qint64 whole = 0;
    for (const qint64 w : weights)
        whole += w;
    std::vector<qint64> shares(weights.size(), 0);
    // Reached by a run whose end equals its start: there is no length to share by, yet its seconds
    // must not vanish.
    if (whole <= 0) {
        if (!shares.empty())
            shares.front() = amount;
        return shares;
    }
    qint64 soFar = 0;
    qint64 sharedOut = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        soFar += weights[i];
        // Adding half of the whole rounds to the nearest second, and 128 bits hold the product. 10
        // shared by weights 1, 1, 1 is due 3, 7 and 10 along the way, so the shares are 3, 4 and
        // 3.
        const qint64 due = qint64((__int128(amount) * soFar + whole / 2) / whole);
        shares[i] = due - sharedOut;
        sharedOut = due;
    }
    return shares;
}

// Whether a run's facts agree with its line: the run field is awake + asleep, or awake alone.
bool factsFit(const HistoryRun& run) {
    // Both forms occur because a run field may count the sleep or leave it out: 3600 awake and 600
    // asleep fit a field of 4200 and one of 3600.
    return run.asleepSeconds && run.awakeSeconds &&
           (*run.awakeSeconds + *run.asleepSeconds == run.measuredSeconds ||
            *run.awakeSeconds == run.measuredSeconds);
}

} // namespace

// Writes only to the map it is given and changes no member, so the same code serves both maps and
// the scratch map of piecesOf. It cuts the run into pieces, shares the run's seconds among them,
// then books the pieces on their days. A current run has its pieces marked and its end counted as
// Running, whatever its facts say.
RunHistoryDays::Run RunHistoryDays::addRun(const HistoryRun& run, bool current, Days& days) const {
    const QDateTime start = run.start.toTimeZone(zone_);
    QDateTime end = run.end.toTimeZone(zone_);
    // The clock was set back during the run, or its end is past belief: the measured time
    // holds, and that too no longer than the longest run, so no line makes the chart cut
    // millions of days.
    if (end < start || start.secsTo(end) > kLongestRunSeconds)
        end = start.addSecs(std::clamp<qint64>(run.measuredSeconds, 0, kLongestRunSeconds));

    // The run's pieces of days and the real time each holds.
    std::vector<QDate> pieceDays;
    // pieceDays, pieces and wall run in parallel, one entry per day touched. The loop below adds
    // at least one, so front() and back() are valid later.
    std::vector<DayPiece> pieces;
    std::vector<qint64> wall;
    QDateTime pieceStart = start;
    for (QDate day = start.date();; day = day.addDays(1)) {
        // Asks the zone for the start of the next day instead of assuming 00:00, because in some
        // zones the clock change skips midnight.
        const QDateTime midnight = day.addDays(1).startOfDay(zone_);
        // With "<=" a run that ends exactly at midnight stops on the day before and leaves no
        // empty piece on the next: 22:00 to midnight is one piece, from 79200 to 86400.
        const bool last = end <= midnight;
        const QDateTime pieceEnd = last ? end : midnight;
        DayPiece piece;
        piece.fromSecond = pieceStart == start ? wallSecond(start) : 0;
        // wallSecond would give 0 for an end at midnight and turn the piece inside out.
        piece.toSecond = pieceEnd == midnight ? kSecondsPerDay : wallSecond(pieceEnd);
        piece.current = current;
        pieceDays.push_back(day);
        pieces.push_back(piece);
        // The real seconds, which need not equal toSecond - fromSecond: a full day of 23 hours is
        // drawn from 0 to 86400 but weighs 82800.
        wall.push_back(pieceStart.secsTo(pieceEnd));
        if (last)
            break;
        pieceStart = midnight;
    }

    // Only facts that agree with the line are used. Otherwise the run field alone counts, and its
    // time is booked as not split.
    if (factsFit(run)) {
        // The sleep where the run put it; what falls on none of its days (a clock set
        // meanwhile) goes to its last day.
        std::vector<qint64> asleep(pieces.size(), 0);
        if (run.asleepByDay.empty()) {
            asleep = shareOut(*run.asleepSeconds, wall);
        } else {
            qint64 placed = 0;
            for (size_t i = 0; i < pieces.size(); ++i)
                for (const auto& [day, seconds] : run.asleepByDay)
                    if (day == pieceDays[i])
                        placed += (asleep[i] = seconds);
            // Of 7200 seconds asleep, if 3600 name a day the run does not touch, placed is 3600
            // and the other 3600 are added here. This keeps the pieces' sleep adding up to the
            // run's.
            asleep.back() += *run.asleepSeconds - placed;
        }
        std::vector<qint64> awakeWeights(pieces.size());
        bool anyAwake = false;
        // The awake time goes where the sleep left room: pieces of 3600 and 7200 seconds with 600
        // and 3600 asleep weigh 3000 and 3600. The floor of 0 is for a day given more sleep than
        // its piece is long.
        for (size_t i = 0; i < pieces.size(); ++i)
            anyAwake |= (awakeWeights[i] = std::max<qint64>(0, wall[i] - asleep[i])) > 0;
        // If sleep fills every piece, all the weights are 0 and shareOut would put the whole awake
        // time on the first day; the plain lengths spread it instead.
        const std::vector<qint64> awake =
            shareOut(*run.awakeSeconds, anyAwake ? awakeWeights : wall);
        // Decides which form the run field has, so that the pieces' measured seconds add up to
        // that field and not to more.
        const bool countsAsleep = *run.awakeSeconds != run.measuredSeconds;
        for (size_t i = 0; i < pieces.size(); ++i) {
            pieces[i].awakeSeconds = awake[i];
            pieces[i].asleepSeconds = asleep[i];
            pieces[i].measuredSeconds = awake[i] + (countsAsleep ? asleep[i] : 0);
        }
    } else {
        const std::vector<qint64> measured = shareOut(run.measuredSeconds, wall);
        for (size_t i = 0; i < pieces.size(); ++i)
            pieces[i].measuredSeconds = pieces[i].unsplitSeconds = measured[i];
    }

    for (size_t i = 0; i < pieces.size(); ++i) {
        Day& entry = days[pieceDays[i]];
        entry.seconds += pieces[i].measuredSeconds;
        entry.split += {pieces[i].awakeSeconds, pieces[i].asleepSeconds, pieces[i].unsplitSeconds};
        entry.pieces.push_back(pieces[i]);
    }
    // The end is counted once, on the last day the run touches, so a run over three days adds one
    // end to a period's sums and not three.
    days[pieceDays.back()].ends.add(current ? RunEnd::Running : run.ended);
    return {start, pieceDays.front(), pieceDays.back(), run.measuredSeconds};
}

// The scratch map holds this run alone, so each day in it has exactly one piece and front() is
// that piece. The days come out oldest first, in the order of the map.
std::vector<std::pair<QDate, DayPiece>> RunHistoryDays::piecesOf(const HistoryRun& run) const {
    Days days;
    addRun(run, false, days);
    std::vector<std::pair<QDate, DayPiece>> pieces;
    pieces.reserve(days.size());
    for (const auto& [day, entry] : days)
        pieces.emplace_back(day, entry.pieces.front());
    return pieces;
}

// For a caller without facts: they are left unset, so the run's time counts as not split.
void RunHistoryDays::setCurrentRun(const QDateTime& start, qint64 measuredSeconds,
                                   const QDateTime& now) {
    HistoryRun run;
    run.start = start;
    run.end = now;
    run.measuredSeconds = measuredSeconds;
    setCurrentRun(run);
}

// Can be called again as the run grows. The map has to be emptied first, or the run would be added
// on top of its own earlier state.
void RunHistoryDays::setCurrentRun(const HistoryRun& run) {
    currentDays_.clear();
    currentRun_ = addRun(run, true, currentDays_);
    hasCurrent_ = true;
}

// A day with no entry in either map gives 0, so callers may ask for any date.
qint64 RunHistoryDays::daySeconds(const QDate& day) const {
    qint64 seconds = 0;
    for (const Days* days : {&days_, &currentDays_}) {
        const auto found = days->find(day);
        if (found != days->end())
            seconds += found->second.seconds;
    }
    return seconds;
}

AwakeAsleep RunHistoryDays::daySplit(const QDate& day) const {
    AwakeAsleep split;
    for (const Days* days : {&days_, &currentDays_}) {
        const auto found = days->find(day);
        if (found != days->end())
            split += found->second.split;
    }
    return split;
}

// A day in the middle of a long run has time but no end, since the run is counted where it stops.
RunEnds RunHistoryDays::dayEnds(const QDate& day) const {
    RunEnds ends;
    for (const Days* days : {&days_, &currentDays_}) {
        const auto found = days->find(day);
        if (found != days->end())
            ends += found->second.ends;
    }
    return ends;
}

QList<DayPiece> RunHistoryDays::dayPieces(const QDate& day) const {
    QList<DayPiece> pieces;
    for (const Days* days : {&days_, &currentDays_}) {
        const auto found = days->find(day);
        if (found != days->end())
            pieces.append(
                QList<DayPiece>(found->second.pieces.begin(), found->second.pieces.end()));
    }
    // Pieces may start at the same second, as two that both come from before midnight do. The
    // stable sort then leaves finished runs ahead of the current one.
    std::stable_sort(pieces.begin(), pieces.end(), [](const DayPiece& a, const DayPiece& b) {
        return a.fromSecond < b.fromSecond;
    });
    return pieces;
}

PeriodRange RunHistoryDays::range(ChartPeriod period, const QDate& today) const {
    // Both ends belong to the range, so going back 6 days gives seven. With an empty history,
    // Everything is just today.
    PeriodRange r{today, today, false};
    switch (period) {
    case ChartPeriod::Days7:
        r.first = today.addDays(-6);
        break;
    case ChartPeriod::Days30:
        r.first = today.addDays(-29);
        break;
    case ChartPeriod::Months12:
        // Goes to the first of the month before stepping back, so the day of the month plays no
        // part: 31 March 2026 gives 1 April 2025, twelve months with the current one.
        r.first = QDate(today.year(), today.month(), 1).addMonths(-11);
        break;
    case ChartPeriod::Everything:
        // Starts from today and only widens, so today is in the range even if the last run was
        // long ago, and a line dated later than today extends it.
        for (const Days* days : {&days_, &currentDays_}) {
            if (days->empty())
                continue;
            r.first = std::min(r.first, days->begin()->first);
            r.last = std::max(r.last, days->rbegin()->first);
        }
        break;
    }
    // Twelve months come out by month, 7 and 30 days by day; for Everything it depends on how far
    // the history reaches.
    r.byMonth = r.dayCount() > kMostDailyBars;
    return r;
}

// Visits only days that have an entry, which spares sums() a walk through the empty dates of a
// long range.
std::vector<QDate> RunHistoryDays::daysHeld(const PeriodRange& range) const {
    std::vector<QDate> held;
    for (const Days* days : {&days_, &currentDays_})
        for (auto it = days->lower_bound(range.first); it != days->end() && it->first <= range.last;
             ++it)
            held.push_back(it->first);
    std::sort(held.begin(), held.end());
    // A day can be in both maps. unique drops only neighbours that are equal, so the sort has to
    // come first.
    held.erase(std::unique(held.begin(), held.end()), held.end());
    return held;
}

// The bars follow one another without a gap; a day or month without a run gets a bar of 0 seconds.
QList<ChartBar> RunHistoryDays::bars(const PeriodRange& range) const {
    QList<ChartBar> out;
    for (QDate first = range.first; first <= range.last;) {
        QDate last = first;
        // The outer months are cut to the range: 20 January to 10 March gives bars for 20 to 31
        // January, all of February and 1 to 10 March.
        if (range.byMonth)
            last = std::min(range.last, QDate(first.year(), first.month(), first.daysInMonth()));
        ChartBar bar{first, last, 0, {}};
        for (const Days* days : {&days_, &currentDays_})
            for (auto it = days->lower_bound(first); it != days->end() && it->first <= last; ++it) {
                bar.seconds += it->second.seconds;
                bar.split += it->second.split;
            }
        out.append(bar);
        first = last.addDays(1);
    }
    return out;
}

PeriodSums RunHistoryDays::sums(const PeriodRange& range) const {
    PeriodSums sums;
    for (const QDate& day : daysHeld(range)) {
        sums.split += daySplit(day);
        sums.ends += dayEnds(day);
        const qint64 seconds = daySeconds(day);
        // Comes after the split and the ends are added, so a run of zero length still counts as
        // ended although its day does not enter the average.
        if (seconds <= 0)
            continue;
        sums.totalSeconds += seconds;
        ++sums.daysWithRun;
        // The days come in ascending order, so of two equally busy days the earlier one is kept.
        if (seconds > sums.busiestDaySeconds) {
            sums.busiestDaySeconds = seconds;
            sums.busiestDay = day;
        }
    }
    // The average is taken over days with a run, not over all days of the range, and rounded to
    // the nearest second: 10 seconds on 4 days give (10 + 2) / 4 = 3.
    if (sums.daysWithRun > 0)
        sums.averageSeconds = (sums.totalSeconds + sums.daysWithRun / 2) / sums.daysWithRun;

    // A run that touches the range counts with its whole length, also the part outside it, so the
    // longest run can exceed the total.
    const auto consider = [&](const Run& run) {
        if (run.lastDay < range.first || run.firstDay > range.last)
            return;
        // The test for a valid start lets the first run in even when it measured 0 seconds. On a
        // tie the run considered earlier stays, and the current one is considered first.
        if (!sums.longestRunStart.isValid() || run.measuredSeconds > sums.longestRunSeconds) {
            sums.longestRunSeconds = run.measuredSeconds;
            sums.longestRunStart = run.start;
        }
    };
    if (hasCurrent_)
        consider(currentRun_);
    for (const Run& run : runs_)
        consider(run);
    return sums;
}

QStringList RunHistoryDays::csvLines(const PeriodRange& range) const {
    // The same header in every language, so that a report reads the same everywhere. The
    // columns a spreadsheet made for the earlier table reads come first, unchanged.
    const QStringList header{
        QStringLiteral("Datum;Doba běhu;Sekund"),               // untranslated: file format
        QStringLiteral("Sekund vzhůru;Sekund spánku"),          // untranslated: file format
        QStringLiteral("Sekund nerozlišeno"),                   // untranslated: file format
        QStringLiteral("Ukončeno uživatelem"),                  // untranslated: file format
        QStringLiteral("Ukončeno se systémem"),                 // untranslated: file format
        QStringLiteral("Obnoveno po výpadku;Ukončení neznámé"), // untranslated: file format
        QStringLiteral("Běží")};                                // untranslated: file format
    QStringList lines{header.join(QLatin1Char(';'))};
    // Writes a row for every day of the range, also the empty ones, and never groups by month
    // whatever byMonth says.
    for (QDate day = range.first; day <= range.last; day = day.addDays(1)) {
        const qint64 seconds = daySeconds(day);
        const AwakeAsleep split = daySplit(day);
        const RunEnds ends = dayEnds(day);
        QStringList fields{day.toString(Qt::ISODate), hoursText(seconds)};
        // The order of the values here and in the next loop must match the header, eleven columns
        // in all. Dates, times and numbers contain no semicolon, so they are joined without
        // quoting.
        for (const qint64 n : {seconds, split.awake, split.asleep, split.unsplit})
            fields.append(QString::number(n));
        for (const int n :
             {ends.closed, ends.systemEnd, ends.recovered, ends.unknown, ends.running})
            fields.append(QString::number(n));
        lines.append(fields.join(QLatin1Char(';')));
    }
    return lines;
}
