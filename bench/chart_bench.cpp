// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// What opening the window "Graf doby běhu" costs on a long history (offscreen platform,
// fake clock).
//
// Usage: chart_bench [lines...]        (default: 3650 100000)
// For each size it makes a history of that many run lines, newest first, ending yesterday:
// up to 3650 lines one run a day (8:00 to 16:30), more lines several shorter runs a day over
// the same ten years. It then times, each the median of a few rounds:
//   read     the history lines into days (RunHistoryDays), the part that grows with them;
//   open     the window made, shown and painted on its opening period (30 days);
//   all      the period switched to the whole history and painted.

#include "app/RunHistoryDays.h"
#include "tests/support/Fakes.h"
#include "ui/Graf/TfrmGraf.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QDate kToday(2026, 12, 16);
constexpr int kDays = 3650;

QStringList history(int lines) {
    const int perDay = std::max(1, (lines + kDays - 1) / kDays);
    const int minutes = perDay == 1 ? 510 : std::min(50, 600 / perDay);
    QStringList out;
    out.reserve(lines);
    for (int i = 0; i < lines; ++i) {
        const QDate day = kToday.addDays(-1 - i / perDay);
        const QTime start = QTime(8, 0).addSecs(qint64(perDay - 1 - i % perDay) * 60 * 60 / 2);
        const QTime end = start.addSecs(minutes * 60);
        const QString date = day.toString(QStringLiteral("dd.MM.yyyy"));
        out.append(
            QStringLiteral("%1---%2 ||| %1---%3 ||| 100 : 00 : 00 : 00 ||| 000 : %4 : %5 : 00")
                .arg(date, start.toString(QStringLiteral("HH:mm:ss")),
                     end.toString(QStringLiteral("HH:mm:ss")))
                .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                .arg(minutes % 60, 2, 10, QLatin1Char('0')));
    }
    return out;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void paint(QWidget* window) {
    QApplication::processEvents();
    window->grab(); // every visible control painted once
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QString::fromLocal8Bit(argv[i]).toInt());
    if (sizes.isEmpty())
        sizes = {3650, 100000};

    const QLocale locale(QLocale::Czech, QLocale::CzechRepublic);
    const QTimeZone zone("Europe/Prague");
    for (int size : sizes) {
        const QStringList lines = history(size);
        const int rounds = size > 20000 ? 3 : 7;
        std::vector<double> read, open, all;
        int skipped = -1;
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            const RunHistoryDays days(lines, locale, zone);
            read.push_back(timer.nsecsElapsed() / 1e6);
            skipped = days.skippedLines();

            FakeWallClock clock;
            clock.value = QDateTime(kToday, QTime(10, 0), zone);
            FakeDialogs dialogs;
            GrafInputs inputs;
            inputs.history = lines;
            inputs.currentRun = [&clock] {
                return CurrentRunReading{clock.value.addSecs(-3600), 3600, std::nullopt};
            };
            inputs.clock = &clock;
            inputs.dialogs = &dialogs;
            inputs.locale = locale;
            inputs.zone = zone;
            timer.restart();
            TfrmGraf window(std::move(inputs));
            window.show();
            paint(&window);
            open.push_back(timer.nsecsElapsed() / 1e6);

            timer.restart();
            window.findChild<QComboBox*>(QStringLiteral("ComboBoxObdobi"))->setCurrentIndex(3);
            paint(&window);
            all.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("%6d lines (%d skipped): read %.1f ms, open %.1f ms, all %.1f ms "
                    "(medians of %d)\n",
                    size, skipped, median(read), median(open), median(all), rounds);
    }
    return 0;
}
