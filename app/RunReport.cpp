// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RunReport.h"

#include <algorithm>
#include <map>

namespace {

constexpr int kSecondsPerDay = 86400;

// A moment as a day and the wall-clock second in it (86400: the next midnight), which
// compares cheaply; made a QDateTime only for the rows printed.
struct WallMoment {
    qint64 julianDay = 0;
    int second = 0;
    auto operator<=>(const WallMoment&) const = default;
};

QDateTime dateTimeOf(const WallMoment& at, const QTimeZone& zone) {
    const QDate day = QDate::fromJulianDay(at.julianDay);
    if (at.second >= kSecondsPerDay)
        return day.addDays(1).startOfDay(zone);
    return QDateTime(day, QTime(0, 0).addSecs(at.second), zone);
}

// A time as a local time of `zone`. The reader's fixed offsets (UTC when the offset is
// nought) are the zone's own offsets of their day: their wall-clock time is the zone's already.
QDateTime localIn(const QDateTime& at, const QTimeZone& zone) {
    const Qt::TimeSpec spec = at.timeSpec();
    return spec == Qt::OffsetFromUTC || spec == Qt::UTC ? at : at.toTimeZone(zone);
}

// The run's days in `zone`; one that ends at midnight sharp does not touch the next day.
std::pair<QDate, QDate> daysOf(const HistoryRun& run, const QTimeZone& zone) {
    const QDateTime start = localIn(run.start, zone);
    QDateTime end = localIn(run.end, zone);
    if (end < start) // the clock was set back during the run: the measured time holds
        end = start.addSecs(run.measuredSeconds);
    QDate last = end.date();
    if (end > start && end.time() == QTime(0, 0))
        last = last.addDays(-1);
    return {start.date(), last};
}

// The time asleep the run can have had: never more than it ran.
std::optional<qint64> asleepOf(const HistoryRun& run) {
    if (!run.asleepSeconds)
        return std::nullopt;
    if (run.awakeSeconds && *run.awakeSeconds >= run.measuredSeconds)
        return std::max<qint64>(*run.asleepSeconds, 0); // not counted in the run field
    return std::clamp<qint64>(*run.asleepSeconds, 0, std::max<qint64>(run.measuredSeconds, 0));
}

// The time awake: the run field less the time asleep counted in it.
std::optional<qint64> awakeOf(const HistoryRun& run) {
    const std::optional<qint64> asleep = asleepOf(run);
    if (!asleep)
        return std::nullopt;
    if (run.awakeSeconds && *run.awakeSeconds >= run.measuredSeconds)
        return run.measuredSeconds;
    return run.measuredSeconds - *asleep;
}

int wallSecond(const QDateTime& at) {
    return at.time().msecsSinceStartOfDay() / 1000;
}

bool inRange(const QDate& day, const ReportOptions& options) {
    return (!options.from || day >= *options.from) && (!options.to || day <= *options.to);
}

} // namespace

struct RunReport::Aggregate {
    WallMoment first;
    WallMoment last;
    qint64 running = 0;
    qint64 asleep = 0;
    qint64 awake = 0;
    bool asleepKnown = true;
    int runs = 0;
    std::size_t lastRun = ~std::size_t(0);
    RunEndCounts ended{};
};

RunReport::RunReport(const QLocale& locale, const QTimeZone& zone, const QString& computer)
    : locale_(locale), zone_(zone), computer_(computer), reader_(locale, zone),
      splitter_(QStringList(), locale, zone), computers_{computer} {}

void RunReport::addHistory(const QStringList& lines) {
    runs_.reserve(runs_.size() + std::size_t(lines.size()));
    for (const QString& line : lines)
        addHistoryLine(line);
}

void RunReport::addHistoryLine(QStringView line) {
    if (line.trimmed().isEmpty())
        return;
    if (std::optional<HistoryRun> run = reader_.read(line)) {
        if (facts_ && !facts_->isEmpty()) // spares a copy of every line of an old history
            facts_->fill(line.toString(), *run);
        runs_.push_back(std::move(*run));
    } else
        ++skipped_;
}

void RunReport::addRun(const HistoryRun& run) {
    runs_.push_back(run);
}

void RunReport::addComputer(const QString& name, const std::vector<HistoryRun>& runs) {
    const int index = int(computers_.size());
    computers_ << name;
    runComputer_.resize(runs_.size(), 0);
    runs_.insert(runs_.end(), runs.begin(), runs.end());
    runComputer_.resize(runs_.size(), index);
}

bool RunReport::knowsComputers(const QString& computers) const {
    return computers.isEmpty() || computers == QLatin1String("all") ||
           computers_.contains(computers);
}

bool RunReport::asked(std::size_t index, const ReportOptions& options) const {
    const int computer = index < runComputer_.size() ? runComputer_[index] : 0;
    if (options.computers.isEmpty())
        return computer == 0;
    if (computer == 0 && ownSince_.isValid() && runs_[index].start < ownSince_)
        return false;
    return options.computers == QLatin1String("all") ||
           computers_.at(computer) == options.computers;
}

