// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// What "all my computers" costs the chart: five computers with ten years each in a shared
// folder, read, merged and cut into the chart's days, beside one computer's ten years.
//
// Usage: shared_bench [lines per computer] [computers]     (default: 50000 5)
// It writes each computer's behy-YYYY.txt and pocitac.txt into a temporary shared folder, as
// SharedFolder publishes them, and times, each the median of five rounds:
//   one      one computer's history lines read into the chart's days (RunHistoryDays), the
//            chart of one computer today;
//   merged   the other computers read off the shared folder and merged with this one
//            (SharedRuns::readFolder, SharedRuns::merge), then every run of every computer
//            cut into the days of the chart and summed per day and per computer
//            (SharedRuns::dayTotals), the chart's "all computers" and "by computer".
// Goal: merged ≤ 300 ms on the bench.

#include "app/RunHistoryDays.h"
#include "app/SharedFiles.h"
#include "app/SharedRuns.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

const QDate kToday(2026, 12, 16);
constexpr int kDays = 3650;

// `lines` runs over the ten years to yesterday, oldest first, several a day; computer `c`
// starts its day a little later than the one before, so no two computers share a run.
std::vector<HistoryRun> runsOf(int lines, int c, const QTimeZone& zone) {
    const int perDay = std::max(1, (lines + kDays - 1) / kDays);
    const int minutes = std::min(50, 600 / perDay);
    std::vector<HistoryRun> runs;
    runs.reserve(std::size_t(lines));
    for (int i = lines - 1; i >= 0; --i) {
        HistoryRun run;
        const QDate day = kToday.addDays(-1 - i / perDay);
        run.start =
            QDateTime(day, QTime(7, c).addSecs(qint64(perDay - 1 - i % perDay) * 3600), zone);
        run.end = run.start.addSecs(minutes * 60);
        run.measuredSeconds = minutes * 60;
        run.awakeSeconds = run.measuredSeconds;
        run.asleepSeconds = 0;
        run.ended = RunEnd::Closed;
        runs.push_back(run);
    }
    return runs;
}

QString historyLineOf(const HistoryRun& run) {
    const auto text = [](const QDateTime& at) {
        return at.toString(QStringLiteral("dd.MM.yyyy---HH:mm:ss"));
    };
    return QStringLiteral("%1 ||| %2 ||| 100 : 00 : 00 : 00 ||| 000 : 00 : %3 : 00")
        .arg(text(run.start), text(run.end))
        .arg(run.measuredSeconds / 60, 2, 10, QLatin1Char('0'));
}

void publish(const QString& folder, const QString& id, const std::vector<HistoryRun>& runs) {
    const QString own = folder + QStringLiteral("/Tempik/") + id;
    QDir().mkpath(own);
    std::map<int, std::vector<HistoryRun>> years;
    for (const HistoryRun& run : runs)
        years[run.start.date().year()].push_back(run);
    for (const auto& [year, yearRuns] : years) {
        QFile file(own + QLatin1Char('/') + SharedFiles::runsFileName(year));
        file.open(QIODevice::WriteOnly);
        file.write(SharedFiles::runsFile(yearRuns));
    }
    SharedFiles::ComputerInfo info;
    info.name = id;
    info.updated = QDateTime(kToday, QTime(10, 0));
    QFile file(own + QStringLiteral("/pocitac.txt"));
    file.open(QIODevice::WriteOnly);
    file.write(SharedFiles::computerFile(info));
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int lines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50000;
    const int computers = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;
    const QLocale locale(QLocale::Czech, QLocale::CzechRepublic);
    const QTimeZone zone("Europe/Prague");

    QTemporaryDir shared;
    if (qEnvironmentVariableIsSet("SHARED_BENCH_KEEP"))
        shared.setAutoRemove(false), std::printf("folder %s\n", qPrintable(shared.path()));
    std::vector<HistoryRun> own = runsOf(lines, 0, zone);
    QStringList ownLines;
    for (auto run = own.crbegin(); run != own.crend(); ++run)
        ownLines << historyLineOf(*run);
    for (int c = 1; c < computers; ++c)
        publish(shared.path(), QStringLiteral("computer-%1").arg(c), runsOf(lines, c, zone));

    std::vector<double> one, merged;
    std::size_t days = 0;
    std::size_t runs = 0;
    int skipped = 0;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        const RunHistoryDays oneComputer(ownLines, locale, zone);
        const QList<ChartBar> bars =
            oneComputer.bars(oneComputer.range(ChartPeriod::Everything, kToday));
        one.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        SharedComputer self;
        self.id = QStringLiteral("computer-0");
        self.runs = own;
        SharedRuns::SeenUpdates seen;
        const SharedSnapshot snapshot =
            SharedRuns::merge(std::move(self), SharedRuns::readFolder(shared.path(), QString()),
                              QDateTime(kToday, QTime(10, 0), zone), seen);
        // The chart's days: every computer's runs cut at midnights, summed per day and
        // computer.
        const std::map<QDate, std::vector<qint64>> perDay = SharedRuns::dayTotals(snapshot, zone);
        runs = 0;
        for (const SharedComputer& computer : snapshot.computers)
            runs += computer.runs.size();
        merged.push_back(timer.nsecsElapsed() / 1e6);
        days = perDay.size();
        skipped = snapshot.skippedLines + int(bars.isEmpty());
    }
    std::printf("one computer, %d lines: %.1f ms\n", lines, median(one));
    std::printf("%d computers, %zu runs merged into %zu days (%d skipped): %.1f ms "
                "(goal: ≤ 300 ms)\n",
                computers, runs, days, skipped, median(merged));
    return 0;
}
