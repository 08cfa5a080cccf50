#pragma once

// The run-time meter: how long this run has lasted, counted from the tick at its start, and
// the total over all runs (the total saved in Tempik.dat + this run), with their duration
// texts and the history line of the run. The window asks it on every clock tick and shows
// the answers; the exit save writes them.

#include "app/RunTime.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

class RunMeter {
public:
    // The run starts at `startTick` of the tick count, at `startedAt` local time.
    void start(quint64 startTick, const QDateTime& startedAt);

    // Takes the saved total from its text in Tempik.dat. Until the first update the total's
    // text is that text as read. False when it is no duration text: the total then counts
    // from zero.
    bool setSavedTotal(const QString& text);

    // One step of the clock tick: run = now - start, total = saved + run.
    void update(quint64 nowTick);

    QDateTime startedAt() const { return startedAt_; }
    Duration savedTotal() const { return saved_; }
    Duration run() const { return run_; }
    // "000 : 00 : 00 : 00" texts. The run's text stays empty until the first update.
    const QString& totalText() const { return totalText_; }
    const QString& runText() const { return runText_; }
    bool hasCounted() const { return !runText_.isEmpty(); }

    // The run's history line, for a run that ends at `end`.
    QString historyLine(const QDateTime& end, const QLocale& locale) const;

private:
    quint64 startTick_ = 0;
    QDateTime startedAt_;
    Duration saved_;
    Duration run_;
    QString totalText_ = durationText({});
    QString runText_;
};