QList<ReportRow> RunReport::rows(const ReportOptions& options) const {
    if (!knowsComputers(options.computers))
        return {};
    return options.by == ReportGrouping::Run ? runRows(options) : periodRows(options);
}

QList<ReportRow> RunReport::runRows(const ReportOptions& options) const {
    QList<ReportRow> out;
    for (std::size_t index = 0; index < runs_.size(); ++index) {
        if (!asked(index, options))
            continue;
        const HistoryRun& run = runs_[index];
        const auto [firstDay, lastDay] = daysOf(run, zone_);
        if ((options.from && lastDay < *options.from) || (options.to && firstDay > *options.to))
            continue;
        ReportRow row;
        row.date = firstDay;
        row.start = localIn(run.start, zone_);
        row.end = localIn(run.end, zone_);
        if (row.end < row.start)
            row.end = row.start.addSecs(run.measuredSeconds);
        row.runningSeconds = run.measuredSeconds;
        row.asleepSeconds = asleepOf(run);
        row.awake = awakeOf(run);
        row.runs = 1;
        row.ended[std::size_t(run.ended)] = 1;
        row.computer = computers_.at(index < runComputer_.size() ? runComputer_[index] : 0);
        out.append(row);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ReportRow& a, const ReportRow& b) { return a.start < b.start; });
    return out;
}

QList<ReportRow> RunReport::periodRows(const ReportOptions& options) const {
    const bool byMonth = options.by == ReportGrouping::Month;
    // By period, then by computer.
    std::map<std::pair<QDate, int>, Aggregate> periods;
    for (std::size_t index = 0; index < runs_.size(); ++index) {
        if (!asked(index, options))
            continue;
        const int computer = index < runComputer_.size() ? runComputer_[index] : 0;
        const HistoryRun& run = runs_[index];
        // Most of a long history lies outside a chosen period: such a run is not cut.
        const auto [firstDay, lastDay] = daysOf(run, zone_);
        if ((options.from && lastDay < *options.from) || (options.to && firstDay > *options.to))
            continue;
        const std::optional<qint64> asleep = asleepOf(run);
        const std::optional<qint64> awake = awakeOf(run);
        qint64 measuredSoFar = 0;
        qint64 awakeSharedOut = 0;
        qint64 asleepSharedOut = 0;
        // A run within one day is one piece, its whole; only a run across midnight is cut.
        std::vector<std::pair<QDate, DayPiece>> pieces;
        const QDateTime start = localIn(run.start, zone_);
        const QDateTime end = localIn(run.end, zone_);
        if (firstDay == lastDay && start.date() == end.date() && start <= end) {
            pieces.emplace_back(
                firstDay, DayPiece{wallSecond(start), wallSecond(end), run.measuredSeconds, false});
        } else {
            pieces = splitter_.piecesOf(run);
        }
        for (const auto& [day, piece] : pieces) {
            // The time asleep follows the measured time's shares, rounded on the running
            // sum so that the pieces add up to the run's.
            measuredSoFar += piece.measuredSeconds;
            const auto shareOf = [&](const std::optional<qint64>& whole, qint64& sharedOut) {
                if (!whole)
                    return qint64(0);
                const qint64 due =
                    run.measuredSeconds > 0
                        ? (*whole * measuredSoFar + run.measuredSeconds / 2) / run.measuredSeconds
                        : *whole;
                const qint64 piece = due - sharedOut;
                sharedOut = due;
                return piece;
            };
            const qint64 pieceAwake = shareOf(awake, awakeSharedOut);
            const qint64 pieceAsleep = shareOf(asleep, asleepSharedOut);
            if (!inRange(day, options))
                continue;
            const QDate key = byMonth ? QDate(day.year(), day.month(), 1) : day;
            const WallMoment from{day.toJulianDay(), piece.fromSecond};
            const WallMoment to{day.toJulianDay(), piece.toSecond};
            auto [found, added] = periods.try_emplace({key, computer});
            Aggregate& period = found->second;
            if (added) {
                period.first = from;
                period.last = to;
            } else {
                period.first = std::min(period.first, from);
                period.last = std::max(period.last, to);
            }
            period.running += piece.measuredSeconds;
            period.asleep += pieceAsleep;
            period.awake += pieceAwake;
            period.asleepKnown = period.asleepKnown && asleep.has_value();
            if (period.lastRun != index) {
                period.lastRun = index;
                ++period.runs;
                ++period.ended[std::size_t(run.ended)];
            }
        }
    }
    QList<ReportRow> out;
    out.reserve(qsizetype(periods.size()));
    for (const auto& [key, period] : periods) {
        ReportRow row;
        row.date = key.first;
        row.start = dateTimeOf(period.first, zone_);
        row.end = dateTimeOf(period.last, zone_);
        row.runningSeconds = period.running;
        if (period.asleepKnown) {
            row.asleepSeconds = period.asleep;
            row.awake = period.awake;
        }
        row.runs = period.runs;
        row.ended = period.ended;
        row.computer = computers_.at(key.second);
        out.append(row);
    }
    return out;
}
