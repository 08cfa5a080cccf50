// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// What keeping a run safe costs: the checkpoint writes of a run (the first creates Beh.txt
// whole: a temporary file written and synced, renamed over it, the folder synced; the later
// ones rewrite a slot in place, synced by the kernel in the background, or waiting for the
// disk before the computer sleeps), and how long damaged files with a line of one megabyte
// take to read and to judge.
//
// Usage: checkpoint_bench [writes] [folder]
//   folder: where the checkpoint is written (default: a temporary folder under the current
//           one, so the figure is that of the disk the program's data folder lives on;
//           /tmp is often a RAM disk whose sync costs nothing)
// Prints "<what>: <n> times, mean <ms> ms, median <ms> ms, max <ms> ms, <n> wake-ups each"
// (the voluntary context switches the work cost: each wait for the disk is one).

#include "app/RunCheckpoint.h"
#include "app/RunRecord.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Voluntary context switches of this process so far: each is a wake-up of the thread.
long voluntarySwitches() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(24).trimmed().toLong();
    return 0;
}

// Times `work`; `between` runs before each time, untimed and uncounted.
void measure(const char* what, int times, const std::function<void()>& work,
             const std::function<void()>& between = {}) {
    long switches = 0;
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < times; ++i) {
        if (between)
            between();
        const long before = voluntarySwitches();
        timer.start();
        work();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        switches += voluntarySwitches() - before;
    }
    double sum = 0;
    for (double m : ms)
        sum += m;
    std::sort(ms.begin(), ms.end());
    std::printf("%s: %d times, mean %.3f ms, median %.3f ms, max %.3f ms, %.1f wake-ups each\n",
                what, times, sum / double(times), ms[ms.size() / 2], ms.back(),
                double(switches) / times);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int writes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    QTemporaryDir temp(QDir(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::currentPath())
                           .filePath(QStringLiteral("checkpoint-bench-XXXXXX")));
    if (!temp.isValid()) {
        std::fprintf(stderr, "checkpoint_bench: cannot make a folder: %s\n",
                     qPrintable(temp.errorString()));
        return 1;
    }
    const QString data = temp.path() + QLatin1Char('/');

    FolderRunFiles files(data);
    const RunCheckpoint run{QStringLiteral("18.09.2005"),
                            QStringLiteral("09:05:03"),
                            QStringLiteral("012 : 03 : 20 : 45"),
                            QString(),
                            QString(),
                            QString(),
                            QStringLiteral("False"),
                            QStringLiteral("17.09.2005---08:00:00 ||| 17.09.2005---16:00:00 ||| "
                                           "012 : 03 : 20 : 45 ||| 000 : 08 : 00 : 00"),
                            std::nullopt};
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    QDateTime now(QDate(2005, 9, 18), QTime(9, 5, 3));
    const QString runText = QStringLiteral("000 : 01 : 02 : 03");
    quint64 tick = 0;

    measure("checkpoint, first write of a run (whole file)", writes, [&] {
        RunCheckpointWriter first(files);
        first.arm(run);
        first.tick(++tick, runText, now, czech);
    });

    RunCheckpointWriter writer(files);
    writer.arm(run);
    writer.tick(++tick, runText, now, czech);
    const auto nextInterval = [&] {
        // The clock tick writes once an interval; the sync of the last write is long done by
        // then, as it is here after a pause.
        QThread::msleep(100);
        tick += RunCheckpointWriter::kIntervalMs;
        now = now.addSecs(50);
    };
    measure(
        "checkpoint, later write (in place, synced in the background)", writes,
        [&] { writer.tick(tick, runText, now, czech); }, nextInterval);
    measure(
        "checkpoint, later write waiting for the disk (before a sleep)", writes,
        [&] { writer.writeNow(tick, runText, now, czech); }, nextInterval);
    if (writer.wholeWrites() != 1)
        std::printf("(%d of the later writes created the file whole)\n", writer.wholeWrites() - 1);

    // A settings file whose total is a line of 1 MB, then a history whose top line is.
    const QString settingsPath = data + QStringLiteral("Tempik.dat");
    QFile settings(settingsPath);
    settings.open(QIODevice::WriteOnly);
    settings.write("/a/Skiny/Hodiny.bmp\r\n/a/Alarm.mid\r\n" + QByteArray(1 << 20, '7') +
                   "\x9a\r\nFalse\r\n");
    settings.close();
    const QStringList history{QString(1 << 20, QLatin1Char('x'))};
    measure("1 MB total line read and judged", 10, [&] {
        const auto lines = TextFile::readLinesIfExists(settingsPath);
        RunRecord::loadSettings(
            lines, [&history] { return history; }, data, settingsPath);
    });
    return 0;
}
