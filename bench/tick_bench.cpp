// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one clock tick on the real main window, built on fakes (offscreen platform).
//
// Usage: tick_bench [iterations] [hidden|shown|repaint|all]
//   hidden   the window hidden in the tray, as it spends most of its life
//   shown    the window shown on the "Hodiny" tab; the event loop paints what the tick
//            dirtied, as in the running program
//   repaint  shown, and the whole window repainted after every tick (an upper bound)
// Prints one line per mode: "<mode>: <n> ticks, mean <µs> us, median <µs> us, paints <n>".
// Every mode first runs a few warm-up ticks, so a run with 0 iterations measures the set-up
// alone (the callgrind script subtracts it).

#include "clock/ClockFaceView.h"
#include "tests/support/TestRig.h"
#include "ui/Hlavni/TfrmHlavni.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWarmUpTicks = 3;

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct Result {
    double meanUs = 0;
    double medianUs = 0;
    int paints = 0;
};

Result run(const QString& mode, int iterations) {
    TestRig rig;
    rig.writeInstalled("012 : 03 : 04 : 05");
    Program program = rig.start();
    TfrmHlavni* w = program.frmHlavni.get();
    // Ticks come from this loop only, never from the real one-second timer.
    QTimer* hodiny = control<QTimer>(program.session.get(), "TimerHodiny");
    hodiny->stop();

    const bool shown = mode != QLatin1String("hidden");
    if (shown) {
        rig.trayShell->press(Qt::LeftButton);
        control<QTabWidget>(w, "PageControl1")->setCurrentIndex(0);
        QApplication::processEvents();
    }
    PaintCounter counter;
    control<ClockFaceView>(w, "Image")->installEventFilter(&counter);

    auto tick = [&] {
        rig.ticks.advance(1000);
        rig.clock.advance(1000);
        QMetaObject::invokeMethod(hodiny, "timeout"); // as the running timer would
        if (mode == QLatin1String("repaint"))
            w->repaint();
        // Delivers the update requests the tick posted: painting when shown.
        QApplication::processEvents();
    };
    for (int i = 0; i < kWarmUpTicks; ++i)
        tick();
    counter.paints = 0;

    std::vector<qint64> costs;
    costs.reserve(size_t(iterations));
    QElapsedTimer timer;
    for (int i = 0; i < iterations; ++i) {
        timer.start();
        tick();
        costs.push_back(timer.nsecsElapsed());
    }

    Result result;
    result.paints = counter.paints;
    if (!costs.empty()) {
        double sum = 0;
        for (qint64 c : costs)
            sum += double(c);
        result.meanUs = sum / double(costs.size()) / 1000.0;
        std::nth_element(costs.begin(), costs.begin() + costs.size() / 2, costs.end());
        result.medianUs = double(costs[costs.size() / 2]) / 1000.0;
    }
    control<ClockFaceView>(w, "Image")->removeEventFilter(&counter);
    return result;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    const int iterations = argc > 1 ? std::atoi(argv[1]) : 1000;
    const QString which = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("all");
    const QStringList modes = which == QLatin1String("all")
                                  ? QStringList{"hidden", "shown", "repaint"}
                                  : QStringList{which};
    for (const QString& mode : modes) {
        if (mode != QLatin1String("hidden") && mode != QLatin1String("shown") &&
            mode != QLatin1String("repaint")) {
            std::fprintf(stderr, "tick_bench: unknown mode %s\n", qPrintable(mode));
            return 2;
        }
        const Result r = run(mode, iterations);
        std::printf("%s: %d ticks, mean %.1f us, median %.1f us, paints %d\n", qPrintable(mode),
                    iterations, r.meanUs, r.medianUs, r.paints);
        std::fflush(stdout);
    }
    return 0;
}
